// The thumb of a scroll bar: an image control drawn from a normal picture through a mask, on a
// private surface over the form's clean background, like a P push button. It does not follow the
// mouse; its scroll bar moves it.
#pragma once

#include <memory>
#include <string>

#include "gfx/controls/ButtonPictures.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Message.h"

class CScrollBut : public plat::Image {
public:
    // Pictures base + "_D" and base + "_M", decoded at the first draw; the control takes the size
    // of the mask. Canvases and action are borrowed (action null: no click handler). A failure is
    // passed on unchanged.
    CScrollBut(plat::Form& owner, const std::string& baseName, plat::Canvas& screen,
               plat::Canvas& background, int x, int y, plat::Action* action = nullptr);
    ~CScrollBut() override;

    // A negative coordinate keeps the old one.
    void SetPosition(int x, int y);

    bool Dragging() const { return dragging_; }
    bool Ready() const { return ready_; }

    void WndProc(plat::Message& message) override;

protected:
    void BoundsChanged() override;

private:
    void Redraw();
    void EraseFromScreen();

    ButtonPictures pictures_;
    plat::Canvas& screen_;
    plat::Canvas& background_;
    std::unique_ptr<plat::Bitmap> surface_;
    plat::Rect boundsRect_;
    plat::Rect localRect_;
    bool dragging_ = false;
    bool ready_ = false;
};
