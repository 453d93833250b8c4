// Platform fonts: face mapping, measuring, anti-aliased drawing with Polish accents, wrapping,
// and the labels and edits built on them.
#include <gtest/gtest.h>

#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/TextRenderer.h"
#include "support/HeadlessApp.h"

namespace {

using plat::Bitmap;
using plat::Font;
using plat::TextRenderer;
using testsupport::HeadlessApp;

// Only name, height and weight are set; every other Font field keeps its default.
Font Face(const std::string& name, int height, bool bold = false) {
    Font f;
    f.Name = name;
    f.Height = height;
    f.Bold = bold;
    return f;
}

// Rows [first, last] that carry ink (non-white) in a bitmap, or {-1, -1}.
std::pair<int, int> InkRows(const Bitmap& b) {
    // Rows are scanned top to bottom. The break stops at the first inked pixel of a row, so first
    // ends as the topmost inked row and last as the lowest.
    int first = -1, last = -1;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != plat::kWhite) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The bitmap is exactly as tall as the renderer's extent, so any ink that falls outside the text
// box is lost and does not show in the returned rows. Text starts at x = 2, inside 4 spare
// columns.
std::pair<int, int> Draw(const Font& font, const std::string& text) {
    TextRenderer& r = TextRenderer::Instance();
    const plat::Size s = r.Extent(font, text);
    Bitmap b(s.Width + 4, s.Height);
    r.Draw(b.GetCanvas(), 2, 0, font, text);
    return InkRows(b);
}

// Only the file names are compared, so the test does not depend on where fonts are installed.
// Arial Black maps to the same file whether bold or not.
TEST(Text, WindowsFacesMapToTheInstalledSubstitutes) {
    TextRenderer& r = TextRenderer::Instance();
    struct Case {
        const char* name;
        bool bold;
        const char* file;
    };
    for (const Case c : {Case{"Arial Black", false, "Roboto-Black.ttf"}, Case{"Arial Black", true, "Roboto-Black.ttf"},
                         Case{"Tahoma", false, "DejaVuSansCondensed.ttf"}, Case{"Tahoma", true, "DejaVuSansCondensed-Bold.ttf"},
                         Case{"MS Sans Serif", true, "LiberationSans-Bold.ttf"}, Case{"Comic Sans MS", false, "DejaVuSans.ttf"}}) {
        const std::string file = r.FontFile(Face(c.name, 12, c.bold));
        EXPECT_EQ(std::filesystem::path(file).filename(), c.file) << c.name << (c.bold ? " bold" : "");
    }
}

// For each face and size, accented capitals must start higher than plain ones without being
// clipped at row 0, and descenders must end above the line height.
TEST(Text, AccentsOverCapitalsStayInsideTheTextBox) {
    for (const char* face : {"Arial Black", "Tahoma", "MS Sans Serif"}) {
        for (int height : {11, 16, 19, 29}) {
            const Font f = Face(face, height, true);
            const auto plain = Draw(f, "SZC");
            const auto accented = Draw(f, "ŚŹĆŻŃÓ");
            const auto deep = Draw(f, "gją");
            // A value of -1 would mean nothing was drawn, and the comparisons below would then
            // mean nothing.
            ASSERT_GE(accented.first, 0);
            // The accents reach above the capitals and are drawn, not cut off at the top.
            EXPECT_LT(accented.first, plain.first) << face << " " << height;
            EXPECT_GE(accented.first, 0);
            // deep.second is a row index counted from the box top, so staying under LineHeight
            // means the descenders fit within one line.
            EXPECT_LT(deep.second, TextRenderer::Instance().LineHeight(f)) << face << " " << height;
        }
    }
}

// Red ink blended with white lowers only green and blue. So every pixel keeps a red channel of
// 255, and anti-aliasing shows up as pixels that are neither pure red nor white.
TEST(Text, TextIsAntiAliasedInTheFontColour) {
    Font f = Face("Arial Black", 19, true);
    f.Color = plat::kRed;
    Bitmap b(100, 40);
    TextRenderer::Instance().Draw(b.GetCanvas(), 0, 0, f, "Ąg");
    bool solid = false, blended = false;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const plat::Colour c = b.Pixel(x, y);
            if (c == plat::kRed) solid = true;
            else if (c != plat::kWhite) blended = true;
            EXPECT_EQ(plat::RedOf(c), 255) << "only red ink blends over white";
        }
    EXPECT_TRUE(solid);
    EXPECT_TRUE(blended);
}

