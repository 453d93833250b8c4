/*
 * Implements the top-level form: its bounds, its lazily made surface and canvas, showing, closing,
 * the modal loop, the paint cycle and the dispatch of window messages to events. The constructor
 * registers with the current Application's window manager; the destructor detaches controls and
 * unregisters. Invalidations gather into one union rectangle. PaintNow clips the canvas to that
 * rectangle, then sends EraseBackground and Paint through Perform, so WndProc fills with Color,
 * raises OnPaint and paints the controls. Handlers may destroy the form, so steps after an event
 * check a Life() token before touching members.
 */
#include "platform/Form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/CanvasStateSaver.h"
#include "platform/Control.h"
#include "platform/InputRouter.h"
#include "platform/MouseButtons.h"
#include "platform/WindowManager.h"

namespace plat {

namespace {

// Empty rectangles do not widen the union: {0,0,0,0} with {5,5,10,10} gives {5,5,10,10}, not
// {0,0,10,10}.
Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom)};
}

}  // namespace

// Throws std::logic_error when no Application is current, because the form must register with that
// application's window manager.
Form::Form() {
    Application* app = Application::Current();
    if (!app) throw std::logic_error("a form needs an application");
    app_ = app;
    bounds_ = Rect{0, 0, 320, 240};
    // The pixels come with the first show: most forms of a run are never shown.
    surface_ = std::make_unique<Bitmap>(0, 0, PixelFormat::Bgr24);
    canvas_ = std::make_unique<Canvas>(*surface_, Point{}, ClientRect(), nullptr);
    app_->Windows().Register(*this);
}

Form::~Form() {
    // Controls are detached even when app_ is null. The rest undoes the constructor's registration
    // and clears the main form pointer if it was this form.
    for (Control* c : controls_) c->Detach();
    if (!app_) return;
    app_->Input().Forget(*this);
    app_->Windows().Unregister(*this);
    if (app_->mainForm_ == this) app_->mainForm_ = nullptr;
}

// Negative sizes clamp to 0. A move alone, e.g. from 10,10 to 20,10 at the same 100 x 50, keeps
// the surface and raises no OnResize.
void Form::SetBounds(int left, int top, int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    const Rect old = bounds_;
    const Rect next = Rect::FromSize(left, top, width, height);
    if (next == old) return;
    bounds_ = next;
    const bool resized = old.Width() != width || old.Height() != height;
    if (resized) ResizeSurface();
    // Both the old and the new screen areas are damaged, and the old area is invalidated beneath,
    // so the forms there repaint the part that was uncovered.
    if (visible_ && app_) {
        app_->Windows().Damage(old);
        app_->Windows().Damage(bounds_);
        app_->Windows().InvalidateBeneath(this, old);
        if (resized) Invalidate();
    }
    if (resized) RaiseEvent(OnResize);
}

void Form::ResizeSurface() {
    // Only a surface that has pixels is resized, with its brush set to the form colour first.
    // Before the first show or while released, only the canvas clip follows the new size.
    if (surfaceMade_ && !pixelsReleased_) {
        surface_->GetCanvas().BrushColour = color_;
        surface_->SetSize(Width(), Height());
    }
    SetPaintClip(paintClip_);
}

void Form::HandOverFirstSurface(Bitmap& picture) {
    // Acts only before the first surface is made, for an opaque form, and for a picture of exactly
    // the same size and format; otherwise the picture keeps its pixels.
    if (surfaceMade_ || !opaque_ || picture.Width() != Width() || picture.Height() != Height() ||
        picture.Format() != surface_->Format())
        return;
    firstSurface_ = std::make_unique<Bitmap>();
    firstSurface_->TakeFrom(picture);
}

void Form::MakeSurface() {
    // Runs at the first show and again after ReleaseSurface. first is read before surfaceMade_ is
    // set, so OnFirstShow is raised only once.
    if (surfaceMade_ && !pixelsReleased_) return;
    const bool first = !surfaceMade_;
    surfaceMade_ = true;
    pixelsReleased_ = false;
    // A handed-over picture becomes the surface, and an opaque form gets unfilled pixels of its
    // size. Any other form goes through ResizeSurface, which the flags just set now let resize.
    if (firstSurface_) {
        surface_->TakeFrom(*firstSurface_);
        firstSurface_.reset();
        SetPaintClip(paintClip_);
    } else if (opaque_) {
        surface_->SetSizeForOverwrite(Width(), Height());
        SetPaintClip(paintClip_);
    } else {
        ResizeSurface();
    }
    if (first) RaiseEvent(OnFirstShow);
}

