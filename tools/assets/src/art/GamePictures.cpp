// Backgrounds, masks and frames of the memory, odd-one-out and scribe games. The areas where
// cards, pictures and buttons go are kept calm.
#include "Art.h"
#include "Colours.h"
#include "Fmt.h"
#include "Masks.h"
#include "Screen.h"

namespace assets {

namespace {

using namespace scenery;

// The dots spread over the whole 800×600 design with radii from 3 to 9. Each caller passes its own
// seed and colour.
std::string Dots(uint32_t seed, const char* colour, int count) {
    Scatter rnd(seed);
    std::string out = Fmt("<g fill=\"%s\">", colour);
    for (int i = 0; i < count; ++i) out += Fmt("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\"/>", rnd.Next(0, 800), rnd.Next(0, 600), rnd.Next(3, 9));
    return out + "</g>";
}

// A picture frame drawn around a window (design coordinates of the window).
std::string Frame(double x, double y, double w, double h, double border) {
    // The layers are drawn from the bottom up. First comes a shadow, then the gold border that
    // extends `border` beyond the window on each side, then a cream mat 3 px larger than the
    // window. For Frame(537,134,200,150,14), the gold reaches from (523,120) and measures 228 by
    // 178.
    return SoftShadowRect(x - border, y - border, w + 2 * border, h + 2 * border, 14, 10) +
           LinearGradient("gold", "#ffd77a", "#d99a2b") +
           Rect(x - border, y - border, w + 2 * border, h + 2 * border, "url(#gold)", 14,
                "stroke=\"#9a6a14\" stroke-width=\"3\"") +
           Rect(x - 3, y - 3, w + 6, h + 6, "#fffdf6", 10, "stroke=\"#b07d22\" stroke-width=\"2\"");
}

void Memory(Studio& studio, const GraphicsSet& set) {
    Screen s(studio, set);
    std::string svg = LinearGradient("wall", "#ffe9d6", "#ffd2b8") + Rect(0, 0, 800, 600, "url(#wall)");
    svg += Dots(11, "#ffffff", 70);
    // The shadow matches the felt rectangle exactly and is added before it, so only its soft
    // spread shows.
    svg += SoftShadowRect(108, 80, 358, 366, 22, 12);
    svg += LinearGradient("felt", "#5cbf6a", "#3e9e4f") +
           Rect(108, 80, 358, 366, "url(#felt)", 22, "stroke=\"#2d7a3a\" stroke-width=\"5\"");
    svg += Frame(537, 134, 200, 150, 14);
    // This translucent white panel at the bottom right lightens the wall behind whatever is placed
    // there, at 0.45 opacity.
    svg += Rect(706, 446, 92, 150, "#ffffff", 18, "fill-opacity=\"0.45\"");
    s.Svg(svg);
    // The title is centred at x 287, the felt's middle: 108 + 358/2.
    s.TextCentred(TextStyle{FontFace::Comic, 40, 0xE2572B, 0xFFFFFF, 3}, 287, 40, "Znajdź pary!");
    s.Icon("flower-playing-cards", 560, 320, 70, 70);
    s.Icon("teddy-bear", 640, 330, 64, 64);
    s.Icon("balloon", 30, 120, 56, 70);
    s.Icon("kite", 24, 380, 60, 60);
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "Tmem2.xji", s.Pic(), set.Mask);
    // The smaller pair, 200 by 150, equals the window passed to Frame above. The corner radius and
    // the feather grow with set.Scale.
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "memObrM.xji",
                    *SoftWindowMask(set.Pick(200, 256), set.Pick(150, 192), 14 * set.Scale, 6 * set.Scale), set.Mask, 96);
}