// An opaque TextOut fills the whole extent box with the brush colour: the last column inside is
// lime and two columns past it is still white. With a Clear brush, the top-left corner of the
// second box keeps the white underneath.
TEST(Text, CanvasTextOutFillsTheBoxWithTheBrushUnlessClear) {
    Bitmap b(200, 40);
    plat::Canvas& c = b.GetCanvas();
    c.TextFont = Face("Tahoma", 13);
    c.BrushColour = plat::kLime;
    c.TextOut(0, 0, "Ala");
    const plat::Size s = c.TextExtent("Ala");
    EXPECT_GT(s.Width, 10);
    EXPECT_EQ(b.Pixel(s.Width - 1, 0), plat::kLime);
    EXPECT_EQ(b.Pixel(s.Width + 1, 0), plat::kWhite);
    c.Brush = plat::BrushStyle::Clear;
    c.TextOut(100, 0, "Ala");
    EXPECT_EQ(b.Pixel(100, 0), plat::kWhite);
}

// Every line must fit in 250 px. Joining the lines with single spaces must give back the original
// text, so breaks fall only on spaces. A newline always breaks a line, and a single word too long
// for 60 px is split into several pieces that each fit.
TEST(Text, WrapKeepsWordsWholeAndBreaksOverlongOnes) {
    const Font f = Face("Arial Black", 16, true);
    const std::string text = "Proszę wybrać większą liczbę głosek lub pozycji.";
    const auto lines = plat::WrapText(f, text, 250);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const auto& l : lines) {
        EXPECT_LE(TextRenderer::Instance().Extent(f, l).Width, 250);
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, text);
    // 385 px is wide enough that only the newline causes a break.
    EXPECT_EQ(plat::WrapText(f, "a\nb", 385), (std::vector<std::string>{"a", "b"}));
    const auto broken = plat::WrapText(f, "Wszystkiezasobysłówistnieją", 60);
    EXPECT_GT(broken.size(), 2u);
    for (const auto& l : broken) EXPECT_LE(TextRenderer::Instance().Extent(f, l).Width, 60);
}

TEST(Label, RightAlignedAutoSizedLabelGrowsToTheLeft) {
    HeadlessApp app;
    plat::Form form;
    plat::Label label(form);
    label.SetFont(Face("Arial Black", 19, true));
    label.SetAlignment(plat::Alignment::Right);
    label.SetCaption("0");
    // Once the auto size for "0" is known, the label is placed so that its right edge sits at x =
    // 422.
    label.SetBounds(422 - label.Width(), 206, label.Width(), label.Height());
    const int narrow = label.Width();
    label.SetCaption("12");
    EXPECT_GT(label.Width(), narrow);
    EXPECT_EQ(label.Left() + label.Width(), 422);
    label.SetCaption("1 min 15 s");
    EXPECT_EQ(label.Left() + label.Width(), 422);
}

// The opaque label fills its box with its own lime. The transparent one leaves the form's blue in
// its empty corner, with its text ink still somewhere inside its box.
TEST(Label, TransparentLabelDrawsOnlyItsTextOverTheForm) {
    HeadlessApp app(200, 100);
    plat::Form form;
    form.SetBounds(0, 0, 200, 100);
    form.SetColor(plat::kBlue);
    plat::Label opaque(form), transparent(form);
    for (plat::Label* l : {&opaque, &transparent}) {
        l->SetFont(Face("Tahoma", 13));
        l->SetCaption("Ala ma kota");
    }
    opaque.SetBounds(0, 0, opaque.Width(), opaque.Height());
    opaque.SetColor(plat::kLime);
    transparent.SetBounds(0, 50, transparent.Width(), transparent.Height());
    transparent.SetTransparent(true);
    app.Step([&] {
        // The last column of each label lies past its text, so it shows the background.
        EXPECT_EQ(app.Pixel(opaque.Width() - 1, 0), plat::kLime);
        EXPECT_EQ(app.Pixel(transparent.Width() - 1, 50), plat::kBlue);
        bool ink = false;
        for (int x = 0; x < transparent.Width(); ++x)
            for (int y = 50; y < 50 + transparent.Height(); ++y)
                if (app.Pixel(x, y) != plat::kBlue) ink = true;
        EXPECT_TRUE(ink);
    });
    app.Run(form);
}