void Form::ReleaseSurface() {
    // The format is read before Clear and set back after it, so the pixels made again at the next
    // show keep it.
    const PixelFormat format = surface_->Format();
    surface_->Clear();  // gives the memory back, which a smaller size would keep
    surface_->SetPixelFormat(format);
    pixelsReleased_ = true;
    SetPaintClip(paintClip_);
}

void Form::CenterOnScreen() {
    if (!app_) return;
    const Size s = app_->ScreenSize();
    // Halving is integer: a 1024 x 768 screen and a 300 x 200 form give left 362, top 284.
    SetBounds((s.Width - Width()) / 2, (s.Height - Height()) / 2, Width(), Height());
}

void Form::CenterOverMainForm() {
    const Form* main = app_ ? app_->MainForm() : nullptr;
    if (!main || main == this) {
        CenterOnScreen();
        return;
    }
    // With the main form at 100,100 and 400 x 300, a 200 x 100 form lands at 200,200.
    SetBounds(main->Left() + (main->Width() - Width()) / 2, main->Top() + (main->Height() - Height()) / 2,
              Width(), Height());
}

void Form::SetColor(Colour colour) {
    color_ = colour;
    Invalidate();
}

void Form::SetShape(const Region& shape) {
    // The canvas clip is rebuilt for the new shape. Pixels outside the shape now show the forms
    // below, so when the form is visible the whole bounds are damaged and invalidated beneath.
    shape_ = shape;
    SetPaintClip(paintClip_);
    if (visible_ && app_) {
        app_->Windows().Damage(bounds_);
        app_->Windows().InvalidateBeneath(this, bounds_);
        Invalidate();
    }
}

// Unlike SetShape, nothing beneath is invalidated, because the form now covers its whole bounds.
void Form::ClearShape() {
    shape_.reset();
    SetPaintClip(paintClip_);
    if (visible_ && app_) app_->Windows().Damage(bounds_);
    Invalidate();
}

bool Form::HitTest(int x, int y) const {
    // Form coordinates; a point inside the client rectangle but outside the shape misses.
    if (!ClientRect().Contains(x, y)) return false;
    return !shape_ || shape_->Contains(x, y);
}

void Form::SetPaintClip(const std::optional<Rect>& clip) {
    paintClip_ = clip;
    // A clip is cut to the client area, so {-5,-5,10,10} on a 320 x 240 form becomes {0,0,10,10}.
    // Without a clip the whole client area is used, and the shape, if any, clips further.
    const Rect r = clip ? clip->Intersect(ClientRect()) : ClientRect();
    canvas_->Retarget(Point{}, r, shape_ ? &*shape_ : nullptr);
}

void Form::Show() {
    if (visible_) {
        BringToFront();
        return;
    }
    // OnFirstShow or OnShow may destroy the form, and OnShow may also hide it again; in either
    // case it never reaches the window manager.
    auto life = Life();
    MakeSurface();
    if (life.expired()) return;
    visible_ = true;
    // As the framework does, OnShow runs before the window appears on the screen.
    RaiseEvent(OnShow);
    if (life.expired() || !visible_) return;
    // The whole client area is made invalid, so the first paint covers every pixel; this is what
    // lets an opaque surface skip its fill.
    invalid_ = ClientRect();
    if (app_) app_->Windows().Shown(*this);
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    // A modal form that disappears ends its loop; nobody could answer it any more.
    if (modal_ && modalResult_ == mrNone) modalResult_ = mrCancel;
    // Pending paint is dropped, and the form's input state is forgotten before the window manager
    // hides it.
    invalid_ = Rect{};
    if (app_) {
        app_->Input().Forget(*this);
        app_->Windows().Hidden(*this);
    }
    auto life = Life();
    RaiseEvent(OnHide);
    // Pixels are released only if OnHide left the form alive and still hidden, and a surface was
    // made.
    if (!life.expired() && !visible_ && releaseWhenHidden_ && surfaceMade_) ReleaseSurface();
}