void OddOneOut(Studio& studio, const GraphicsSet& set) {
    Screen s(studio, set);
    std::string svg = LinearGradient("sky", "#d6ecff", "#efe2ff") + Rect(0, 0, 800, 600, "url(#sky)");
    svg += Dots(23, "#ffffff", 60);
    svg += SoftShadowRect(92, 124, 500, 160, 26, 12);
    svg += Rect(92, 124, 500, 160, "#fffdf8", 26, "stroke=\"#9b7fd4\" stroke-width=\"4\"");
    svg += Rect(222, 288, 254, 78, "#ffffff", 20, "fill-opacity=\"0.55\"");
    svg += Rect(706, 438, 92, 156, "#ffffff", 18, "fill-opacity=\"0.45\"");
    // The hills are added after the panels, so they paint over any part of the panels they reach.
    svg += Hills(800, 520);
    s.Svg(svg);
    // The title's centre at x 343 lies next to the white panel's middle at 92 + 250 = 342.
    s.TextCentred(TextStyle{FontFace::Comic, 44, 0x7B4FC9, 0xFFFFFF, 3}, 343, 62, "Co nie pasuje?");
    s.Icon("magnifying-glass-tilted-left", 620, 30, 90, 90);
    s.Icon("owl", 640, 170, 90, 90);
    s.Icon("butterfly", 40, 330, 56, 56);
    s.Icon("sunflower", 60, 470, 60, 80);
    s.Icon("tulip", 610, 500, 50, 60);
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "Tcnp.xji", s.Pic(), set.Mask);

    // The zoom frame: a golden frame with a soft shadow around the picture window.
    const int fw = set.Pick(282, 364), fh = set.Pick(212, 274);
    // The frame picture is fw×fh, and the picture window inside it is ww×wh with its top-left
    // corner at (wx,wy).
    const int wx = set.Pick(29, 38), wy = set.Pick(22, 29), ww = set.Pick(224, 288), wh = set.Pick(168, 216);
    Screen frame(studio, fw, fh, 1.0);
    // A symmetric glow keeps the corners fully clear, so that the sprite's corners are transparent.
    std::string glow;
    // Four rectangles grow by i px on each side, with a corner radius of 18+i and an opacity of
    // 0.08 each. Near the gold edge up to four layers overlap, and the glow fades outward. The
    // widest one starts at (6,4), so the outer 6 px at the sides and 4 px at the top and bottom
    // stay empty.
    for (int i = 4; i >= 1; --i) glow += Rect(10 - i, 8 - i, fw - 20 + 2 * i, fh - 16 + 2 * i, "#000000", 18 + i, "fill-opacity=\"0.08\"");
    // Over the gold plate, a dark rim 4 px wider than the window is drawn, and then the white
    // window itself.
    frame.Svg(glow + LinearGradient("gold", "#ffe08a", "#d8962a") +
              Rect(10, 8, fw - 20, fh - 16, "url(#gold)", 18, "stroke=\"#9a6a14\" stroke-width=\"3\"") +
              Rect(wx - 4, wy - 4, ww + 8, wh + 8, "#b07d22", 10) + Rect(wx, wy, ww, wh, "#ffffff", 8));
    studio.Out.SpritePair("Data/Intf/Spec/" + set.Prefix + "ZoomExB.xji", "Data/Intf/Spec/" + set.Prefix + "ZoomExW.xji",
                          frame.Pic(), set.Mask);
    // The mask has exactly the window's size, ww×wh, so it lines up with the white area drawn in
    // the frame.
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "ZoomExObrM.xji", *SoftWindowMask(ww, wh, 12 * set.Scale, 5 * set.Scale),
                    set.Mask, 96);
}

void Scribe(Studio& studio, const GraphicsSet& set) {
    Screen s(studio, set);
    std::string svg = LinearGradient("wall", "#fff7d1", "#e4f5d0") + Rect(0, 0, 800, 600, "url(#wall)");
    svg += Dots(37, "#ffffff", 50);
    // This frame's window is 264 by 198, the same as the smaller size of the pod3ObrM mask below.
    svg += Frame(268, 32, 264, 198, 16);
    svg += Rect(706, 10, 92, 340, "#ffffff", 18, "fill-opacity=\"0.45\"");
    // The flat band from y 388 to the bottom has the same colour as kBoard in the letter tiles,
    // whose corners are painted in that colour.
    svg += Rect(0, 388, 800, 212, "#cbb697");
    s.Svg(svg);
    // The title sits at y 300, between the frame's bottom edge at 32+198+16 = 246 and the band at
    // 388.
    s.TextCentred(TextStyle{FontFace::Comic, 40, 0x2E8B57, 0xFFFFFF, 3}, 400, 300, "Podpisz obrazek!");
    s.Icon("pencil", 110, 70, 90, 90);
    s.Icon("input-latin-lowercase", 96, 200, 80, 80);
    s.Icon("books", 580, 250, 80, 80);
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "Tpod3.xji", s.Pic(), set.Mask);
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "pod3ObrM.xji",
                    *SoftWindowMask(set.Pick(264, 338), set.Pick(198, 253), 14 * set.Scale, 6 * set.Scale), set.Mask, 96);
}

}  // namespace

// Each game writes its background, and Memory, OddOneOut and Scribe each add a window mask.
// OddOneOut also writes the zoom frame sprite pair.
void MakeGamePictures(Studio& studio, const GraphicsSet& set) {
    Memory(studio, set);
    OddOneOut(studio, set);
    Scribe(studio, set);
}

}  // namespace assets
