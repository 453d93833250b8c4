/*
 * Builds and paints the platform's own message box and the push button it uses. The constructor
 * measures the wrapped text with the shared text renderer, sizes and centres the form, places the
 * OK button and installs the paint, key and mouse handlers. PaintBox then draws the face, caption
 * bar, frame, caption, icon and text each time the form paints. The button sets its pressed look
 * from mouse messages before passing them on to the default control handling. The two helpers draw
 * the icon shapes as stacks of one-pixel-high filled rows.
 */
#include "platform/MessageBoxForm.h"

#include <algorithm>
#include <cmath>

#include "platform/Keys.h"
#include "platform/TextRenderer.h"

namespace plat {

namespace {

constexpr Colour kFace = MakeColour(240, 240, 240);
constexpr Colour kFrame = MakeColour(100, 100, 100);
constexpr Colour kCaptionBar = MakeColour(0, 84, 166);
constexpr int kMargin = 16;
constexpr int kIconSize = 32;
constexpr int kMaxTextWidth = 420;

void FillCircle(Canvas& c, int cx, int cy, int radius, Colour colour) {
    c.BrushColour = colour;
    // One row per dy from -radius to radius-1, each sampled at its vertical centre. Radius 16
    // gives 32 rows. The top row has t = -15.5/16, so its half width is round(16 * sqrt(0.0615)) =
    // 4, a span of 8 pixels.
    for (int dy = -radius; dy < radius; ++dy) {
        const double t = (dy + 0.5) / radius;
        const int half = static_cast<int>(std::lround(radius * std::sqrt(std::max(0.0, 1.0 - t * t))));
        c.FillRect(Rect{cx - half, cy + dy, cx + half, cy + dy + 1});
    }
}

void FillTriangle(Canvas& c, int x, int y, int size, Colour colour) {
    c.BrushColour = colour;
    for (int row = 0; row < size; ++row) {
        // Widens from one pixel at row 0 to size pixels at the last row. For size 31, half =
        // row*15/30, so row 30 spans x to x+30. The max with 1 keeps size 1 from dividing by zero.
        const int half = row * (size / 2) / std::max(1, size - 1);
        c.FillRect(Rect{x + size / 2 - half, y + row, x + size / 2 + half + 1, y + row + 1});
    }
}

}  // namespace

PushButton::PushButton(Form& owner, std::string caption) : Control(owner), caption_(std::move(caption)) {}

void PushButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Invalidate();
}

void PushButton::WndProc(Message& m) {
    // The second press of a double click also looks pressed. CancelMode clears the look when
    // capture is lost mid-press, so the button never stays drawn down.
    if (m.Type == MessageType::LButtonDown || m.Type == MessageType::LButtonDblClk) {
        pressed_ = true;
        Invalidate();
    } else if (m.Type == MessageType::LButtonUp || m.Type == MessageType::CancelMode) {
        pressed_ = false;
        Invalidate();
    }
    // Every message still reaches the default control handling; the button only adds its look.
    Control::WndProc(m);
}

void PushButton::Paint(Canvas& c) {
    const Rect r = ClientRect();
    c.Brush = BrushStyle::Solid;
    c.BrushPattern = nullptr;
    c.BrushColour = MakeColour(225, 225, 225);
    c.FillRect(r);
    // While pressed, the frame turns the caption-bar blue and the caption shifts one pixel right
    // and down.
    c.FrameRect(r, pressed_ ? MakeColour(0, 84, 166) : MakeColour(173, 173, 173));
    Font f;
    f.Name = "Tahoma";
    f.Height = 13;
    if (!Enabled()) f.Color = MakeColour(150, 150, 150);
    TextRenderer& tr = TextRenderer::Instance();
    const Size s = tr.Extent(f, caption_);
    const int shift = pressed_ ? 1 : 0;
    // The caption is centred from its measured extent; in an 80-pixel-wide button, a 20-pixel-wide
    // caption starts at x 30.
    tr.Draw(c, (r.Width() - s.Width) / 2 + shift, (r.Height() - s.Height) / 2 + shift, f, caption_);
}

