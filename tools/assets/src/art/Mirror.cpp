// The sibilant mirror: its background with the title and calm places for the scale, the balloon's
// track and the buttons, the balloon that rises while a sound is held on target, and the smiley.
#include "Art.h"
#include "Fmt.h"
#include "Screen.h"

namespace assets {

namespace {

using namespace scenery;

void Background(Studio& studio, const GraphicsSet& set) {
    Screen s(studio, set);
    std::string svg = LinearGradient("sky", "#e3f3ff", "#fff4e0") + Rect(0, 0, 800, 600, "url(#sky)");
    svg += Cloud(120, 40, 0.7) + Cloud(640, 30, 0.6);
    // Calm panels under the scale, the words and the buttons.
    svg += SoftShadowRect(60, 88, 680, 112, 18, 8) + Rect(60, 88, 680, 112, "#ffffff", 18, "fill-opacity=\"0.7\"");
    svg += Rect(220, 292, 320, 210, "#ffffff", 18, "fill-opacity=\"0.55\"");
    svg += Rect(548, 296, 200, 206, "#ffffff", 18, "fill-opacity=\"0.55\"");
    svg += Rect(220, 504, 480, 90, "#ffffff", 14, "fill-opacity=\"0.5\"");
    s.Svg(svg);
    s.TextCentred(TextStyle{FontFace::Comic, 44, 0x2B7BE2, 0xFFFFFF, 3}, 400, 46, "Lusterko");
    s.Icon("mirror", 270, 18, 58, 58);
    s.Icon("speaking-head", 476, 18, 58, 58);
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "Tlus.xji", s.Pic(), set.Mask);
}

// An icon alone on a clear picture, with room around it so that the corners stay transparent.
void IconSprite(Studio& studio, const GraphicsSet& set, const char* icon, int w, int h, const std::string& name) {
    const int pw = set.Pick(w, w * 128 / 100), ph = set.Pick(h, h * 128 / 100);
    Screen s(studio, pw, ph, 1.0);
    const double margin = pw / 10.0;
    s.Icon(icon, margin, margin, pw - 2 * margin, ph - 2 * margin);
    const std::string base = "Data/Intf/Spec/" + set.Prefix + name;
    studio.Out.SpritePair(base + "B.xji", base + "W.xji", s.Pic(), set.Mask);
}

}  // namespace

void MakeMirrorPictures(Studio& studio, const GraphicsSet& set) {
    Background(studio, set);
    IconSprite(studio, set, "balloon", 70, 96, "lusBal");
    IconSprite(studio, set, "smiling-face-with-smiling-eyes", 72, 72, "lusUsm");
}

}  // namespace assets