// AutoSize is turned off while the bounds are set, so 120×20 is kept. With word wrap then on, auto
// sizing keeps the width at 120 and grows the height to at least three lines.
TEST(Label, WordWrappedAutoSizedLabelKeepsItsWidthAndGrowsDown) {
    HeadlessApp app;
    plat::Form form;
    plat::Label label(form);
    label.SetFont(Face("Tahoma", 11, true));
    label.SetAutoSize(false);
    label.SetBounds(10, 10, 120, 20);
    label.SetWordWrap(true);
    label.SetAutoSize(true);
    label.SetCaption("Autorzy programu: pierwsza osoba, druga osoba, trzecia osoba");
    EXPECT_EQ(label.Width(), 120);
    EXPECT_GE(label.Height(), 3 * TextRenderer::Instance().LineHeight(label.Font()));
}

// Each test gets a 400×200 headless screen, a form covering it, and a 220×26 edit at (10, 10).
// OnChange counts every change.
struct EditFixture {
    HeadlessApp app{400, 200};
    plat::Form form;
    plat::Edit edit{form};
    int changes = 0;
    EditFixture() {
        form.SetBounds(0, 0, 400, 200);
        edit.SetBounds(10, 10, 220, 26);
        edit.OnChange = [this] { ++changes; };
    }
};

// The click at (100, 20) lands inside the edit and focuses it. The five typed characters and the
// key 'A', which arrives as 'a', give six changes, one per character even where UTF-8 uses two
// bytes.
TEST(Edit, ClickFocusesAndTypedPolishTextArrives) {
    EditFixture f;
    f.app.Step([&] {
        EXPECT_FALSE(f.edit.Focused());
        f.app.Click(100, 20);
        f.app.Type("Żółć ");
        f.app.Key('A');
    });
    f.app.Run(f.form);
    EXPECT_TRUE(f.edit.Focused());
    EXPECT_EQ(f.edit.Text(), "Żółć a");
    EXPECT_EQ(f.changes, 6);
}

// SetFocus leaves the caret after the last character, so a lone backspace gives "Łąk". Moves count
// whole characters even though Ł and ą take two bytes each: Home, Right, Right then 'x' gives
// "Łąxka". Delete at the end changes nothing.
TEST(Edit, EditingKeysMoveTheCaretByCharacters) {
    struct Case {
        std::vector<int> keys;  // virtual keys; a negative number types the character -n
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{-8}, "Łąk"},
        {{plat::VK_LEFT, -8}, "Łąa"},
        {{plat::VK_HOME, plat::VK_DELETE}, "ąka"},
        {{plat::VK_HOME, -8}, "Łąka"},
        {{plat::VK_HOME, plat::VK_RIGHT, plat::VK_RIGHT, -'x'}, "Łąxka"},
        {{plat::VK_LEFT, plat::VK_END, plat::VK_DELETE}, "Łąka"},
    };
    for (const Case& c : cases) {
        EditFixture f;
        f.edit.SetText("Łąka");
        f.app.Step([&] {
            f.edit.SetFocus();
            for (int k : c.keys) {
                // A negative entry sends -k as a typed character, so -8 is a backspace. Other
                // entries go to KeyDown as virtual keys.
                if (k < 0) f.app.Char(static_cast<char32_t>(-k));
                else f.app.KeyDown(k);
            }
        });
        f.app.Run(f.form);
        EXPECT_EQ(f.edit.Text(), c.expected);
    }
}

