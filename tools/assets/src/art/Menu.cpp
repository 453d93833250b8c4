// The main menu: a sunny meadow with a settings page whose tabs stand on its right edge.
#include <cmath>

#include "Art.h"
#include "Colours.h"
#include "Fmt.h"
#include "Palette.h"
#include "Screen.h"

namespace assets {

namespace {

using namespace scenery;

// The settings page in design coordinates; its right end lies under the tab strip.
constexpr double kPageX = 112, kPageY = 130, kPageW = 470, kPageH = 352;

// The scene draws into whatever Screen it is given. The full background and each tab strip call
// it, so every strip shows the same scene as the background behind it.
void DrawMenuScene(Screen& s) {
    std::string svg = LinearGradient("sky", "#7cc8f2", "#d9f1ff") + Rect(0, 0, 800, 600, "url(#sky)");
    svg += Sun(58, 62, 30) + Cloud(190, 40, 0.8) + Cloud(470, 70, 1.0) + Cloud(700, 30, 0.7);
    svg += Hills(800, 470);
    // Flowers along the bottom, away from the buttons.
    Scatter rnd(7);
    for (int i = 0; i < 18; ++i) {
        double x = rnd.Next(10, 790);
        // Flowers that land in x 230–520 are moved 150 px outward: the left half to 80–225 and the
        // right half to 520–670. For example, 300 becomes 150 and 400 becomes 550.
        if (x > 230 && x < 520) x = x < 375 ? x - 150 : x + 150;
        const double y = rnd.Next(540, 592);
        // The flower colour cycles through the four entries by i % 4.
        const char* colours[] = {"#ff6b8b", "#ffd54a", "#ffffff", "#b78cff"};
        svg += Fmt("<g transform=\"translate(%.1f %.1f)\"><g fill=\"%s\">", x, y, colours[i % 4]);
        for (int p = 0; p < 5; ++p) {
            // Five petals sit 5 px from the flower's centre at steps of 1.2566 radians, which is
            // about 2π/5.
            svg += Fmt("<circle cx=\"%.2f\" cy=\"%.2f\" r=\"4\"/>", 5 * std::cos(p * 1.2566), 5 * std::sin(p * 1.2566));
        }
        // The orange centre is drawn after the petals, so it covers their inner ends.
        svg += "</g><circle r=\"3\" fill=\"#f5a623\"/></g>";
    }
    // The page shadow goes first and then the page itself, which uses palette::kPageSvg.
    svg += SoftShadowRect(kPageX, kPageY, kPageW, kPageH, 26, 10);
    svg += Rect(kPageX, kPageY, kPageW, kPageH, palette::kPageSvg, 26, "stroke=\"#f0a040\" stroke-width=\"4\"");
    s.Svg(svg);

    const TextStyle title{FontFace::Comic, 70, 0xFF7A1A, 0xFFFFFF, 5};
    s.TextCentred(title, 330, 72, "Mowiaki");
    s.Icon("speaking-head", 100, 28, 78, 78);
    s.Icon("butterfly", 22, 250, 60, 60);
    s.Icon("tulip", 30, 400, 56, 56);
    s.Icon("lady-beetle", 600, 540, 40, 40);
}

struct Tab {
    const char* Icon;
    const char* Label;
    uint32_t Colour;
};
constexpr int kTabCount = 6;
// This order is the tab order from top to bottom. Entry t uses ranges[t] in MakeTabs.
const Tab kTabs[kTabCount] = {
    {"pencil", "Podpisz", 0xCFE8FF},
    {"flower-playing-cards", "Pary", 0xD8F5C8},
    {"magnifying-glass-tilted-left", "Co nie\npasuje?", 0xFFE0B8},
    {"diving-mask", "Nurek", 0xC8F0F0},
    {"mouth", "Powiedz", 0xDDD5FF},
    {"studio-microphone", "Nagrania", 0xF3D6F5},
};

// This builds a closed path with a square left side and rounded right corners of radius r. Each
// cairo_arc first draws a straight line from the current point, which supplies the top and right
// edges.
void RoundRight(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
}

void DrawTab(Studio& studio, cairo_t* cr, const Tab& tab, double top, double bottom, double width,
             bool selected, double scale) {
    // A selected tab starts at x 0 and an unselected one 8·scale in. Both end at width − 6·scale,
    // so all tabs share one right edge.
    const double x = selected ? 0 : 8 * scale;
    const double w = width - (selected ? 6 : 14) * scale;
    // The height adds 1 because the click ranges are inclusive: range 6..72 gives a 67 px tab.
    RoundRight(cr, x, top, w, bottom - top + 1, 20 * scale);
    SetSource(cr, selected ? palette::kPage : tab.Colour);
    cairo_fill_preserve(cr);
    SetSource(cr, selected ? palette::kPageEdge : 0x8AA0B4);
    cairo_set_line_width(cr, (selected ? 4 : 2.5) * scale);
    cairo_stroke(cr);
    if (selected) {  // the tab opens into the page: no edge between them
        SetSource(cr, palette::kPage);
        // A strip of page colour 6·scale wide covers the selected tab's left stroke, starting
        // 2·scale below its top, so the tab runs straight into the page.
        cairo_rectangle(cr, 0, top + 2 * scale, 6 * scale, bottom - top - 3 * scale);
        cairo_fill(cr);
    }
    const double height = bottom - top;
    // The icon is the tab's height minus 16·scale, capped at 60·scale. At scale 1, a 66 px tab
    // gets a 50 px icon.
    const double icon = std::min(height - 16 * scale, 60 * scale);
    studio.Icons.Draw(cr, tab.Icon, x + 10 * scale, top + (height - icon) / 2, icon, icon);

    const std::string label = tab.Label;
    const auto split = label.find('\n');
    // The label's room runs from 10·scale right of the icon to 10·scale inside the tab's right
    // end.
    const double textLeft = x + 20 * scale + icon, textRight = x + w - 10 * scale;
    TextStyle style{FontFace::Comic, 26 * scale, selected ? 0xD35400 : palette::kInk};
    if (split == std::string::npos) {
        // A one-line label may use up to 60% of the tab's height and is centred in it.
        style.Size = studio.Text.FitSize(style, label, textRight - textLeft, height * 0.6);
        studio.Text.DrawCentred(cr, style, (textLeft + textRight) / 2, top + height / 2, label);
    } else {
        const std::string first = label.substr(0, split), second = label.substr(split + 1);
        // Both lines get the smaller of their two fitted sizes, so they match. Each may use 32% of
        // the height, and they are centred at 32% and 70% of the tab.
        style.Size = std::min(studio.Text.FitSize(style, first, textRight - textLeft, height * 0.32),
                              studio.Text.FitSize(style, second, textRight - textLeft, height * 0.32));
        studio.Text.DrawCentred(cr, style, (textLeft + textRight) / 2, top + height * 0.32, first);
        studio.Text.DrawCentred(cr, style, (textLeft + textRight) / 2, top + height * 0.7, second);
    }
}

// Six strips are made, one for each selected tab. The strip's left, top, width and height place it
// on the set's screen.
void MakeTabs(Studio& studio, const GraphicsSet& set) {
    const int left = set.Pick(551, 705), top = set.Pick(74, 95);
    const int width = set.Pick(225, 288), height = set.Pick(450, 576);
    // Click ranges of the tabs (inclusive), in strip pixels.
    const int ranges800[kTabCount][2] = {{6, 72}, {78, 144}, {150, 216}, {222, 288}, {294, 360}, {366, 435}};
    const int ranges1024[kTabCount][2] = {{12, 94}, {102, 184}, {192, 274}, {282, 364}, {372, 454}, {462, 570}};
    const auto& ranges = set.Big() ? ranges1024 : ranges800;
    for (int selected = 0; selected < kTabCount; ++selected) {
        Screen strip(studio, set, left, top, width, height);
        DrawMenuScene(strip);
        cairo_t* cr = strip.Cr();
        // Resetting the matrix drops any transform the Screen set up, so the tabs are drawn in raw
        // strip pixels that match the click ranges.
        cairo_identity_matrix(cr);
        // Unselected tabs first, so that the selected one lies on top of its neighbours.
        for (int pass = 0; pass < 2; ++pass) {
            for (int t = 0; t < kTabCount; ++t) {
                // Pass 0 draws every tab except the selected one, and pass 1 draws only the
                // selected one.
                if ((t == selected) != (pass == 1)) continue;
                DrawTab(studio, cr, kTabs[t], ranges[t][0], ranges[t][1], width, t == selected, set.Scale);
            }
        }
        // The files are numbered Tm1 to Tm6 after the selected tab. Tm0 is the plain background
        // written by MakeMenuPictures.
        studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "Tm" + std::to_string(selected + 1) + ".xji",
                        strip.Pic(), set.Mask);
    }
}

// The state mark of a check button: an empty ring when off, a white disc with a tick when on.
void DrawIndicator(cairo_t* cr, double dx, double dy, double dot, bool on, double s) {
    // No cairo_new_path is needed here: the caller's cairo_stroke just before has cleared the path
    // and the current point.
    cairo_arc(cr, dx, dy, dot, 0, 2 * M_PI);
    SetSource(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    SetSource(cr, on ? palette::kOnGreenDark : 0xB9A88A);
    cairo_set_line_width(cr, 2 * s);
    cairo_stroke(cr);
    // The tick is stroked in the colour set for the ring, with a wider line and round caps and
    // joins.
    if (on) {
        cairo_move_to(cr, dx - dot * 0.55, dy + dot * 0.05);
        cairo_line_to(cr, dx - dot * 0.1, dy + dot * 0.5);
        cairo_line_to(cr, dx + dot * 0.6, dy - dot * 0.5);
        cairo_set_line_width(cr, 3 * s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

// An opaque check button on the page colour: on ("_A") green with a tick, off ("_D") white. A row
// button has no indicator: its four letters need the room.
void MakeCheckButton(Studio& studio, const GraphicsSet& set, const std::string& name, const std::string& text,
                     int width, int height, bool letter, bool indicator = true) {
    // Each call writes two pictures: the on state named _A and then the off state named _D.
    for (bool on : {true, false}) {
        Picture pic(width, height);
        cairo_t* cr = pic.Cr();
        // r is half the height left after the 3·scale inset, so the two end arcs make a pill.
        const double s = set.Scale, inset = 3 * s, r = (height - 2 * inset) / 2;
        SetSource(cr, palette::kPage);
        cairo_paint(cr);
        cairo_new_path(cr);
        // The left arc runs from the bottom to the top, and the right arc from the top back to the
        // bottom. close_path joins the bottom edge.
        cairo_arc(cr, inset + r, height / 2.0, r, M_PI / 2, 3 * M_PI / 2);
        cairo_arc(cr, width - inset - r, height / 2.0, r, -M_PI / 2, M_PI / 2);
        cairo_close_path(cr);
        SetSource(cr, on ? palette::kOnGreen : 0xFFFFFF);
        cairo_fill_preserve(cr);
        SetSource(cr, on ? palette::kOnGreenDark : 0xB9A88A);
        cairo_set_line_width(cr, (on ? 3 : 2.5) * s);
        cairo_stroke(cr);
        // The indicator's radius is 20% of the height, and its centre sits just inside the left
        // end arc.
        const double dot = height * 0.2, dx = inset + r * 0.95, dy = height / 2.0;
        if (indicator) DrawIndicator(cr, dx, dy, dot, on, s);
        // Without the indicator the letters take the whole pill but its rounded ends.
        const double textLeft = indicator ? dx + dot + 4 * s : inset + 4 * s;
        const double textRight = width - inset - (indicator ? 6 : 4) * s;
        // Only the on state gets a dark outline on its white letters, 1.6·scale wide.
        TextStyle style{FontFace::Comic, height * (letter ? 0.62 : 0.46), on ? 0xFFFFFF : palette::kInk,
                        palette::kOnGreenDark, on ? 1.6 * s : 0};
        // The text is shrunk to fit between textLeft and textRight and within the height minus
        // 10·scale.
        style.Size = studio.Text.FitSize(style, text, textRight - textLeft, height - 10 * s);
        studio.Text.DrawCentred(cr, style, (textLeft + textRight) / 2, height / 2.0, text);
        studio.Out.Named(name + (on ? "_A" : "_D"), *pic.Flatten(plat::kWhite), set.Mask);
    }
}

void MakeCheckButtons(Studio& studio, const GraphicsSet& set) {
    struct Check {
        const char* Name;
        const char* Text;
        bool Letter;
    };
    const Check checks[] = {
        {"malo", "mało", false},         {"srednio_g", "średnio", false}, {"duzo_g", "dużo", false},
        {"SS", "Ś", true},               {"ZZZ_g", "Ź", true},            {"CC_g", "Ć", true},
        {"DZZZ_g", "DŹ", true},          {"naglos", "nagłos", false},     {"srodglos_g", "śródgłos", false},
        {"wyglos_g", "wygłos", false},
        // The other two rows of phonemes, shown by the same four buttons when their row is chosen.
        {"S", "S", true},                {"Z_g", "Z", true},              {"C_g", "C", true},
        {"DZ_g", "DZ", true},            {"SZ", "SZ", true},              {"ZZ_g", "Ż", true},
        {"CZ_g", "CZ", true},            {"DZZ_g", "DŻ", true},
    };
    for (const Check& c : checks) {
        // Letter buttons are narrower than word buttons, and both kinds share one height.
        const int width = c.Letter ? set.Pick(80, 102) : set.Pick(115, 147);
        const int height = set.Pick(50, 64);
        MakeCheckButton(studio, set, set.CheckPrefix + c.Name, c.Text, width, height, c.Letter);
    }
    const Check rows[] = {{"szereg_S", "S Z C DZ", false}, {"szereg_SZ", "SZ Ż CZ DŻ", false},
                          {"szereg_SS", "Ś Ź Ć DŹ", false}};
    for (const Check& c : rows) {
        // Row buttons are lower and are made without an indicator.
        MakeCheckButton(studio, set, set.CheckPrefix + c.Name, c.Text, set.Pick(92, 118), set.Pick(30, 38), false,
                        false);
    }
    // The speaking game's switch: whether the child's tries are recorded.
    MakeCheckButton(studio, set, set.CheckPrefix + "nagrywaj", "nagrywaj próby", set.Pick(130, 166), set.Pick(30, 38),
                    false);
}

// Each caption is left-aligned text on the page colour, written with set.Suffix.
void MakeCaptions(Studio& studio, const GraphicsSet& set) {
    const struct {
        const char* Name;
        const char* Text;
    } captions[] = {{"nap_ilzadan", "Ilość zadań"}, {"nap_gloski", "Głoski"}, {"nap_pozycja", "Pozycja głoski"}};
    const int width = set.Pick(245, 308), height = set.Pick(32, 40);
    for (const auto& c : captions) {
        Picture pic(width, height);
        cairo_t* cr = pic.Cr();
        SetSource(cr, palette::kPage);
        cairo_paint(cr);
        TextStyle style{FontFace::Comic, height * 0.8, 0xC0580E};
        style.Size = studio.Text.FitSize(style, c.Text, width - 8, height - 4);
        const cairo_text_extents_t e = studio.Text.Measure(style, c.Text);
        // The x value puts the ink's left edge at 2 px, and the y value centres the ink box
        // vertically.
        studio.Text.Draw(cr, style, 2 - e.x_bearing, (height - e.height) / 2 - e.y_bearing, c.Text);
        studio.Out.Named(std::string(c.Name) + set.Suffix, *pic.Flatten(plat::kWhite), set.Mask);
    }
}

}  // namespace

// The plain background is written as Tm0 before the six tab strips that share its scene.
void MakeMenuPictures(Studio& studio, const GraphicsSet& set) {
    Screen background(studio, set);
    DrawMenuScene(background);
    studio.Out.Jpeg("Data/Intf/Spec/" + set.Prefix + "Tm0.xji", background.Pic(), set.Mask);
    MakeTabs(studio, set);
    MakeCheckButtons(studio, set);
    MakeCaptions(studio, set);
}

// A fixed 26×26 box is written once for both sets. Its corner arcs have radius 5 and centres 10 px
// apart, so the square spans 3 to 23.
void MakeRowTickBox(Studio& studio) {
    for (bool on : {true, false}) {
        Picture pic(26, 26);
        cairo_t* cr = pic.Cr();
        SetSource(cr, palette::kPage);
        cairo_paint(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 8, 8, 5, M_PI, 1.5 * M_PI);
        cairo_arc(cr, 18, 8, 5, 1.5 * M_PI, 2 * M_PI);
        cairo_arc(cr, 18, 18, 5, 0, 0.5 * M_PI);
        cairo_arc(cr, 8, 18, 5, 0.5 * M_PI, M_PI);
        cairo_close_path(cr);
        SetSource(cr, on ? palette::kOnGreen : 0xFFFFFF);
        cairo_fill_preserve(cr);
        SetSource(cr, on ? palette::kOnGreenDark : 0x8A7A5A);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (on) {
            // The tick is three points stroked in white at width 3.2 with round ends, drawn only
            // in the on state.
            cairo_move_to(cr, 7.5, 13.5);
            cairo_line_to(cr, 11.5, 18);
            cairo_line_to(cr, 19, 8.5);
            SetSource(cr, 0xFFFFFF);
            cairo_set_line_width(cr, 3.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
        studio.Out.Named(std::string("S_CHBUT") + (on ? "_A" : "_D"), *pic.Flatten(plat::kWhite), kBothSets);
    }
}

}  // namespace assets
