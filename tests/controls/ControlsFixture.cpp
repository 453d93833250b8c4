/*
 * Builds the picture pack and the bench declared in the header. TinyPack writes solid pictures and
 * pictures with an inset shape under the names the controls ask for, saves them to a pack in its
 * temporary directory and makes that pack the process's. Its destructor points the process back at
 * "resource.pak". ButtonBench creates one button of the given kind over the form, a work buffer
 * and a background, and counts the action's runs in clicks.
 */
#include "ControlsFixture.h"

#include <stdexcept>

#include "gfx/ResourcePack.h"
#include "gfx/ResourcePackWriter.h"

namespace controlstest {

namespace {

// Filled pixel by pixel, so no canvas brush setting is altered.
void Fill(plat::Bitmap& b, plat::Colour c) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, c);
}

// Inside the shape: `inside`; outside: `outside`.
void AddShaped(ResourcePackWriter& pack, const std::string& name, int w, int h, plat::Colour inside,
               plat::Colour outside) {
    plat::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A 2-pixel border lies outside. For 20 x 12, x 2..17 and y 2..9 are inside, so
            // (kInsideX, kInsideY) = (10, 6) is inside and (0, 0) is outside.
            const bool in = x >= 2 && x < w - 2 && y >= 2 && y < h - 2;
            b.SetPixel(x, y, in ? inside : outside);
        }
    pack.Add(name, b);
}

void AddSolid(ResourcePackWriter& pack, const std::string& name, int w, int h, plat::Colour c) {
    plat::Bitmap b(w, h);
    Fill(b, c);
    pack.Add(name, b);
}

}  // namespace

plat::Colour ColourOf(ButtonState state) {
    switch (state) {
        case ButtonState::Highlighted: return kHighlighted;
        case ButtonState::Pressed: return kPressed;
        case ButtonState::Normal: break;
    }
    return kNormal;
}

TinyPack::TinyPack() {
    ResourcePackWriter pack;
    // Each mask is white inside and black outside, and each state picture is its colour inside and
    // white outside. ORing the mask whitens only the shape, and ANDing the picture then colours
    // the shape and leaves the rest unchanged.
    AddShaped(pack, "btn_M", kButtonWidth, kButtonHeight, plat::kWhite, plat::kBlack);
    AddShaped(pack, "btn_D", kButtonWidth, kButtonHeight, kNormal, plat::kWhite);
    AddShaped(pack, "btn_A", kButtonWidth, kButtonHeight, kHighlighted, plat::kWhite);
    AddShaped(pack, "btn_", kButtonWidth, kButtonHeight, kPressed, plat::kWhite);
    AddSolid(pack, "chk_A", 16, 16, kOn);
    AddSolid(pack, "chk_D", 16, 16, kOff);
    AddShaped(pack, "scroll_M", 10, 8, plat::kWhite, plat::kBlack);
    AddShaped(pack, "scroll_D", 10, 8, kThumb, plat::kWhite);
    AddSolid(pack, "cap", 30, 10, kCaption);
    const std::string path = (dir_ / "tiny.pak").string();
    // Throwing stops a test from running against the pack that was set before.
    if (!pack.Save(path)) throw std::runtime_error("cannot write the test pack");
    SetResourcePackPath(path);
}

TinyPack::~TinyPack() { SetResourcePackPath("resource.pak"); }

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::C: return "C";
        case Kind::P: return "P";
        case Kind::W: return "W";
    }
    return "?";
}

ButtonBench::ButtonBench(Kind k, const std::string& baseName) : kind(k) {
    form.SetBounds(0, 0, 200, 150);
    Fill(background, kBack);
    Fill(work, kBack);
    action.OnExecute = [this] { ++clicks; };
    // Marking erase as handled keeps the form from being erased, so only OnPaint writes to it.
    form.OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    // As the games do: compose into the work buffer, then copy it to the form.
    form.OnPaint = [this] {
        // drawNormalOnPaint lets a test stop the W button from being redrawn as Normal on each
        // repaint.
        if (w && drawNormalOnPaint) w->DrawNormal();
        if (c) c->Draw();
        form.GetCanvas().Draw(0, 0, work);
    };
    plat::Canvas& screen = form.GetCanvas();
    // C draws only into the work buffer. P draws onto the screen over the background canvas. Only
    // W gets both the work buffer and the background, the latter by pointer.
    switch (kind) {
        case Kind::C: c = std::make_unique<CPrzyciskC>(form, baseName, work.GetCanvas(), kX, kY, &action); break;
        case Kind::P:
            p = std::make_unique<CPrzyciskP>(form, baseName, screen, background.GetCanvas(), kX, kY, &action);
            break;
        case Kind::W:
            w = std::make_unique<CPrzyciskW>(form, baseName, screen, work.GetCanvas(), &background.GetCanvas(), kX,
                                             kY, &action);
            break;
    }
}

plat::Image& ButtonBench::Control() {
    // Exactly one of c, p and w is set, chosen by kind. For C the image control is its inner
    // image, while P and W are image controls themselves.
    if (c) return c->GetImage();
    if (p) return *p;
    return *w;
}

ButtonState ButtonBench::State() const {
    if (c) return c->State();
    if (p) return p->State();
    return w->State();
}

void ButtonBench::MarkButtonPlace() {
    const plat::Rect r = plat::Rect::FromSize(kX, kY, kButtonWidth, kButtonHeight);
    // Both targets get the sentinel, because OnPaint copies the work buffer over the form and
    // would otherwise hide a mark made only on the form.
    for (plat::Canvas* canvas : {&form.GetCanvas(), &work.GetCanvas()}) {
        canvas->BrushColour = kSentinel;
        canvas->Brush = plat::BrushStyle::Solid;
        canvas->FillRect(r);
    }
}

}  // namespace controlstest
