// The diver game: an underwater screen with four pipes, a START sign on the left ledge and a
// lit exit on the right, and the diver standing upright in ten frames of a gentle idle motion
// (plus a waving pose as the variant of every frame).
#include <cmath>

#include "Art.h"
#include "Colours.h"
#include "Fmt.h"
#include "Palette.h"
#include "Screen.h"

namespace assets {

namespace {

using namespace scenery;

struct DiverLayout {
    int PipeX[4];
    int PipeWidth;
    int PipeTop, PipeBottom;
    int BandLeft, BandTop, BandRight, BandBottom;
    int LeftLabel[4];   // left, top, right, bottom
    int RightLabel[4];
    int LeftLedgeTop, LeftLedgeRight;
    int RightLedgeTop, RightLedgeLeft;
    int ExitLeft;
};

const DiverLayout kLayout800{{203, 311, 420, 528}, 72, 46, 553, 157, 1, 617, 41, {20, 101, 54, 257}, {747, 203, 777, 348},
                             268, 196, 356, 606, 742};
const DiverLayout kLayout1024{{260, 399, 538, 677}, 93, 60, 709, 201, 2, 791, 53, {26, 130, 70, 330}, {957, 261, 995, 446},
                              342, 252, 455, 776, 950};

void Scene(Studio& studio, const GraphicsSet& set) {
    const DiverLayout& L = set.Big() ? kLayout1024 : kLayout800;
    const int W = set.Width, H = set.Height;
    const double k = set.Scale;
    Screen s(studio, W, H, 1.0);
    std::string svg = LinearGradient("sea", "#4fcbf0", "#1d4f8f") + Rect(0, 0, W, H, "url(#sea)");
    // Light rays from the surface.
    for (int i = 0; i < 6; ++i)
        svg += Fmt("<path d=\"M%g 0 L%g 0 L%g %d L%g %d Z\" fill=\"#ffffff\" fill-opacity=\"0.07\"/>", W * (0.1 + 0.16 * i),
                   W * (0.16 + 0.16 * i), W * (0.08 + 0.16 * i), H, W * (-0.04 + 0.16 * i), H);
    svg += Bubbles(3, 0, 0, W, H, 40);
    // Sea floor.
    svg += Fmt("<path d=\"M0 %g C%g %g %g %g %d %g L%d %d L0 %d Z\" fill=\"#e9cf8f\"/>", H - 40 * k, W * 0.3, H - 60 * k,
               W * 0.6, H - 20 * k, W, H - 45 * k, W, H, H);
    for (int i = 0; i < 8; ++i) svg += Seaweed((i * 137 % 800) * k + 10, H, (60 + i * 9 % 50) * k, i % 2 ? "#2e9e5b" : "#3fbf6f");
    // Ledges of rock: the diver starts on the left one and leaves from the right one.
    svg += Fmt("<path d=\"M0 %d L%d %d C%g %g %g %g %g %g L0 %g Z\" fill=\"#7d6a5a\" stroke=\"#5a4a3d\" stroke-width=\"3\"/>",
               L.LeftLedgeTop, L.LeftLedgeRight, L.LeftLedgeTop, L.LeftLedgeRight + 8 * k, L.LeftLedgeTop + 20 * k,
               L.LeftLedgeRight - 20 * k, L.LeftLedgeTop + 50 * k, L.LeftLedgeRight * 0.5, L.LeftLedgeTop + 60 * k,
               L.LeftLedgeTop + 70 * k);
    svg += Rect(0, L.LeftLedgeTop - 6 * k, L.LeftLedgeRight, 10 * k, "#e9cf8f", 5 * k);
    svg += Fmt("<path d=\"M%d %d L%d %d L%d %d L%g %g C%g %g %g %g %d %g Z\" fill=\"#7d6a5a\" stroke=\"#5a4a3d\" stroke-width=\"3\"/>",
               L.RightLedgeLeft, L.RightLedgeTop, W, L.RightLedgeTop, W, H, W - 40 * k, H * 1.0, L.RightLedgeLeft + 40 * k,
               L.RightLedgeTop + 120 * k, L.RightLedgeLeft - 10 * k, L.RightLedgeTop + 40 * k, L.RightLedgeLeft,
               static_cast<double>(L.RightLedgeTop));
    svg += Rect(L.RightLedgeLeft, L.RightLedgeTop - 6 * k, W - L.RightLedgeLeft, 10 * k, "#e9cf8f", 5 * k);
    // The exit: a lit opening in the rock over the right ledge; the "KONIEC" label is written on its light.
    const double exitTop = L.RightLabel[1] - 14 * k;
    svg += Fmt("<path d=\"M%d %d L%d %g C%d %g %d %g %d %g L%d %d Z\" fill=\"#5a4a3d\"/>", L.ExitLeft - int(16 * k),
               L.RightLedgeTop, L.ExitLeft - int(16 * k), exitTop + 20 * k, L.ExitLeft - int(16 * k), exitTop - 30 * k, W,
               exitTop - 40 * k, W, exitTop - 30 * k, W, L.RightLedgeTop);
    svg += Fmt("<defs><radialGradient id=\"glow\" cx=\"0.6\" cy=\"0.5\" r=\"0.7\"><stop offset=\"0\" stop-color=\"#ffffff\"/>"
               "<stop offset=\"1\" stop-color=\"#fff1b8\"/></radialGradient></defs>"
               "<path d=\"M%d %d L%d %g C%d %g %d %g %d %g L%d %d Z\" fill=\"url(#glow)\"/>",
               L.ExitLeft - 4, L.RightLedgeTop - int(4 * k), L.ExitLeft - 4, exitTop + 20 * k, L.ExitLeft - 4, exitTop - 10 * k,
               W, exitTop - 16 * k, W, exitTop - 10 * k, W, L.RightLedgeTop - int(4 * k));
    // The START sign: a light plank on a post.
    svg += Rect((L.LeftLabel[0] + L.LeftLabel[2]) / 2.0 - 4 * k, L.LeftLabel[3], 8 * k, L.LeftLedgeTop - L.LeftLabel[3], "#8d5a35");
    svg += Rect(L.LeftLabel[0] - 5 * k, L.LeftLabel[1] - 6 * k, L.LeftLabel[2] - L.LeftLabel[0] + 10 * k,
                L.LeftLabel[3] - L.LeftLabel[1] + 12 * k, "#fdf1d0", 8 * k, "stroke=\"#8d5a35\" stroke-width=\"3\"");
    // The name band at the top.
    svg += Rect(L.BandLeft, L.BandTop, L.BandRight - L.BandLeft, L.BandBottom - L.BandTop, "#fdf1d0", 12 * k,
                "stroke=\"#c8a15a\" stroke-width=\"2\"");
    // Four glass pipes: the windows are the backdrop behind the rafts.
    for (int x : L.PipeX) {
        svg += Rect(x - 7 * k, L.PipeTop - 4 * k, L.PipeWidth + 14 * k, L.PipeBottom - L.PipeTop + 8 * k, "#d8f0ff", 6 * k,
                    "stroke=\"#7fb6d8\" stroke-width=\"2\"");
        svg += LinearGradient("pipe", "#8fe0fa", "#5aaee0") + Rect(x, L.PipeTop, L.PipeWidth, L.PipeBottom - L.PipeTop, "url(#pipe)");
        svg += Rect(x + 6 * k, L.PipeTop + 4, 5 * k, L.PipeBottom - L.PipeTop - 8, "#ffffff", 2, "fill-opacity=\"0.35\"");
        svg += Rect(x - 10 * k, L.PipeTop - 8 * k, L.PipeWidth + 20 * k, 9 * k, "#b8c7d3", 4 * k, "stroke=\"#6f8394\" stroke-width=\"2\"");
        svg += Rect(x - 10 * k, L.PipeBottom, L.PipeWidth + 20 * k, 9 * k, "#b8c7d3", 4 * k, "stroke=\"#6f8394\" stroke-width=\"2\"");
    }
    s.Svg(svg);
    s.Icon("crab", 40 * k, H - 110 * k, 60 * k, 60 * k);
    s.Icon("tropical-fish", 90 * k, 420 * k, 70 * k, 70 * k);
    s.Icon("spiral-shell", 640 * k, H - 150 * k, 40 * k, 40 * k);
    s.Icon("octopus", 20 * k, 20 * k, 70 * k, 70 * k);
    s.Icon("blowfish", 650 * k, 60 * k, 70 * k, 70 * k);
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "Tnur.xji", s.Pic(), set.Mask);
}

// The diver, drawn on an 84x154 design canvas facing the child: hood, mask and snorkel, a
// yellow tank behind the shoulders, a wetsuit with orange stripes and yellow fins.
std::string DiverFigure(int frame, bool waving) {
    const double phase = frame * 2 * M_PI / 10;
    const double bob = 2.0 * std::sin(phase);
    const double arm = 8 * std::sin(phase);
    const double fin = 6 * std::sin(phase + 1.2);
    std::string g = Fmt("<g transform=\"translate(0 %.2f)\">", bob);
    // Tank behind the shoulders.
    g += Rect(18, 42, 48, 52, "#f5c518", 12, "stroke=\"#9a7a00\" stroke-width=\"2\"");
    // Fins and legs.
    g += Fmt("<g transform=\"rotate(%.2f 32 132)\"><path d=\"M24 128 L40 128 L46 150 L14 150 Z\" fill=\"#ffd21f\" stroke=\"#b08a00\" stroke-width=\"2\" stroke-linejoin=\"round\"/></g>", fin);
    g += Fmt("<g transform=\"rotate(%.2f 52 132)\"><path d=\"M44 128 L60 128 L70 150 L38 150 Z\" fill=\"#ffd21f\" stroke=\"#b08a00\" stroke-width=\"2\" stroke-linejoin=\"round\"/></g>", -fin);
    g += Rect(25, 92, 15, 40, "#1d3f73", 6) + Rect(44, 92, 15, 40, "#1d3f73", 6);
    // Body.
    g += Rect(20, 46, 44, 56, "#23508f", 14, "stroke=\"#142f57\" stroke-width=\"2\"");
    g += Rect(22, 62, 40, 6, "#ff8a1f") + Rect(22, 78, 40, 6, "#ff8a1f");
    g += Rect(36, 86, 12, 10, "#d9d9d9", 2, "stroke=\"#777\" stroke-width=\"1\"");
    // Arms: the left one swings gently; in the waving pose the right one is raised.
    g += Fmt("<g transform=\"rotate(%.2f 22 52)\"><rect x=\"12\" y=\"50\" width=\"11\" height=\"40\" rx=\"5.5\" fill=\"#23508f\" stroke=\"#142f57\" stroke-width=\"2\"/><circle cx=\"17.5\" cy=\"92\" r=\"6\" fill=\"#1d1d1d\"/></g>", arm);
    if (waving) {
        g += Fmt("<g transform=\"rotate(%.2f 62 52)\"><rect x=\"61\" y=\"14\" width=\"11\" height=\"40\" rx=\"5.5\" fill=\"#23508f\" stroke=\"#142f57\" stroke-width=\"2\"/><circle cx=\"66.5\" cy=\"12\" r=\"6.5\" fill=\"#1d1d1d\"/></g>", 10 + arm);
    } else {
        g += Fmt("<g transform=\"rotate(%.2f 62 52)\"><rect x=\"61\" y=\"50\" width=\"11\" height=\"40\" rx=\"5.5\" fill=\"#23508f\" stroke=\"#142f57\" stroke-width=\"2\"/><circle cx=\"66.5\" cy=\"92\" r=\"6\" fill=\"#1d1d1d\"/></g>", -arm);
    }
    // Head in a black hood, the mask with eyes behind the glass, the snorkel.
    g += "<circle cx=\"42\" cy=\"30\" r=\"19\" fill=\"#1d1d1d\"/>";
    g += "<ellipse cx=\"42\" cy=\"33\" rx=\"14\" ry=\"13\" fill=\"#f6c9a0\"/>";
    g += "<rect x=\"27\" y=\"20\" width=\"30\" height=\"15\" rx=\"6\" fill=\"#9fe3ff\" fill-opacity=\"0.85\" stroke=\"#ff5a36\" stroke-width=\"3\"/>";
    g += "<circle cx=\"36\" cy=\"27\" r=\"2.6\" fill=\"#1a1a1a\"/><circle cx=\"48\" cy=\"27\" r=\"2.6\" fill=\"#1a1a1a\"/>";
    g += "<path d=\"M36 40 Q42 44 48 40\" fill=\"none\" stroke=\"#a0522d\" stroke-width=\"2\" stroke-linecap=\"round\"/>";
    g += "<path d=\"M58 34 L62 34 L62 6\" fill=\"none\" stroke=\"#ff8a1f\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
    g += "</g>";
    // Bubbles rise from the snorkel as the frames go round.
    for (int b = 0; b < 2; ++b) {
        const double t = std::fmod(frame / 10.0 + b * 0.5, 1.0);
        g += Fmt("<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"#ffffff\" fill-opacity=\"0.4\" stroke=\"#ffffff\" stroke-width=\"1.2\"/>",
                 68 + 6 * std::sin(t * 6), 4 + 6 * (1 - t) - 2, 2.2 + t);
    }
    return g;
}

void Frames(Studio& studio, const GraphicsSet& set) {
    const int w = set.Pick(84, 106), h = set.Pick(154, 196);
    const double scale = std::min(w / 84.0, h / 154.0);
    for (int n = 0; n < 10; ++n) {
        for (bool variant : {false, true}) {
            Screen s(studio, w, h, 1.0);
            cairo_translate(s.Cr(), (w - 84 * scale) / 2, (h - 154 * scale) / 2);
            cairo_scale(s.Cr(), scale, scale);
            s.Svg(DiverFigure(n, variant));
            const std::string base = "Data/Intf/Spec/" + set.Prefix;
            const std::string suffix = std::to_string(n) + (variant ? "-2" : "") + ".xji";
            studio.Out.SpritePair(base + "nurBA" + suffix, base + "nurWA" + suffix, s.Pic(), set.Mask);
        }
    }
}

}  // namespace

void MakeDiver(Studio& studio, const GraphicsSet& set) {
    Scene(studio, set);
    Frames(studio, set);
}

}  // namespace assets
