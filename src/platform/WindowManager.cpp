#include "platform/WindowManager.h"

#include <algorithm>
#include <cstring>

#include "platform/Form.h"

namespace plat {

namespace {
void Erase(std::vector<Form*>& v, const Form* f) { v.erase(std::remove(v.begin(), v.end(), f), v.end()); }
}  // namespace

void WindowManager::Register(Form& form) { forms_.push_back(&form); }

void WindowManager::Unregister(Form& form) {
    const bool wasShown = StackIndex(form) >= 0;
    Erase(forms_, &form);
    Erase(stack_, &form);
    Erase(modal_, &form);
    if (active_ == &form) active_ = nullptr;
    if (wasShown) {
        Damage(form.BoundsRect());
        InvalidateBeneath(nullptr, form.BoundsRect());
        UpdateActivation();
    }
}

int WindowManager::StackIndex(const Form& form) const {
    for (size_t i = 0; i < stack_.size(); ++i)
        if (stack_[i] == &form) return static_cast<int>(i);
    return -1;
}

void WindowManager::Shown(Form& form) {
    Erase(stack_, &form);
    stack_.push_back(&form);
    Damage(form.BoundsRect());
    UpdateActivation();
}

void WindowManager::Hidden(Form& form) {
    if (StackIndex(form) < 0) return;
    Erase(stack_, &form);
    Damage(form.BoundsRect());
    InvalidateBeneath(nullptr, form.BoundsRect());
    UpdateActivation();
}

void WindowManager::Raise(Form& form) {
    if (StackIndex(form) < 0 || stack_.back() == &form) return;
    Erase(stack_, &form);
    stack_.push_back(&form);
    Damage(form.BoundsRect());
    form.Invalidate();
    UpdateActivation();
}

void WindowManager::InvalidateBeneath(const Form* above, const Rect& screenRect) {
    for (Form* f : stack_) {
        if (f == above) break;
        const Rect r = screenRect.Intersect(f->BoundsRect());
        if (!r.IsEmpty()) f->InvalidateRect(r.Offset(-f->Left(), -f->Top()));
    }
}

void WindowManager::UpdateActivation() {
    // Activation handlers may show or hide forms; the outermost call settles the final state.
    if (activating_) return;
    activating_ = true;
    for (int guard = 0; guard < 8; ++guard) {
        Form* top = stack_.empty() ? nullptr : stack_.back();
        if (top == active_) break;
        Form* old = active_;
        active_ = top;
        if (old && old->OnDeactivate) old->OnDeactivate();
        if (top && active_ == top && top->OnActivate) top->OnActivate();
    }
    activating_ = false;
}

void WindowManager::PopModal(Form& form) { Erase(modal_, &form); }

bool WindowManager::AcceptsInput(const Form& form) const {
    for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
        const int m = StackIndex(**it);
        if (m < 0) continue;  // a modal form that is not shown blocks nothing
        return StackIndex(form) >= m;
    }
    return true;
}

Form* WindowManager::FormAt(int x, int y) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if ((*it)->HitTest(x - (*it)->Left(), y - (*it)->Top())) return *it;
    return nullptr;
}

bool WindowManager::PaintPending() {
    bool painted = false;
    // A paint handler may show or hide forms, so walk a copy.
    const std::vector<Form*> stack = stack_;
    for (Form* f : stack) {
        if (StackIndex(*f) < 0 || f->invalid_.IsEmpty() || f->painting_) continue;
        f->PaintNow();
        painted = true;
    }
    return painted;
}

std::vector<Rect> WindowManager::Compose(Bitmap& screen) {
    for (Form* f : stack_) {
        const Rect drawn = f->surface_->TakeDamage();
        if (!drawn.IsEmpty()) Damage(drawn.Offset(f->Left(), f->Top()).Intersect(f->BoundsRect()));
    }
    const Rect screenRect{0, 0, screen.Width(), screen.Height()};
    std::vector<Rect> composed;
    for (const Rect& d : damage_.Take()) {
        const Rect r = d.Intersect(screenRect);
        if (r.IsEmpty()) continue;
        ComposeRect(screen, r);
        composed.push_back(r);
    }
    desktopBlack_ = false;
    return composed;
}

