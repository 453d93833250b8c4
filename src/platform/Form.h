// A top-level window of the program. All forms share one screen; each keeps its own surface,
// and the screen is composed from the visible forms in stacking order, so a lower form can
// never draw over a form above it. Hiding, closing or moving a form invalidates what lay
// beneath, so the forms there receive Paint. Forms are borderless: the client area is the form.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Keys.h"
#include "platform/MessageReceiver.h"

namespace plat {

class Application;
class Control;

// Modal results as the framework numbers them.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

// What OnClose may decide: keep the form open, or hide it (the default).
enum class CloseAction { None, Hide };

class Form : public MessageReceiver {
public:
    Form();
    ~Form() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& utf8) { caption_ = utf8; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    Rect BoundsRect() const { return bounds_; }
    Rect ClientRect() const { return Rect{0, 0, Width(), Height()}; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void SetClientWidth(int width) { SetWidth(width); }
    void SetClientHeight(int height) { SetHeight(height); }
    // Places the form in the middle of the screen.
    void CenterOnScreen();
    // Places the form in the middle of the main form (on the screen when it is the main form).
    void CenterOverMainForm();

    // An opaque form's paint covers every pixel of it, so its first surface is not filled
    // before the first paint (a screen-sized fill is a visible part of start-up).
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    // A form shown now and then (a game) gives its surface's pixels back while it is hidden; they
    // are made again, and painted whole, at its next show (OnFirstShow is not raised again).
    void SetReleasePixelsWhenHidden(bool release) { releaseWhenHidden_ = release; }
    // For an opaque form whose first paint would only copy in one picture of its own size: the
    // form takes that picture's pixels over as its first surface instead (the picture is left
    // empty). A picture of another size or format is left alone and the form paints as usual.
    void HandOverFirstSurface(Bitmap& picture);

    // Background colour used when the erase-background message is not swallowed.
    Colour Color() const { return color_; }
    void SetColor(Colour colour);

    // The window canvas: (0, 0) is the form's top-left corner; drawing is clipped to the form,
    // its shape and, during a paint, to the part being painted.
    Canvas& GetCanvas() { return *canvas_; }
    // What the form has drawn so far (its own surface). It has no pixels (0 x 0) until the form
    // is first shown, and drawing before that is lost: a shown form is painted whole anyway.
    const Bitmap& Surface() const { return *surface_; }

    // A window shape in form coordinates (Region::RoundRect for rounded windows); outside it the
    // form neither draws nor receives the mouse.
    void SetShape(const Region& shape);
    void ClearShape();
    const Region* Shape() const { return shape_ ? &*shape_ : nullptr; }
    bool HitTest(int formX, int formY) const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible ? Show() : Hide(); }
    // Shows the form on top of the others and activates it (OnShow runs first).
    void Show();
    void Hide();
    // Runs OnCloseQuery and OnClose; a modal form ends its modal loop with mrCancel unless a
    // result was set; closing the main form ends Application::Run.
    void Close();
    // Shows the form and runs a nested message loop until the modal result is non-zero;
    // the forms below receive no input meanwhile; timers and the idle handler still run.
    int ShowModal();
    bool IsModal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    void BringToFront();
    // The form that receives the keyboard (the topmost visible form).
    bool Active() const;

    void Invalidate();
    void InvalidateRect(const Rect& formRect);
    // Paints the invalid part now.
    void Update();
    void Repaint() {
        Invalidate();
        Update();
    }

    // Called from a mouse-down handler: the window follows the pointer until the left button is
    // released, as when a caption is dragged. The button's release is consumed by the drag.
    void BeginDrag();

    // Keyboard focus among the form's controls (null: the form itself).
    Control* ActiveControl() const { return activeControl_; }
    void SetActiveControl(Control* control);
    // When set, the form sees key events before the focused control.
    bool KeyPreview = false;

    const std::vector<Control*>& Controls() const { return controls_; }

    Point ScreenToClient(Point p) const { return Point{p.X - Left(), p.Y - Top()}; }
    Point ClientToScreen(Point p) const { return Point{p.X + Left(), p.Y + Top()}; }

    // Events, raised only when set. Mouse positions are in form coordinates.
    std::function<void()> OnPaint;
    // Runs before the default erase (a fill with Color); set handled to swallow it.
    std::function<void(Canvas&, bool& handled)> OnEraseBackground;
    // Raised once, at the first Show, before OnShow: what a form needs only on the screen (its
    // backgrounds, its work buffers) is made here rather than at start-up.
    std::function<void()> OnFirstShow;
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(CloseAction&)> OnClose;
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;
    std::function<void()> OnResize;
    // Whether a point of the client area lies on the form's stop control: a press there while a
    // handler waits is kept for afterwards, where other presses are dropped.
    std::function<bool(Point clientPoint)> StopControlAt;
    // Makes a control of this form the one StopControlAt names, while it shows.
    void MarkStopControl(const Control& control);
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(char32_t& key)> OnKeyPress;  // set key to 0 to consume it
    std::function<void(int& key, ShiftState)> OnKeyDown;
    std::function<void(int& key, ShiftState)> OnKeyUp;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseUp;
    std::function<void(ShiftState, int x, int y)> OnMouseMove;
    // OnMouseWheel first; when it leaves handled false, OnMouseWheelUp/Down (by the sign).
    std::function<void(ShiftState, int wheelDelta, Point mouse, bool& handled)> OnMouseWheel;
    std::function<void(ShiftState, Point mouse, bool& handled)> OnMouseWheelUp;
    std::function<void(ShiftState, Point mouse, bool& handled)> OnMouseWheelDown;

    void WndProc(Message& message) override;

private:
    friend class Control;
    friend class Application;
    friend class WindowManager;
    friend class InputRouter;

    void AddControl(Control& control);
    void RemoveControl(Control& control);
    void RaiseControl(Control& control, bool toFront);
    // Erase, OnPaint, then every visible control in the invalid rectangle, in stacking order.
    void PaintNow();
    void SetPaintClip(const std::optional<Rect>& clip);
    void ResizeSurface();
    void MakeSurface();
    void ReleaseSurface();
    void PaintControls(const Rect& formRect);
    void DoMouseButton(Message& message);

    std::string caption_;
    Rect bounds_;
    Colour color_ = 0xF0F0F0;
    std::unique_ptr<Bitmap> surface_;
    bool surfaceMade_ = false;
    bool opaque_ = false;
    bool releaseWhenHidden_ = false;
    bool pixelsReleased_ = false;
    std::unique_ptr<Bitmap> firstSurface_;
    std::unique_ptr<Canvas> canvas_;
    std::optional<Region> shape_;
    std::optional<Rect> paintClip_;
    Rect invalid_;  // empty when nothing waits for paint
    bool visible_ = false;
    bool modal_ = false;
    int modalResult_ = mrNone;
    bool painting_ = false;
    std::vector<Control*> controls_;
    Control* activeControl_ = nullptr;
    bool clicked_ = false;
    Application* app_ = nullptr;  // the application the form registered with
};

}  // namespace plat
