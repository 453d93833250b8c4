// Where the generated pack goes: data files under the output folder, named pictures into the
// picture pack, and a copy of everything onto the contact sheets.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "WavFile.h"
#include "gfx/ResourcePackWriter.h"
#include "platform/Bitmap.h"

namespace assets {

class Picture;
class TextPainter;

class PackOutput {
public:
    explicit PackOutput(std::filesystem::path root);

    // Paths are relative to the output folder, with '/' separators.
    // An opaque JPEG picture (.xji), laid over white.
    void Jpeg(const std::string& path, const Picture& picture, unsigned sets, int quality = 92);
    // A mask or opaque picture already flattened.
    void Jpeg(const std::string& path, const plat::Bitmap& bitmap, unsigned sets, int quality = 92);
    // A sprite pair: the same drawing over pure black and over pure white.
    void SpritePair(const std::string& overBlack, const std::string& overWhite, const Picture& picture,
                    unsigned sets);
    void Bmp(const std::string& path, const plat::Bitmap& bitmap, unsigned sets);
    void Sound(const std::string& path, const PcmSound& sound);
    void File(const std::string& path, const std::vector<uint8_t>& bytes);
    void CopyFile(const std::filesystem::path& source, const std::string& path);
    // A named picture of the picture pack (stored losslessly).
    void Named(const std::string& name, const plat::Bitmap& bitmap, unsigned sets);

    ContactSheet& Sheet() { return sheet_; }
    const std::filesystem::path& Root() const { return root_; }
    // Removes the pack files an earlier run wrote and this one did not, then writes the picture
    // pack and the contact sheets.
    void Finish(TextPainter& text);

private:
    std::filesystem::path Target(const std::string& path);
    void RemoveStale() const;
    std::filesystem::path root_;
    ResourcePackWriter pack_;
    ContactSheet sheet_;
    std::set<std::filesystem::path> written_;
};

}  // namespace assets