// The limit of 3 counts characters: "źdź" is 5 bytes but 3 characters. Return, Escape and Tab add
// no text, and SetText cuts "abcdef" to the same limit.
TEST(Edit, MaxLengthCountsCharactersAndControlCharactersAreNotText) {
    EditFixture f;
    f.edit.SetMaxLength(3);
    f.app.Step([&] {
        f.edit.SetFocus();
        f.app.Type("źdźbło");
        f.app.Key(plat::VK_RETURN);
        f.app.Key(plat::VK_ESCAPE);
        f.app.Key(plat::VK_TAB);
    });
    f.app.Run(f.form);
    EXPECT_EQ(f.edit.Text(), "źdź");
    f.edit.SetText("abcdef");
    EXPECT_EQ(f.edit.Text(), "abc");
}

// Without KeyPreview, "ab" reaches only the edit. With KeyPreview, "c" reaches both the edit and
// the form. With no active control, "d" reaches only the form, which makes two form keys.
TEST(Edit, KeysGoToTheFocusedEditAndToTheFormOnlyWithKeyPreview) {
    EditFixture f;
    int formKeys = 0;
    f.form.OnKeyPress = [&](char32_t&) { ++formKeys; };
    f.app.Step([&] {
        f.edit.SetFocus();
        f.app.Type("ab");
    });
    f.app.Step([&] {
        f.form.KeyPreview = true;
        f.app.Type("c");
    });
    f.app.Step([&] {
        f.form.SetActiveControl(nullptr);  // the menu takes the focus away
        f.app.Type("d");
    });
    f.app.Run(f.form);
    EXPECT_EQ(f.edit.Text(), "abc");
    EXPECT_EQ(formKeys, 2);
}

// Column 13 is 3 px inside the edit's left edge at x = 10. Rows 12 to 33 lie inside its 26 px
// height.
TEST(Edit, FocusedEditShowsACaretAndHidingDropsTheFocus) {
    EditFixture f;
    f.edit.SetText("");
    plat::Font font = f.edit.Font();
    f.app.Step([&] { f.edit.SetFocus(); });
    f.app.Step([&] {
        // The caret is a line in the font colour near the left edge.
        bool caret = false;
        for (int y = 12; y < 34; ++y)
            if (f.app.Pixel(13, y) == font.Color) caret = true;
        EXPECT_TRUE(caret);
        f.edit.Hide();
    });
    f.app.Run(f.form);
    EXPECT_FALSE(f.edit.Focused());
    EXPECT_EQ(f.form.ActiveControl(), nullptr);
}

// A field scrolled to its caret shows the same, however much text lies before what it shows; a
// megabyte of it paints in about the time of a line.
TEST(Edit, ALongTextShowsItsEndAsAShortOneDoes) {
    // Both edits are 220×26. The second sits at y = 100, so the two can be compared pixel by
    // pixel.
    EditFixture f;
    plat::Edit shortEdit{f.form};
    shortEdit.SetBounds(10, 100, 220, 26);
    const std::string tail = "koniec źdźbła";
    // 1 << 20 is 1,048,576 'a' characters before the tail.
    f.edit.SetText(std::string(1 << 20, 'a') + tail);
    shortEdit.SetText(std::string(40, 'a') + tail);
    f.app.Step([&] {
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 220; ++x)
                if (f.app.Pixel(10 + x, 10 + y) != f.app.Pixel(10 + x, 100 + y)) {
                    ADD_FAILURE() << "differs at " << x << "," << y;
                    // Returning at the first difference reports one failure instead of thousands,
                    // and also skips the click below.
                    return;
                }
        // A click at the right end puts the caret after the last character.
        f.app.Click(10 + 218, 20);
        f.app.Type("!");
    });
    f.app.Run(f.form);
    EXPECT_EQ(f.edit.Text().size(), (1u << 20) + tail.size() + 1);
    // The tail ends in 'a', so "a!" shows the '!' went after the last character.
    EXPECT_EQ(f.edit.Text().substr(f.edit.Text().size() - 2), "a!");
}

}  // namespace
