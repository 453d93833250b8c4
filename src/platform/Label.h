// A line (or word-wrapped block) of text in a platform font. An auto-sized label fits its text;
// a right-aligned auto-sized one keeps its right edge as the text grows, a centred one its centre.
#pragma once

#include <string>

#include "platform/Control.h"

namespace plat {

enum class Alignment { Left, Right, Center };

class Label : public Control {
public:
    explicit Label(Form& owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& utf8);

    const plat::Font& Font() const { return font_; }
    void SetFont(const plat::Font& font);

    plat::Alignment Alignment() const { return alignment_; }
    void SetAlignment(plat::Alignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    // A transparent label draws only its text; otherwise it fills its box with Color first.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    Colour Color() const { return color_; }
    void SetColor(Colour colour);

protected:
    void Paint(Canvas& canvas) override;

private:
    void AdjustSize();

    std::string caption_;
    plat::Font font_;
    plat::Alignment alignment_ = plat::Alignment::Left;
    bool autoSize_ = true;
    bool transparent_ = false;
    bool wordWrap_ = false;
    Colour color_ = 0xF0F0F0;
};

}  // namespace plat
