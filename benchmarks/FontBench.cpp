// CTransFont::DrawText of a line of Polish text in fonts of the game's two sizes, beside the same
// layout drawn with pixman: OVER of a solid colour through each glyph as an a8 mask (onto pixman's
// fastest format, x8r8g8b8).
#include <array>
#include <string>
#include <vector>

#include "../tests/gfx/CTransFontFixtures.h"
#include "BenchPair.h"
#include "GlyphPictures.h"
#include "PixmanPicture.h"
#include "gfx/CTransFont.h"

namespace {

constexpr int kScreenWidth = 800, kScreenHeight = 600;
constexpr plat::Colour kBrown = plat::MakeColour(146, 84, 26);
// "Śruba, ślimak i świeca są żółte" in Windows-1250.
const std::string kLine = "\x8Cruba, \x9Climak i \x9Cwieca s\xB9 \xBF\xF3\xB3te";
// Left and Top give where the pixman body starts the line; the right and bottom are the screen's
// edges.
const plat::Rect kPlace{20, 200, kScreenWidth, kScreenHeight};

// Number of glyph images. Signs 1 to 12 carry them; sign 0 has none.
constexpr int kGlyphs = 12;

// A font of letter-like glyphs: widths as in a comic face of that line height.
CTransFont& Font(int lineHeight) {
    // One font per size, built on first use and kept for the program's life. Line heights above 24
    // use slot 1, so 24 and 32 never share.
    static std::array<CTransFont, 2> fonts;
    CTransFont& font = fonts[lineHeight > 24 ? 1 : 0];
    // Once read, the font holds sign 0 plus kGlyphs signs, 13 in all. A count above 1 therefore
    // means it is already built.
    if (font.SignCount() > 1) return font;
    fixtures::FontSpec spec;
    spec.LineHeight = lineHeight;
    spec.LineSpacing = 4;
    spec.Signs = {fixtures::SignSpec{0, lineHeight / 4, std::nullopt}};
    for (int g = 1; g <= kGlyphs; ++g) {
        // Widths run from 7/12 to 12/12 of the line height. With a line height of 24: g = 1 gives
        // 24 * 8 / 12 = 16, g = 5 gives 24, g = 6 gives 14.
        const int width = lineHeight * (7 + g % 6) / 12;
        const CTByteBitmap glyph = bench::LetterGlyph(width, lineHeight, g);
        spec.Signs.push_back(fixtures::SignSpec{
            1, 1, fixtures::Tbb1(width, lineHeight, std::vector<uint8_t>(glyph.Pixels(), glyph.Pixels() + width * lineHeight))});
    }
    // Codes 33 to 255 cycle through glyphs 1 to 12, for example 65 maps to 1 + 65 % 12 = 6. Codes
    // below 33, the space among them, are not set here.
    for (int c = 33; c < 256; ++c) spec.Map[c] = static_cast<uint8_t>(1 + c % kGlyphs);
    const std::vector<uint8_t> record = fixtures::FontRecord(spec);
    CMemoryStream stream(record.data(), record.size());
    font.ReadFont(stream);
    return font;
}

template <plat::PixelFormat Format>
bench::Body Ours(int lineHeight) {
    return [=](benchmark::State& state) {
        // Building the font here, before the timed loop, keeps its first-use cost out of the
        // measurement.
        const CTransFont& font = Font(lineHeight);
        plat::Bitmap screen(kScreenWidth, kScreenHeight, Format);
        for (auto _ : state) {
            font.DrawText(screen, kPlace, 255, kBrown, kLine);
            benchmark::ClobberMemory();
        }
    };
}

bench::Body Pixman(int lineHeight) {
    return [=](benchmark::State& state) {
        const CTransFont& font = Font(lineHeight);
        // One mask per sign, in the font's own sign order. Signs without a glyph get a 1x1 blank
        // a8, so masks[index] stays aligned with GetSign(index).
        std::vector<bench::PixmanPicture> masks;
        for (int g = 0; g < font.SignCount(); ++g) {
            const auto& glyph = font.GetSign(g).Glyph;
            masks.push_back(glyph ? bench::PixmanPicture::Mask(*bench::CoverageMask(*glyph))
                                  : bench::PixmanPicture::Blank(1, 1, PIXMAN_a8));
        }
        auto screen = bench::PixmanPicture::Blank(kScreenWidth, kScreenHeight);
        auto colour = bench::PixmanPicture::Solid(kBrown);
        for (auto _ : state) {
            // The pen advances by Before, then by the glyph's width if it has one, then by After
            // plus CharSpacing. Every glyph is drawn at kPlace.Top.
            int x = kPlace.Left;
            for (const char ch : kLine) {
                // Casting through uint8_t makes bytes of 0x80 and above index 128 to 255 instead
                // of going negative.
                const int index = font.Map()[static_cast<uint8_t>(ch)];
                const CTransFont::CSign& sign = font.GetSign(index);
                x += sign.Before;
                if (sign.Glyph) {
                    pixman_image_composite32(PIXMAN_OP_OVER, colour.Image(), masks[index].Image(), screen.Image(), 0,
                                             0, 0, 0, x, kPlace.Top, sign.Glyph->Width(), sign.Glyph->Height());
                    x += sign.Glyph->Width();
                }
                x += sign.After + font.CharSpacing;
            }
            benchmark::ClobberMemory();
        }
    };
}

bool RegisterSize(int lineHeight) {
    // Each size registers a 24-bit and a 32-bit version of ours, both set against the same pixman
    // body.
    const std::string size = std::to_string(lineHeight) + "-row glyphs";
    return bench::RegisterPair("CTransFont::DrawText Polish line, " + size + ", 24-bit",
                               Ours<plat::PixelFormat::Bgr24>(lineHeight), Pixman(lineHeight)) &&
           bench::RegisterPair("CTransFont::DrawText Polish line, " + size + ", 32-bit",
                               Ours<plat::PixelFormat::Bgrx32>(lineHeight), Pixman(lineHeight));
}

// The faces "comic21" (24-row glyph images) and "comic27" (32 rows).
const bool registered = RegisterSize(24) && RegisterSize(32);

}  // namespace
