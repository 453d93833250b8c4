// The speaking game's card form: a calm meadow with a large white card in the middle for the word's
// picture and the word, an open band below it for the two groups of buttons and their captions,
// and a quiet top-left corner for the counter.
#include "Art.h"
#include "Screen.h"

namespace assets {

namespace {

using namespace scenery;

// The card in design coordinates; the form draws the picture and the word on it.
constexpr double kCardX = 150, kCardY = 20, kCardW = 500, kCardH = 420;

}  // namespace

void MakeSayItPictures(Studio& studio, const GraphicsSet& set) {
    Screen s(studio, set);
    std::string svg = LinearGradient("sky", "#bfe6ff", "#eef9ff") + Rect(0, 0, 800, 600, "url(#sky)");
    svg += Sun(742, 58, 24) + Cloud(90, 150, 0.65) + Cloud(720, 250, 0.55);
    svg += Hills(800, 400);
    // The buttons and their captions lie on a light band, so that the form's lettering reads.
    svg += Rect(10, 452, 780, 142, "#ffffff", 18, "fill-opacity=\"0.6\"");
    svg += SoftShadowRect(kCardX, kCardY, kCardW, kCardH, 28, 10);
    svg += Rect(kCardX, kCardY, kCardW, kCardH, "#ffffff", 28, "stroke=\"#9cc9ef\" stroke-width=\"4\"");
    s.Svg(svg);
    s.TextCentred(TextStyle{FontFace::Comic, 32, 0x7A4FE0, 0xFFFFFF, 3}, 724, 126, "Powiedz");
    s.Icon("mouth", 696, 150, 56, 56);
    s.Icon("butterfly", 40, 226, 56, 56);
    s.Icon("tulip", 44, 372, 52, 52);
    s.Icon("blossom", 700, 372, 48, 48);
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "Tpow.xji", s.Pic(), set.Mask);
}

}  // namespace assets
