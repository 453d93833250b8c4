// Tiny pictures for the bitmap-drawn controls, written into a pack of their own, and a bench: a
// headless application with one form, a clean background and a work buffer, on which one push
// button of a chosen kind (C, P or W) lives.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "gfx/controls/CPrzyciskC.h"
#include "gfx/controls/CPrzyciskP.h"
#include "gfx/controls/CPrzyciskW.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

// Readable states in test failures (found by argument-dependent lookup).
inline void PrintTo(ButtonState state, std::ostream* os) {
    *os << (state == ButtonState::Normal ? "Normal" : state == ButtonState::Highlighted ? "Highlighted" : "Pressed");
}

namespace controlstest {

constexpr plat::Colour kBack = plat::MakeColour(40, 60, 200);
constexpr plat::Colour kNormal = plat::MakeColour(0, 160, 0);
constexpr plat::Colour kHighlighted = plat::MakeColour(255, 220, 0);
constexpr plat::Colour kPressed = plat::MakeColour(200, 0, 0);
constexpr plat::Colour kSentinel = plat::MakeColour(255, 0, 255);
constexpr plat::Colour kOn = plat::MakeColour(250, 130, 0);
constexpr plat::Colour kOff = plat::MakeColour(128, 128, 128);
constexpr plat::Colour kThumb = plat::MakeColour(120, 0, 160);
constexpr plat::Colour kCaption = plat::MakeColour(0, 128, 128);

// Button pictures "btn_*" are 20 x 12 with a shape inset by 2 pixels: (2, 2) is inside the shape,
// (0, 0) outside. "chk_A"/"chk_D" are 16 x 16 solid, "scroll_D"/"scroll_M" 10 x 8 with the same
// inset, "cap" a solid 30 x 10 caption.
constexpr int kButtonWidth = 20;
constexpr int kButtonHeight = 12;
constexpr int kInsideX = 10;
constexpr int kInsideY = 6;

plat::Colour ColourOf(ButtonState state);

// Makes the tiny pack the process's picture pack while it lives.
class TinyPack {
public:
    TinyPack();
    ~TinyPack();

private:
    testsupport::TempDir dir_;
};

enum class Kind { C, P, W };
const char* NameOf(Kind kind);

// Everything a button needs, on a 200 x 150 screen. The button is at (kX, kY).
struct ButtonBench {
    static constexpr int kX = 50;
    static constexpr int kY = 40;

    explicit ButtonBench(Kind kind, const std::string& baseName = "btn");

    // The image control: C's own control, or the P/W button itself.
    plat::Image& Control();
    ButtonState State() const;
    plat::Colour OnForm(int x, int y) const { return form.Surface().Pixel(x, y); }
    plat::Colour InWork(int x, int y) const { return work.Pixel(x, y); }
    // Fills the button's place on the form (and in the work buffer) with the sentinel colour,
    // so that a test sees whether something was drawn there.
    void MarkButtonPlace();

    Kind kind;
    TinyPack pack;
    testsupport::HeadlessApp app{200, 150};
    plat::Form form;
    plat::Bitmap background{200, 150};
    plat::Bitmap work{200, 150};
    plat::Action action;
    int clicks = 0;
    bool drawNormalOnPaint = true;
    std::unique_ptr<CPrzyciskC> c;
    std::unique_ptr<CPrzyciskP> p;
    std::unique_ptr<CPrzyciskW> w;
};

}  // namespace controlstest
