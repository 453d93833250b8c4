/*
 * Builds the child line from a push button with a transparent label beside it. ShowChild rewrites
 * both captions and places the label after the button. A click goes through the mayPick gate and
 * then to the picker that SetPicker sets later.
 */
#include "menu/ChildLine.h"

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/MessageBoxForm.h"

namespace {

constexpr int kButtonWidth = 130;
constexpr int kButtonHeight = 28;

plat::Font ChildFont(bool small) {
    plat::Font font;
    font.Name = "Arial Black";
    font.Height = small ? 15 : 18;
    return font;
}

}  // namespace

ChildLine::ChildLine(plat::Form& form, plat::Point place, bool smallSet, std::function<bool()> mayPick)
    : form_(form), x_(place.X), y_(place.Y), mayPick_(std::move(mayPick)) {
    label_ = std::make_unique<plat::Label>(form);
    label_->SetTransparent(true);
    label_->SetFont(ChildFont(smallSet));
    button_ = std::make_unique<plat::PushButton>(form, "Dodaj dziecko");
    button_->SetBounds(x_, y_, kButtonWidth, kButtonHeight);
    button_->OnClick = [this] {
        // A click does nothing until SetPicker has been called; an empty mayPick lets every click
        // through.
        if (picker_ && (!mayPick_ || mayPick_())) picker_();
    };
    // Starts with the no-child captions, so the label has text and a place from the beginning.
    ShowChild({});
}

ChildLine::~ChildLine() = default;

void ChildLine::ShowChild(const std::string& name) {
    button_->SetCaption(name.empty() ? "Dodaj dziecko" : "Zmień dziecko");
    label_->SetCaption(name.empty() ? "Kto ćwiczy? Dodaj dziecko, aby zapisywać jego wyniki osobno." : "Ćwiczy: " + name);
    // The label sits 12 pixels right of the button and is centred on its 28-pixel height using its
    // current height; for example, a 20-pixel label sits 4 pixels below the button's top.
    label_->SetBounds(x_ + button_->Width() + 12, y_ + (kButtonHeight - label_->Height()) / 2, label_->Width(),
                      label_->Height());
    form_.Invalidate();
}

void ChildLine::SetEnabled(bool enabled) { button_->SetEnabled(enabled); }
