#include "platform/Label.h"

#include <algorithm>

#include "platform/CanvasStateSaver.h"
#include "platform/TextRenderer.h"

namespace plat {

// Nothing to measure yet: an empty caption is 0 pixels wide and draws nothing, and measuring it
// would open the default font for labels that may never get any text.
Label::Label(Form& owner) : Control(owner) {}

void Label::SetCaption(const std::string& utf8) {
    if (utf8 == caption_) return;
    caption_ = utf8;
    AdjustSize();
    Invalidate();
}

void Label::SetFont(const plat::Font& font) {
    font_ = font;
    AdjustSize();
    Invalidate();
}

void Label::SetAlignment(plat::Alignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Label::SetAutoSize(bool value) {
    autoSize_ = value;
    AdjustSize();
}

void Label::SetTransparent(bool value) {
    transparent_ = value;
    Invalidate();
}

void Label::SetWordWrap(bool value) {
    wordWrap_ = value;
    AdjustSize();
    Invalidate();
}

void Label::SetColor(Colour colour) {
    color_ = colour;
    Invalidate();
}

void Label::AdjustSize() {
    if (!autoSize_) return;
    TextRenderer& r = TextRenderer::Instance();
    if (wordWrap_ && Width() > 0) {
        const int lines = static_cast<int>(WrapText(font_, caption_, Width()).size());
        SetBounds(Left(), Top(), Width(), lines * r.LineHeight(font_));
        return;
    }
    const Size s = r.Extent(font_, caption_);
    // A right-aligned label grows to the left, so its right edge stays put.
    const int left = alignment_ == plat::Alignment::Right ? Left() + Width() - s.Width : Left();
    SetBounds(left, Top(), s.Width, s.Height);
}

void Label::Paint(Canvas& canvas) {
    const CanvasStateSaver keep(canvas);
    if (!transparent_) {
        canvas.BrushColour = color_;
        canvas.Brush = BrushStyle::Solid;
        canvas.BrushPattern = nullptr;
        canvas.FillRect(ClientRect());
    }
    canvas.TextFont = font_;
    canvas.Brush = BrushStyle::Clear;
    const int align = alignment_ == plat::Alignment::Left ? 0 : alignment_ == plat::Alignment::Right ? 1 : 2;
    if (wordWrap_) {
        canvas.TextRectWrapped(ClientRect(), caption_, align);
    } else {
        TextRenderer& r = TextRenderer::Instance();
        const int w = r.Extent(font_, caption_).Width;
        const int x = align == 0 ? 0 : align == 1 ? Width() - w : (Width() - w) / 2;
        r.Draw(canvas, x, 0, font_, caption_);
    }
}

}  // namespace plat
