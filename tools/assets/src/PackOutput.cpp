/*
 * Sends every generated file through Target, which creates its folders and records its normalised
 * path, so that RemoveStale can later delete what this run did not write. Pictures are encoded to
 * JPEG or BMP files and also added to the contact sheet. Named pictures go only into the in-memory
 * picture pack and onto the sheet. Finish sweeps, saves resource.pak and writes one contact sheet
 * per set, so it belongs after all other calls.
 */
#include "PackOutput.h"

#include <fstream>
#include <stdexcept>

#include "BmpWriter.h"
#include "GraphicsSet.h"
#include "JpegOutput.h"
#include "Picture.h"
#include "TextPainter.h"

namespace assets {

PackOutput::PackOutput(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path PackOutput::Target(const std::string& path) {
    const std::filesystem::path target = root_ / path;
    std::filesystem::create_directories(target.parent_path());
    // Paths are normalised on both sides so the sweep compares equal spellings of the same path.
    written_.insert(target.lexically_normal());
    return target;
}

// A word taken out of the table leaves its picture and sound behind in an output folder that is
// built again; they would go into the installed pack. Only the pack's own folders are swept.
void PackOutput::RemoveStale() const {
    for (const char* folder : {"Data", "licenses"}) {
        std::error_code error;
        // Errors go into the error code, so a missing folder or a failed step ends the walk
        // quietly instead of throwing.
        for (std::filesystem::recursive_directory_iterator it(root_ / folder, error), end; !error && it != end;
             it.increment(error)) {
            // Only regular files are removed; folders stay, even when emptied.
            if (it->is_regular_file() && !written_.count(it->path().lexically_normal())) {
                std::filesystem::remove(it->path(), error);
            }
        }
    }
}

void PackOutput::File(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path target = Target(path);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream is checked after the write, so a failed open and a short write both throw.
    if (!out) throw std::runtime_error("cannot write " + target.string());
}

void PackOutput::CopyFile(const std::filesystem::path& source, const std::string& path) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + source.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    File(path, bytes);
}

void PackOutput::Jpeg(const std::string& path, const plat::Bitmap& bitmap, unsigned sets, int quality) {
    File(path, EncodeXji(bitmap, quality));
    sheet_.Add(path, sets, bitmap);
}

void PackOutput::Jpeg(const std::string& path, const Picture& picture, unsigned sets, int quality) {
    // Transparent parts become white before encoding.
    Jpeg(path, *picture.Flatten(plat::kWhite), sets, quality);
}

void PackOutput::SpritePair(const std::string& overBlack, const std::string& overWhite,
                            const Picture& picture, unsigned sets) {
    // Compression noise turns into alpha noise, so sprites get the highest quality.
    constexpr int kSpriteQuality = 97;
    File(overBlack, EncodeXji(*picture.Flatten(plat::kBlack), kSpriteQuality));
    File(overWhite, EncodeXji(*picture.Flatten(plat::kWhite), kSpriteQuality));
    // The pair gets one sheet entry, drawn from the transparent picture over a chequered ground.
    sheet_.Add(overBlack + " + W", sets, picture);
}

void PackOutput::Bmp(const std::string& path, const plat::Bitmap& bitmap, unsigned sets) {
    File(path, EncodeBmp24(bitmap));
    sheet_.Add(path, sets, bitmap);
}

// Sounds go to files only and never onto the contact sheet.
void PackOutput::Sound(const std::string& path, const PcmSound& sound) { File(path, EncodeWav(sound)); }

void PackOutput::Named(const std::string& name, const plat::Bitmap& bitmap, unsigned sets) {
    // Named pictures are not files under the output folder, so they never enter written_.
    pack_.Add(name, bitmap);
    sheet_.Add(name, sets, bitmap);
}

void PackOutput::Finish(TextPainter& text) {
    RemoveStale();
    // resource.pak and the sheets lie at the root, outside the two swept folders.
    if (!pack_.Save((root_ / "resource.pak").string())) {
        throw std::runtime_error("cannot write " + (root_ / "resource.pak").string());
    }
    sheet_.Write(root_ / "contact-sheet-800x600.png", kSet800, "Mowiaki data pack: 800x600 set", text);
    sheet_.Write(root_ / "contact-sheet-1024x768.png", kSet1024, "Mowiaki data pack: 1024x768 set", text);
}

}  // namespace assets
