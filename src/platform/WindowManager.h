// The stack of forms on the one screen: which are shown and in what order, which is active,
// which modal loops run, what lies beneath a form, and the composition of the screen from the
// parts that changed: a form shown, hidden, moved or raised, or drawn on its surface.
#pragma once

#include <vector>

#include "platform/Bitmap.h"
#include "platform/DamageList.h"
#include "platform/Geometry.h"

namespace plat {

class Form;

class WindowManager {
public:
    void Register(Form& form);
    void Unregister(Form& form);

    const std::vector<Form*>& Forms() const { return forms_; }
    const std::vector<Form*>& Stack() const { return stack_; }  // visible forms, bottom to top

    void Shown(Form& form);
    void Hidden(Form& form);
    void Raise(Form& form);
    // Lets the forms below `above` (all forms when null) repaint a screen rectangle.
    void InvalidateBeneath(const Form* above, const Rect& screenRect);

    Form* Active() const { return active_; }
    // Makes the topmost visible form the active one, raising OnDeactivate / OnActivate.
    void UpdateActivation();

    void PushModal(Form& form) { modal_.push_back(&form); }
    void PopModal(Form& form);
    // False for forms below the innermost modal form: they get no input while it shows.
    bool AcceptsInput(const Form& form) const;

    // The topmost visible form whose shape holds the screen point.
    Form* FormAt(int x, int y) const;

    // Paints every form that has an invalid part; true if any did.
    bool PaintPending();
    // A screen rectangle whose composition changed without any form drawing on it.
    void Damage(const Rect& screenRect) { damage_.Add(screenRect); }
    // The screen is black where nothing was composed yet: the first composition need not clear
    // the desktop.
    void ScreenStartsBlack() { desktopBlack_ = true; }
    // Composes what changed since the last call into the screen; returns the rectangles it
    // composed (none: the screen is as it was).
    std::vector<Rect> Compose(Bitmap& screen);

private:
    int StackIndex(const Form& form) const;
    void ComposeRect(Bitmap& screen, const Rect& r) const;
    static Rect SolidPart(const Form& form, const Bitmap& screen, const Rect& area);
    static void ClearAround(Bitmap& screen, const Rect& area, const Rect& solid);
    static void CopyForm(Bitmap& screen, const Form& form, const Rect& area, const Rect& hidden);

    std::vector<Form*> forms_;
    std::vector<Form*> stack_;
    std::vector<Form*> modal_;
    Form* active_ = nullptr;
    bool activating_ = false;
    DamageList damage_;
    bool desktopBlack_ = false;
};

}  // namespace plat
