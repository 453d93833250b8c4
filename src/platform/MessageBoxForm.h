// The message box the platform draws itself: a small framed form with a caption bar, an icon,
// the word-wrapped text and an OK button, centred on the screen and shown modally.
#pragma once

#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"

namespace plat {

// A plain push button with a caption, drawn raised and pressed.
class PushButton : public Control {
public:
    PushButton(Form& owner, std::string caption);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

protected:
    void Paint(Canvas& canvas) override;

public:
    void WndProc(Message& message) override;

private:
    std::string caption_;
    bool pressed_ = false;
};

class MessageBoxForm : public Form {
public:
    MessageBoxForm(const std::string& text, const std::string& caption, MessageBoxIcon icon);

    static constexpr int kCaptionHeight = 24;
    Rect ButtonRect() const { return ok_->BoundsRect(); }

private:
    void PaintBox();
    void DrawIcon(Canvas& canvas, int x, int y);

    std::string text_;
    MessageBoxIcon icon_;
    std::unique_ptr<PushButton> ok_;
    Font textFont_;
    Font captionFont_;
    Rect textRect_;
};

}  // namespace plat