MessageBoxForm::MessageBoxForm(const std::string& text, const std::string& caption, MessageBoxIcon icon)
    : text_(text), icon_(icon) {
    SetCaption(caption);
    SetColor(kFace);
    textFont_.Name = "Tahoma";
    textFont_.Height = 13;
    captionFont_ = textFont_;
    captionFont_.Bold = true;
    captionFont_.Color = kWhite;

    TextRenderer& tr = TextRenderer::Instance();
    int textWidth = 0;
    const auto lines = WrapText(textFont_, text_, kMaxTextWidth);
    for (const auto& line : lines) textWidth = std::max(textWidth, tr.Extent(textFont_, line).Width);
    // The text height assumes each wrapped line takes one renderer line height.
    const int textHeight = static_cast<int>(lines.size()) * tr.LineHeight(textFont_);
    // The body is at least as tall as the icon, and shorter text is centred in it through
    // textRect_'s top. One 16-pixel line in a 32-pixel body starts 8 pixels down.
    const int bodyHeight = std::max(kIconSize, textHeight);
    // The width is the largest of three: the icon row (three margins, icon, widest line, 8), the
    // bold caption with its margins, and 220. A widest line of 300 gives 48+32+300+8 = 388.
    const int width = std::max({kMargin * 3 + kIconSize + textWidth + 8, tr.Extent(captionFont_, caption).Width + 2 * kMargin, 220});
    const int buttonTop = kCaptionHeight + kMargin + bodyHeight + kMargin;
    // With a 32-pixel body, buttonTop is 24+16+32+16 = 88 and the form is 88+26+16 = 130 high.
    const int height = buttonTop + 26 + kMargin;
    textRect_ = Rect::FromSize(kMargin * 2 + kIconSize, kCaptionHeight + kMargin + (bodyHeight - textHeight) / 2, textWidth + 8, textHeight);
    SetBounds(0, 0, width, height);
    CenterOnScreen();

    ok_ = std::make_unique<PushButton>(*this, "OK");
    ok_->SetBounds((width - 80) / 2, buttonTop, 80, 26);
    // The button, Enter, Escape and space all end the modal loop with the same idOk result.
    ok_->OnClick = [this] { SetModalResult(idOk); };
    OnPaint = [this] { PaintBox(); };
    OnKeyPress = [this](char32_t& key) {
        if (key == plat::kCharReturn || key == plat::kCharEscape || key == ' ') SetModalResult(idOk);
    };
    // The caption bar moves the box, as a window's title bar does.
    OnMouseDown = [this](MouseButton button, ShiftState, int, int y) {
        // Only a left press within the top kCaptionHeight (24) pixels starts the drag.
        if (button == MouseButton::Left && y < kCaptionHeight) BeginDrag();
    };
}

void MessageBoxForm::PaintBox() {
    Canvas& c = GetCanvas();
    c.Brush = BrushStyle::Solid;
    c.BrushPattern = nullptr;
    c.BrushColour = kFace;
    // The face is filled first, then the caption bar; the frame comes last, so its top line lies
    // over the bar.
    c.FillRect(ClientRect());
    c.BrushColour = kCaptionBar;
    c.FillRect(Rect{0, 0, Width(), kCaptionHeight});
    c.FrameRect(ClientRect(), kFrame);
    TextRenderer& tr = TextRenderer::Instance();
    // The caption starts 8 pixels in and is centred vertically in the 24-pixel bar.
    tr.Draw(c, 8, (kCaptionHeight - tr.LineHeight(captionFont_)) / 2, captionFont_, Caption());
    DrawIcon(c, kMargin, kCaptionHeight + kMargin);
    c.TextFont = textFont_;
    // The clear brush keeps the wrapped text from filling its background. The solid brush is put
    // back afterwards.
    c.Brush = BrushStyle::Clear;
    c.TextRectWrapped(textRect_, text_, 0);
    c.Brush = BrushStyle::Solid;
}

void MessageBoxForm::DrawIcon(Canvas& c, int x, int y) {
    Font mark;
    mark.Name = "Tahoma";
    mark.Height = 22;
    mark.Bold = true;
    // A pointer to the literal, not a string assigned in each case: GCC 12's Release build warns
    // falsely (-Wrestrict) on such assignments.
    const char* symbol = "";
    switch (icon_) {
        case MessageBoxIcon::Information:
            // The circle centred at x+16, y+16 with radius 16 exactly covers the 32-pixel icon
            // square.
            FillCircle(c, x + 16, y + 16, 16, MakeColour(0, 102, 204));
            symbol = "i";
            mark.Color = kWhite;
            break;
        case MessageBoxIcon::Warning:
            // The triangle is 31 pixels wide and starts one row lower than the circles.
            FillTriangle(c, x, y + 1, 31, MakeColour(255, 196, 0));
            symbol = "!";
            mark.Color = kBlack;
            break;
        case MessageBoxIcon::Error:
            FillCircle(c, x + 16, y + 16, 16, MakeColour(204, 0, 0));
            symbol = "×";
            mark.Color = kWhite;
            break;
    }
    TextRenderer& tr = TextRenderer::Instance();
    const std::string text = symbol;
    const Size s = tr.Extent(mark, text);
    // The mark is centred in the 32-pixel square from its measured extent, then moved 2 pixels
    // down.
    tr.Draw(c, x + (kIconSize - s.Width) / 2, y + (kIconSize - s.Height) / 2 + 2, mark, text);
}

}  // namespace plat