void Form::Close() {
    // A modal form only sets its result here; the loop in ShowModal runs OnCloseQuery and OnClose
    // itself.
    if (modal_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        return;
    }
    bool canClose = true;
    RaiseEvent(OnCloseQuery, canClose);
    if (!canClose) return;
    // OnClose may set None to keep the form; by default the form is hidden, and for the main form
    // the application is then terminated.
    CloseAction action = CloseAction::Hide;
    auto life = Life();
    RaiseEvent(OnClose, action);
    if (life.expired() || action == CloseAction::None) return;
    Hide();
    if (app_ && app_->MainForm() == this) app_->Terminate();
}

void Form::MarkStopControl(const Control& control) {
    const Control* stop = &control;
    // The control is captured by address; a point counts only while that control is showing and
    // inside its bounds.
    StopControlAt = [stop](Point p) { return stop->Showing() && stop->BoundsRect().Contains(p.X, p.Y); };
}

int Form::ShowModal() {
    // Returns mrNone at once when the form is already modal or has no application.
    if (modal_ || !app_) return mrNone;
    Application& app = *app_;
    modalResult_ = mrNone;
    modal_ = true;
    app.DropInputKeptFromWaits();
    app.Windows().PushModal(*this);
    Show();
    auto life = Life();
    // Each turn handles one message, and a set result starts the close checks. Termination forces
    // mrCancel and overrides a refusal, so the loop ends when the application quits.
    while (true) {
        app.HandleMessage();
        // If a handler destroyed the form, mrCancel is returned without touching any member.
        if (life.expired()) return mrCancel;
        if (app.Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
        if (modalResult_ == mrNone) continue;
        // Closing the modal form may be refused, unless the whole application is ending.
        bool canClose = true;
        RaiseEvent(OnCloseQuery, canClose);
        if (life.expired()) return mrCancel;
        CloseAction action = CloseAction::Hide;
        if (canClose) RaiseEvent(OnClose, action);
        if (life.expired()) return mrCancel;
        // A refused close clears the result and goes on. E.g. SetModalResult(mrOk) with
        // OnCloseQuery setting canClose false leaves the form up.
        if ((!canClose || action == CloseAction::None) && !app.Terminated()) {
            modalResult_ = mrNone;
            continue;
        }
        break;
    }
    modal_ = false;
    app.Windows().PopModal(*this);
    Hide();
    return modalResult_;
}

void Form::BringToFront() {
    if (visible_ && app_) app_->Windows().Raise(*this);
}

bool Form::Active() const { return app_ && app_->ActiveForm() == this; }

void Form::Invalidate() { InvalidateRect(ClientRect()); }

void Form::InvalidateRect(const Rect& formRect) {
    // Hidden forms collect nothing. Rectangles are cut to the client area and merged into one
    // bounding box, so {0,0,10,10} and {100,100,110,110} repaint {0,0,110,110}.
    if (!visible_) return;
    invalid_ = Union(invalid_, formRect.Intersect(ClientRect()));
}

void Form::Update() {
    // painting_ stops an Update called from inside a paint from starting a nested PaintNow.
    if (visible_ && !painting_ && !invalid_.IsEmpty()) PaintNow();
}

void Form::BeginDrag() {
    if (app_) app_->Input().BeginDrag(*this);
}

void Form::SetActiveControl(Control* control) {
    if (control == activeControl_) return;
    // A control of another form, or one that cannot take focus, is ignored.
    if (control && (control->form_ != this || !control->CanFocus())) return;
    Control* old = activeControl_;
    activeControl_ = control;
    if (old) {
        Message m = Message::Of(MessageType::KillFocus);
        old->Perform(m);
    }
    // The old control's KillFocus handler may move focus elsewhere; the new control then gets no
    // SetFocus.
    if (control && activeControl_ == control) {
        Message m = Message::Of(MessageType::SetFocus);
        control->Perform(m);
    }
}

void Form::AddControl(Control& control) { controls_.push_back(&control); }

void Form::RemoveControl(Control& control) {
    // Erases every occurrence, and clears focus if the removed control held it.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    if (activeControl_ == &control) activeControl_ = nullptr;
}

void Form::RaiseControl(Control& control, bool toFront) {
    // Controls are painted in vector order, so the back of the vector is the front of the stack.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
    if (toFront)
        controls_.push_back(&control);
    else
        controls_.insert(controls_.begin(), &control);
}

void Form::PaintNow() {
    const Rect r = invalid_;
    // invalid_ is emptied before painting, so rectangles invalidated during the paint wait for the
    // next pass.
    invalid_ = Rect{};
    if (r.IsEmpty()) return;
    painting_ = true;
    SetPaintClip(r);
    auto life = Life();
    Message erase = Message::Of(MessageType::EraseBackground);
    erase.PaintCanvas = canvas_.get();
    erase.PaintRect = r;
    Perform(erase);
    if (life.expired()) return;
    Message paint = Message::Of(MessageType::Paint);
    paint.PaintCanvas = canvas_.get();
    paint.PaintRect = r;
    Perform(paint);
    if (life.expired()) return;
    // Reached only if the form survived: the clip widens back to the whole client area and
    // painting_ is cleared.
    SetPaintClip(std::nullopt);
    painting_ = false;
}

void Form::PaintControls(const Rect& formRect) {
    // A control's paint may hide or destroy controls, so walk a copy and skip the departed.
    const std::vector<Control*> controls = controls_;
    for (Control* c : controls) {
        if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) continue;
        if (!c->Visible() || c->BoundsRect().Intersect(formRect).IsEmpty()) continue;
        c->PaintWith(*canvas_, formRect);
    }
}

