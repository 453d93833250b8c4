/*
 * Builds the program folders that the shell-form tests run in. TinyProgramDir writes single-colour
 * JPEG pictures of fixed sizes, plus a resource pack with two buttons, into a temporary folder. It
 * makes that folder current through CurrentDir and points the resource pack path at the new pack.
 * RealProgramDir does the same for the built game's folder. Both destructors set the pack path
 * back to the relative "resource.pak". Because dir_ is declared before cwd_, the folder exists
 * before it becomes current, and the old folder is restored before dir_ is destroyed.
 */
#include "ShellFixture.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "gfx/Jpeg.h"
#include "gfx/ResourcePack.h"
#include "gfx/ResourcePackWriter.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace shelltest {

namespace fs = std::filesystem;

namespace {

// Paints the whole bitmap, from (0, 0) to its width and height, with one brush colour.
void Fill(plat::Bitmap& b, plat::Colour c) {
    b.GetCanvas().BrushColour = c;
    b.GetCanvas().FillRect(plat::Rect{0, 0, b.Width(), b.Height()});
}

// Parent folders are created first so that nested paths such as Data/Intf/Spec can be written into
// a fresh folder. The stream is checked after the write, so a failed open and a failed write both
// throw.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteJpeg(const fs::path& path, int w, int h, plat::Colour c) {
    plat::Bitmap b(w, h);
    Fill(b, c);
    // Quality 95 keeps the round-tripped colours within Near's tolerance.
    WriteBytes(path, EncodeJpeg(b, 95));
}

// A white mask and a face in kButtonColour; the same face is stored under each of the three face
// names, so the button looks the same whichever one a form loads.
void AddButton(ResourcePackWriter& pack, const std::string& base) {
    plat::Bitmap mask(70, 60), face(70, 60);
    Fill(mask, plat::kWhite);
    Fill(face, kButtonColour);
    pack.Add(base + "_M", mask);
    for (const char* suffix : {"_D", "_A", "_"}) pack.Add(base + suffix, face);
}

}  // namespace

bool Near(plat::Colour a, plat::Colour b, int tolerance) {
    // Each channel is compared on its own: (250, 240, 200) against (240, 250, 210) differs by 10
    // in each and passes at the default 16.
    return std::abs(plat::RedOf(a) - plat::RedOf(b)) <= tolerance &&
           std::abs(plat::GreenOf(a) - plat::GreenOf(b)) <= tolerance &&
           std::abs(plat::BlueOf(a) - plat::BlueOf(b)) <= tolerance;
}

// previous_ is taken before the body changes folder, so the destructor can return to it.
CurrentDir::CurrentDir(const fs::path& dir) : previous_(fs::current_path()) { fs::current_path(dir); }

CurrentDir::~CurrentDir() {
    std::error_code ec;
    // Uses the error_code overload so that the destructor does not throw if the old folder can no
    // longer be entered.
    fs::current_path(previous_, ec);
}

TinyProgramDir::TinyProgramDir(const TinyFiles& files) : cwd_(dir_.Path()) {
    const fs::path pictures = dir_ / "Data/Intf/Spec";
    // damagedNotice is tested first, so it wins over notice and writes bytes that no JPEG decoder
    // accepts.
    if (files.damagedNotice)
        WriteBytes(pictures / "mKom_kp.xji", {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'});
    else if (files.notice)
        WriteJpeg(pictures / "mKom_kp.xji", 420, 250, kNoticeColour);
    if (files.aboutBackground) {
        WriteJpeg(pictures / "mT_OPro_s.xji", 800, 600, kAboutColour);
        WriteJpeg(pictures / "mT_OPro_b.xji", 1024, 768, kAboutColour);
    }
    if (files.logo) {
        WriteJpeg(pictures / "l3_s.xji", 160, 80, plat::kWhite);
        WriteJpeg(pictures / "l3_b.xji", 204, 80, plat::kWhite);
    }
    if (files.closing) {
        WriteJpeg(dir_ / "Data/Intf/R2_comm.xji", 800, 600, kClosingColour);
        WriteJpeg(dir_ / "Data/Intf/R3_comm.xji", 1024, 768, kClosingColour);
    }
    ResourcePackWriter pack;
    AddButton(pack, "stop");
    AddButton(pack, "wyjdz");
    // A failed save throws rather than letting the forms fail later on a missing button.
    if (!pack.Save((dir_ / "resource.pak").string())) throw std::runtime_error("cannot write the test pack");
    SetResourcePackPath((dir_ / "resource.pak").string());
}

TinyProgramDir::~TinyProgramDir() { SetResourcePackPath("resource.pak"); }

::testing::AssertionResult RealProgramDir::Available() {
    // Both resource.pak and Data must exist under the game folder; the first one missing is named
    // in the failure.
    const fs::path game = testsupport::GameDir();
    for (const char* item : {"resource.pak", "Data"}) {
        if (!fs::exists(game / item)) {
            return ::testing::AssertionFailure() << "the data pack is missing: " << (game / item).string()
                                                 << " does not exist; build the game with its data pack";
        }
    }
    return ::testing::AssertionSuccess();
}

RealProgramDir::RealProgramDir() : cwd_(testsupport::GameDir()) {
    // An absolute pack path is used, so the pack is found independently of the current folder.
    SetResourcePackPath((testsupport::GameDir() / "resource.pak").string());
}

RealProgramDir::~RealProgramDir() { SetResourcePackPath("resource.pak"); }

}  // namespace shelltest
