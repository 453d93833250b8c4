// Splash, about, closing, notice and summary pictures, the card back and the please-wait badge.
#include "Art.h"
#include "Colours.h"
#include "Fmt.h"
#include "Palette.h"
#include "Screen.h"

namespace assets {

namespace {

using namespace scenery;

std::string Stars(uint32_t seed, double x, double y, double w, double h, int count) {
    Scatter rnd(seed);
    std::string out = "<g fill=\"#fff6c0\">";
    for (int i = 0; i < count; ++i) out += Fmt("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\"/>", rnd.Next(x, x + w), rnd.Next(y, y + h), rnd.Next(0.8, 2.4));
    return out + "</g>";
}

void About(Studio& studio, const GraphicsSet& set) {
    Screen s(studio, set);
    std::string svg = LinearGradient("night", "#1b2450", "#2d1f4f") + Rect(0, 0, 800, 600, "url(#night)");
    // The three bands cover x 0–230, x 570–800, and a top strip 230–570 wide and 90 high. The
    // centre below y 90 gets no stars. Each band has its own seed, so the bands do not repeat each
    // other.
    svg += Stars(5, 0, 0, 230, 600, 60) + Stars(6, 570, 0, 230, 600, 60) + Stars(7, 230, 0, 340, 90, 20);
    // This is a black rounded panel at 18% opacity, 380 by 380 with its corner at (210,170). It
    // darkens the middle of the sky without hiding it.
    svg += Rect(210, 170, 380, 380, "#000000", 30, "fill-opacity=\"0.18\"");
    s.Svg(svg);
    s.Icon("crescent-moon", 640, 40, 90, 90);
    s.Icon("snail", 40, 470, 100, 100);
    s.Icon("elephant", 650, 460, 110, 110);
    s.Icon("glowing-star", 60, 60, 50, 50);
    // The background name carries set.Suffix and is written with set.Mask, so each graphics set
    // gets its own copy.
    studio.Out.Jpeg("Data/Intf/Spec/mT_OPro" + set.Suffix + ".xji", s.Pic(), set.Mask);

    // The logo sits on that night sky, above the labels.
    const int w = set.Pick(160, 204), h = 80;
    // The logo is its own small picture, w wide and 80 high, drawn at scale 1.0 rather than on the
    // set's screen.
    Screen logo(studio, w, h, 1.0);
    logo.Svg(LinearGradient("night", "#1d2451", "#1e2452") + Rect(0, 0, w, h, "#1d2451") +
             Rect(3, 6, w - 6, h - 12, "#fff4dc", 20, "stroke=\"#f0a040\" stroke-width=\"3\""));
    logo.Icon("speaking-head", 10, 16, 48, 48);
    TextStyle title{FontFace::Comic, 34, 0xFF7A1A, 0xFFFFFF, 0};
    // FitSize shrinks the title to the room right of the icon: w−72 wide and 44 high. With w = 160
    // that room is 88 px wide.
    title.Size = studio.Text.FitSize(title, "Mowiaki", w - 72, 44);
    // The title is centred between x 62, just right of the icon's edge at 58, and 8 px from the
    // right edge. With w = 160 the centre is at (62+152)/2 = 107.
    logo.TextCentred(title, (62 + w - 8) / 2.0, 40, "Mowiaki");
    studio.Out.Jpeg("Data/Intf/Spec/l3" + set.Suffix + ".xji", logo.Pic(), set.Mask, 95);
}

void Closing(Studio& studio, const GraphicsSet& set) {
    Screen s(studio, set);
    std::string svg = LinearGradient("dusk", "#ffb56b", "#ffe3a3") + Rect(0, 0, 800, 600, "url(#dusk)");
    // In SVG each later element paints over the earlier ones. The sun is added before the hills so
    // that they can cover its lower part, and the clouds come last.
    svg += Sun(400, 420, 90) + Hills(800, 430) + Cloud(150, 90, 1.1) + Cloud(640, 70, 0.9);
    s.Svg(svg);
    // The text and the icons are drawn after s.Svg, so they lie above the whole scene.
    s.TextCentred(TextStyle{FontFace::Comic, 78, 0xE2572B, 0xFFFFFF, 5}, 400, 190, "Do zobaczenia!");
    s.Icon("waving-hand", 350, 240, 100, 100);
    s.Icon("snail", 90, 400, 120, 120);
    s.Icon("elephant", 600, 380, 140, 140);
    s.Icon("automobile", 230, 450, 90, 90);
    studio.Out.Jpeg("Data/Intf/" + set.Prefix + "comm.xji", s.Pic(), set.Mask);
}

// The splash has a fixed 600×348 size and does not depend on a graphics set. It is written once
// for both sets through kBothSets.
void Splash(Studio& studio) {
    Screen s(studio, 600, 348, 1.0);
    s.Svg(LinearGradient("sky", "#7cc8f2", "#e2f5ff") + Rect(0, 0, 600, 348, "url(#sky)") + Sun(60, 60, 28) +
          Cloud(470, 50, 0.9) + Hills(600, 270));
    s.TextCentred(TextStyle{FontFace::Comic, 84, 0xFF7A1A, 0xFFFFFF, 6}, 300, 140, "Mowiaki");
    s.TextCentred(TextStyle{FontFace::Comic, 28, 0x2A5FB0, 0xFFFFFF, 3}, 300, 215, "Zabawy z głoskami");
    s.Icon("speaking-head", 70, 240, 90, 90);
    s.Icon("snail", 440, 250, 90, 90);
    s.Icon("elephant", 320, 262, 70, 70);
    s.Icon("automobile", 200, 270, 70, 70);
    studio.Out.Jpeg("Data/Intf/mT_Splh.xji", s.Pic(), kBothSets);
}

void Notice(Studio& studio) {
    Screen s(studio, 420, 250, 1.0);
    // A 6 px orange border is left around the cream card, 408 by 238, which has rounded corners.
    s.Svg(Rect(0, 0, 420, 250, "#ffd27a") + Rect(6, 6, 408, 238, "#fffaf0", 18, "stroke=\"#f0a040\" stroke-width=\"3\""));
    s.Icon("light-bulb", 120, 10, 40, 40);
    // The heading is centred at x 230, right of the page's middle at 210, so that it clears the
    // bulb, which spans x 120–160.
    s.TextCentred(TextStyle{FontFace::Comic, 32, 0xE2572B}, 230, 30, "Uwaga!");
    studio.Out.Jpeg("Data/Intf/Spec/mKom_kp.xji", s.Pic(), kBothSets);
}

void Summary(Studio& studio) {
    // Each row gives the output file, its heading, the face icon and how many of the three stars
    // are filled.
    const struct {
        const char* File;
        const char* Heading;
        const char* Face;
        int Stars;
    } ratings[] = {
        {"mStatsB", "Koniec gry", "disappointed-face", 1},
        {"mStatsM", "Nieźle!", "neutral-face", 2},
        {"mStatsG", "Brawo!", "smiling-face-with-smiling-eyes", 3},
    };
    // Each rating gets a fresh 600×450 Screen, so nothing from one picture carries into the next.
    for (const auto& r : ratings) {
        Screen s(studio, 600, 450, 1.0);
        s.Svg(LinearGradient("bg", "#fff1c9", "#ffd9a0") + Rect(0, 0, 600, 450, "url(#bg)") +
              Rect(8, 8, 590, 440, "none", 24, "stroke=\"#f0a040\" stroke-width=\"4\"") +
              Rect(72, 164, 368, 146, "#fffdf6", 16, "stroke=\"#e8c58a\" stroke-width=\"2\""));
        s.TextCentred(TextStyle{FontFace::Comic, 48, 0xE2572B, 0xFFFFFF, 3}, 300, 52, r.Heading);
        // The three star slots sit at x 204, 270 and 336, each 60 wide with a 6 px gap. The
        // outline path spans about 128 units, and scale 0.47 turns that into about 60 px, the size
        // of the filled icon. With Stars = 2, slots 0 and 1 are filled and the slot at 336 is
        // drawn in outline.
        for (int i = 0; i < 3; ++i) {
            if (i < r.Stars) s.Icon("star", 204 + i * 66, 88, 60, 60);
            else s.Svg(Fmt("<g transform=\"translate(%d 88) scale(0.47)\"><path d=\"M64 8 L80 46 L121 49 L90 76 L100 117 L64 95 L28 117 L38 76 L7 49 L48 46 Z\" fill=\"none\" stroke=\"#d9b56a\" stroke-width=\"8\" stroke-linejoin=\"round\"/></g>", 204 + i * 66));
        }
        // The face sits right of the inner panel, which ends at x 72+368 = 440.
        s.Icon(r.Face, 452, 176, 124, 124);
        studio.Out.Jpeg(std::string("Data/Intf/Spec/") + r.File + ".xji", s.Pic(), kBothSets);
    }
}

void CardBack(Studio& studio) {
    Screen s(studio, 70, 95, 1.0);
    // The rounded corners show the card table's felt, so the card sits on the board cleanly.
    std::string svg = LinearGradient("back", "#5d9cf0", "#2a5fb0") + Rect(0, 0, 70, 95, "#4caf5c") +
                      Rect(1, 1, 68, 93, "url(#back)", 8, "stroke=\"#1d4688\" stroke-width=\"2\"") +
                      Rect(6, 6, 58, 83, "none", 5, "stroke=\"#ffffff\" stroke-width=\"2\"");
    // This is a 4×6 grid of dots at a 14 px pitch, spanning x 14–56 and y 14–84. It lies inside
    // the white inner border, which runs from x 6 to 64 and from y 6 to 89.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) svg += Fmt("<circle cx=\"%d\" cy=\"%d\" r=\"2\" fill=\"#a9cbff\"/>", 14 + x * 14, 14 + y * 14);
    s.Svg(svg);
    // The 36 px star is centred at (35,47), which is the card's middle.
    s.Icon("star", 17, 29, 36, 36);
    studio.Out.Jpeg("Data/Intf/Spec/blkcard0.xji", s.Pic(), kBothSets, 95);
}

void PleaseWait(Studio& studio) {
    Screen s(studio, 320, 120, 1.0);
    // The shadow uses the same rectangle and radius as the badge and is added first, so the badge
    // covers it.
    s.Svg(SoftShadowRect(20, 14, 280, 84, 30, 6) +
          Rect(20, 14, 280, 84, "#fff6d6", 30, "stroke=\"#f0a040\" stroke-width=\"4\""));
    s.Icon("hourglass-not-done", 30, 28, 60, 60);
    // The text centre x 196 lies about midway between the hourglass's right edge at 90 and the
    // badge's right edge at 300.
    s.TextCentred(TextStyle{FontFace::Comic, 34, 0x8A4B12}, 196, 58, "Proszę czekać…");
    // SpritePair writes the one picture to two files, the _B name and the _W name.
    studio.Out.SpritePair("Data/Intf/Spec/mKom_pc_B.xji", "Data/Intf/Spec/mKom_pc_W.xji", s.Pic(), kBothSets);
}

}  // namespace

// Only these two pictures depend on the graphics set. MakeSharedFormPictures makes the rest once
// for both sets.
void MakeFormPictures(Studio& studio, const GraphicsSet& set) {
    About(studio, set);
    Closing(studio, set);
}

void MakeSharedFormPictures(Studio& studio) {
    Splash(studio);
    Notice(studio);
    Summary(studio);
    CardBack(studio);
    PleaseWait(studio);
}

}  // namespace assets