void Form::WndProc(Message& m) {
    switch (m.Type) {
        case MessageType::EraseBackground: {
            bool handled = false;
            // When OnEraseBackground sets handled, no fill happens and the canvas is left as the
            // handler drew it.
            RaiseEvent(OnEraseBackground, *m.PaintCanvas, handled);
            if (handled) break;
            // The window class brush, not the canvas brush, erases a window.
            Canvas& c = *m.PaintCanvas;
            const CanvasStateSaver keep(c);
            c.BrushColour = color_;
            c.Brush = BrushStyle::Solid;
            c.BrushPattern = nullptr;
            c.FillRect(m.PaintRect);
            break;
        }
        case MessageType::Paint: {
            auto life = Life();
            RaiseEvent(OnPaint);
            // Controls are painted after OnPaint, so they lie over the form's drawing; they are
            // skipped if OnPaint destroyed the form.
            if (!life.expired()) PaintControls(m.PaintRect);
            break;
        }
        case MessageType::LButtonDown:
        case MessageType::LButtonUp:
        case MessageType::LButtonDblClk:
        case MessageType::RButtonDown:
        case MessageType::RButtonUp:
        case MessageType::RButtonDblClk:
        case MessageType::MButtonDown:
        case MessageType::MButtonUp:
            DoMouseButton(m);
            break;
        case MessageType::MouseMove:
            RaiseEvent(OnMouseMove, m.Shift, m.X, m.Y);
            break;
        case MessageType::MouseWheel: {
            bool handled = false;
            const Point p{m.X, m.Y};
            RaiseEvent(OnMouseWheel, m.Shift, m.WheelDelta, p, handled);
            // A delta of 120 raises OnMouseWheelUp, -120 raises OnMouseWheelDown and 0 raises
            // neither; m.Handled reports whichever handler set it.
            if (!handled) {
                if (m.WheelDelta > 0)
                    RaiseEvent(OnMouseWheelUp, m.Shift, p, handled);
                else if (m.WheelDelta < 0)
                    RaiseEvent(OnMouseWheelDown, m.Shift, p, handled);
            }
            m.Handled = handled;
            break;
        }
        case MessageType::KeyDown:
        case MessageType::KeyUp: {
            // The key passes through a local so a handler can change or clear it and the change
            // goes back into the message; Char below works the same way.
            int key = m.Key;
            RaiseEvent(m.Type == MessageType::KeyDown ? OnKeyDown : OnKeyUp, key, m.Shift);
            m.Key = key;
            break;
        }
        case MessageType::Char: {
            char32_t key = static_cast<char32_t>(m.Key);
            RaiseEvent(OnKeyPress, key);
            m.Key = static_cast<int>(key);
            break;
        }
        case MessageType::CancelMode:
            // Clears the press state that DispatchMouseButton keeps in clicked_.
            clicked_ = false;
            break;
        default:
            break;
    }
}

void Form::DoMouseButton(Message& m) {
    // The callback is empty, so the form adds nothing of its own to the shared button dispatch.
    DispatchMouseButton(*this, m, clicked_, [](bool) {});
}

}  // namespace plat