// The part of the area that the form paints whole, with nothing of the forms below showing
// through: empty for a shaped form or a surface the screen cannot take as it is.
Rect WindowManager::SolidPart(const Form& f, const Bitmap& screen, const Rect& area) {
    const Bitmap& surface = f.Surface();
    if (f.Shape() || surface.Format() != screen.Format()) return Rect{};
    return f.BoundsRect().Intersect(area).Intersect(Rect::FromSize(f.Left(), f.Top(), surface.Width(), surface.Height()));
}

// The desktop's black where no form will be drawn over it for certain: around `solid`.
void WindowManager::ClearAround(Bitmap& screen, const Rect& area, const Rect& solid) {
    const int bpp = screen.BytesPerPixel();
    const auto clear = [&](int y, int from, int to) {
        if (to > from) std::memset(screen.ScanLine(y) + from * bpp, 0, static_cast<size_t>(to - from) * bpp);
    };
    for (int y = area.Top; y < area.Bottom; ++y) {
        if (solid.IsEmpty() || y < solid.Top || y >= solid.Bottom) {
            clear(y, area.Left, area.Right);
        } else {
            clear(y, area.Left, solid.Left);
            clear(y, solid.Right, area.Right);
        }
    }
}

void WindowManager::ComposeRect(Bitmap& screen, const Rect& area) const {
    // Forms under one that covers the whole area would only be painted over: start at that one.
    // Otherwise the desktop is cleared except where the topmost solid form will paint. Under that
    // form's solid part nothing shows, so the forms below are copied only around it.
    auto first = stack_.begin();
    auto solidOwner = stack_.end();
    bool covered = false;
    Rect topmostSolid;
    for (auto it = stack_.rbegin(); it != stack_.rend() && !covered; ++it) {
        const Rect solid = SolidPart(**it, screen, area);
        if (solid == area) {
            first = std::prev(it.base());
            covered = true;
        } else if (topmostSolid.IsEmpty() && !solid.IsEmpty()) {
            topmostSolid = solid;
            solidOwner = std::prev(it.base());
        }
    }
    if (!covered && !desktopBlack_) ClearAround(screen, area, topmostSolid);
    for (auto it = first; it != stack_.end(); ++it) CopyForm(screen, **it, area, it < solidOwner ? topmostSolid : Rect{});
}

// Copies the form's pixels within the area onto the screen, through its shape, except inside
// `hidden`, which a form above paints whole.
void WindowManager::CopyForm(Bitmap& screen, const Form& f, const Rect& area, const Rect& hidden) {
    const int bpp = screen.BytesPerPixel();
    const Bitmap& surface = f.Surface();
    const Rect r = f.BoundsRect().Intersect(area).Intersect(Rect::FromSize(f.Left(), f.Top(), surface.Width(), surface.Height()));
    if (r.IsEmpty() || surface.Format() != screen.Format()) return;
    const auto copy = [&](int y, int from, int to) {
        if (to > from)
            std::memcpy(screen.ScanLine(y) + from * bpp, surface.ScanLine(y - f.Top()) + (from - f.Left()) * bpp,
                        static_cast<size_t>(to - from) * bpp);
    };
    const Region* shape = f.Shape();
    for (int y = r.Top; y < r.Bottom; ++y) {
        int x0 = r.Left, x1 = r.Right;
        if (shape) {
            const int fy = y - f.Top();
            if (fy < shape->Bounds.Top || fy >= shape->Bounds.Bottom) continue;
            const auto& span = shape->Spans[fy - shape->Bounds.Top];
            x0 = std::max(x0, f.Left() + shape->Bounds.Left + span.first);
            x1 = std::min(x1, f.Left() + shape->Bounds.Left + span.second);
        }
        if (y < hidden.Top || y >= hidden.Bottom) {
            copy(y, x0, x1);
        } else {
            copy(y, x0, std::min(x1, hidden.Left));
            copy(y, std::max(x0, hidden.Right), x1);
        }
    }
}

}  // namespace plat
