// A single-line text field: UTF-8 text, a caret, keyboard focus on click, typing, Backspace,
// Delete, arrows, Home and End; MaxLength counts characters (0 = no limit).
#pragma once

#include <functional>
#include <string>

#include "platform/Control.h"

namespace plat {

class Edit : public Control {
public:
    explicit Edit(Form& owner);

    const std::string& Text() const { return text_; }
    // Replaces the text (cut to MaxLength), puts the caret at the end, raises OnChange on a change.
    void SetText(const std::string& utf8);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int characters);
    // Caret position in characters.
    int CaretPos() const { return caret_; }
    void SetCaretPos(int characters);

    const plat::Font& Font() const { return font_; }
    void SetFont(const plat::Font& font);
    Colour Color() const { return color_; }
    void SetColor(Colour colour);
    bool BorderVisible() const { return border_; }
    void SetBorderVisible(bool value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);

    std::function<void()> OnChange;

    bool CanFocus() const override { return Enabled() && Visible(); }
    void WndProc(Message& message) override;

protected:
    void Paint(Canvas& canvas) override;
    void KeyDown(int& key, ShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void FocusChanged(bool focused) override;

private:
    int Length() const;
    void Changed();
    void KeepCaretInView(int room);
    int LastShown(int room) const;

    std::string text_;
    int maxLength_ = 0;
    int caret_ = 0;
    int scroll_ = 0;  // first shown character, so the caret stays in view
    plat::Font font_;
    Colour color_ = kWhite;
    bool border_ = true;
    bool readOnly_ = false;
};

}  // namespace plat
