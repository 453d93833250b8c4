/*
 * Builds the menu-test program folder. The constructor saves the current directory, switches into
 * a fresh temporary folder and points the resource pack path at resource.pak there; the destructor
 * resets the pack path and goes back. Pictures are solid-colour bitmaps, written either as JPEG
 * files or as four state pictures per button in a pack.
 */
#include "MenuFixtures.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "gfx/Jpeg.h"
#include "gfx/ResourcePack.h"
#include "gfx/ResourcePackWriter.h"

namespace menutest {

namespace {

// Fills the whole bitmap with one brush colour, so every pixel holds that colour.
std::unique_ptr<plat::Bitmap> Flat(int width, int height, plat::Colour colour) {
    auto bitmap = std::make_unique<plat::Bitmap>(width, height, plat::PixelFormat::Bgr24);
    plat::Canvas& canvas = bitmap->GetCanvas();
    canvas.BrushColour = colour;
    canvas.FillRect(plat::Rect{0, 0, width, height});
    return bitmap;
}

}  // namespace

// previous_ is set before the directory changes, so the destructor can return to it.
ProgramFolder::ProgramFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.Path());
    SetResourcePackPath("resource.pak");
}

ProgramFolder::~ProgramFolder() {
    SetResourcePackPath("resource.pak");  // closes the pack of this folder
    std::error_code ec;
    // The error_code overload keeps a vanished earlier directory from throwing out of the
    // destructor.
    std::filesystem::current_path(previous_, ec);
}

void ProgramFolder::WriteJpeg(const std::string& relative, int width, int height, plat::Colour colour) const {
    const std::filesystem::path path = dir_.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    // JPEG is lossy, so tests compare its colours with Near rather than exactly.
    const std::vector<uint8_t> bytes = EncodeJpeg(*Flat(width, height, colour), 95);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void ProgramFolder::WriteButtonPack(const std::map<std::string, std::pair<int, int>>& buttons) const {
    ResourcePackWriter writer;
    for (const auto& [name, size] : buttons) {
        const auto [w, h] = size;
        // The suffixes _D, _A, _ and _M hold the normal, highlighted and pressed states and the
        // all-white mask.
        writer.Add(name + "_D", *Flat(w, h, kButtonNormal));
        writer.Add(name + "_A", *Flat(w, h, kButtonHighlighted));
        writer.Add(name + "_", *Flat(w, h, kButtonPressed));
        writer.Add(name + "_M", *Flat(w, h, plat::kWhite));
    }
    if (!writer.Save((dir_.Path() / "resource.pak").string())) throw std::runtime_error("cannot write the pack");
    // The pack is saved by absolute path, while this relative path resolves against the temporary
    // folder made current.
    SetResourcePackPath("resource.pak");  // reopened on the next use
}

// For example, (200,0,0) against (196,3,0) passes with the default tolerance of 6.
bool Near(plat::Colour a, plat::Colour b, int tolerance) {
    return std::abs(plat::RedOf(a) - plat::RedOf(b)) <= tolerance &&
           std::abs(plat::GreenOf(a) - plat::GreenOf(b)) <= tolerance &&
           std::abs(plat::BlueOf(a) - plat::BlueOf(b)) <= tolerance;
}

}  // namespace menutest
