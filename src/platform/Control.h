// Base of the controls a form shows (picture, paint box, label, edit). A control lives on one
// form, in form coordinates; its owner (a form or a button object) keeps it in a unique_ptr, it
// registers with the form on construction and unregisters on destruction. The form never
// deletes it, and a control must not outlive its form.
#pragma once

#include <functional>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Keys.h"
#include "platform/MessageReceiver.h"

namespace plat {

class Application;
class Form;

class Control : public MessageReceiver {
public:
    explicit Control(Form& owner);
    ~Control() override;

    Form& OwnerForm() const { return *form_; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    Rect BoundsRect() const { return bounds_; }
    Rect ClientRect() const { return Rect{0, 0, Width(), Height()}; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    bool Visible() const { return visible_; }
    // Sends VisibleChanged through WindowProc and invalidates the control's area.
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and its form is visible too.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    plat::Cursor Cursor() const { return cursor_; }
    void SetCursor(plat::Cursor cursor);

    int Tag = 0;

    // Puts the control above (or below) the other controls of its form.
    void BringToFront();
    void SendToBack();

    // Marks the control's area of the form for the next paint.
    void Invalidate();
    // Invalidates and paints at once.
    void Repaint();

    // The form's canvas moved to this control: (0, 0) is the control's top-left corner, clipped
    // to the control (and, during a paint, to the part being painted).
    Canvas& GetCanvas();

    Point ClientToForm(Point p) const { return Point{p.X + Left(), p.Y + Top()}; }
    Point FormToClient(Point p) const { return Point{p.X - Left(), p.Y - Top()}; }

    // Keyboard focus: only controls that accept it (edits) take it.
    virtual bool CanFocus() const { return false; }
    bool Focused() const;
    void SetFocus();

    // Events, raised only when set. Mouse positions are in control coordinates.
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseDown;
    std::function<void(MouseButton, ShiftState, int x, int y)> OnMouseUp;
    std::function<void(ShiftState, int x, int y)> OnMouseMove;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

    // Default handling: Paint draws the control; LButtonDown marks the press "clicked" and
    // captures the mouse; LButtonUp releases it and fires OnClick when the press was a plain
    // LButtonDown and the pointer is inside; LButtonDblClk fires OnDblClick.
    void WndProc(Message& message) override;

protected:
    // Draws the control on its canvas (already clipped to the part being painted).
    virtual void Paint(Canvas& canvas);
    virtual void BoundsChanged() {}
    virtual void KeyDown(int& key, ShiftState shift);
    virtual void KeyPress(char32_t& key);
    virtual void FocusChanged(bool focused);

private:
    friend class Form;
    friend class InputRouter;
    void Detach() { form_ = nullptr; }
    void PaintWith(Canvas& formCanvas, const Rect& formClip);
    Application* App() const;

    Form* form_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    bool clicked_ = false;
    plat::Cursor cursor_ = plat::Cursor::Default;
    std::unique_ptr<Canvas> canvas_;
    bool painting_ = false;
};

}  // namespace plat
