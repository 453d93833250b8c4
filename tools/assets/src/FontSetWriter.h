// The bitmap font set file (Data/Intf/Spec/gafont.tfs): a "TFS1" directory of "TFN1" fonts whose
// glyphs are run-length "TBBs" coverage images, rasterised from an installed font with FreeType.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assets {

struct BitmapFace {
    std::string Name;  // e.g. "comic21"
    int PixelSize;     // em height
    int LineHeight;
    int LineSpacing;
    int Baseline;      // row of the baseline in every glyph image, from the line's top
};

// Windows-1250 character map; unmapped codes go to glyph 0 (an empty, space-wide record), and
// 0xC4 is a right-pointing arrow. Throws std::runtime_error when the font cannot be read.
std::vector<uint8_t> BuildFontSet(const std::filesystem::path& fontFile, const std::vector<BitmapFace>& faces);

// "TBBs" packed stream of 8-bit coverage: values halved to 7 bits, runs of three or more equal
// values as (0x80 | value, count - 3), everything else as literals.
std::vector<uint8_t> PackCoverage(const std::vector<uint8_t>& coverage);

}  // namespace assets
