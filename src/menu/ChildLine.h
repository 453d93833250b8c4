// The line at the top of the main menu that shows whose session it is, with the button that lets
// the therapist pick or add a child.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace plat {
class Form;
class Label;
class PushButton;
struct Point;
}  // namespace plat

class ChildLine {
public:
    // mayPick tells whether the button may run the picker now (not while a sound runs or in the
    // child-proof mode).
    ChildLine(plat::Form& form, plat::Point place, bool smallSet, std::function<bool()> mayPick);
    ~ChildLine();
    ChildLine(const ChildLine&) = delete;
    ChildLine& operator=(const ChildLine&) = delete;

    // The name of the session's child (empty: no child chosen yet).
    void ShowChild(const std::string& name);
    // What the button runs.
    void SetPicker(std::function<void()> pick) { picker_ = std::move(pick); }
    void SetEnabled(bool enabled);

    plat::Label& Label() { return *label_; }
    plat::PushButton& Button() { return *button_; }

private:
    plat::Form& form_;
    int x_ = 0, y_ = 0;
    std::unique_ptr<plat::Label> label_;
    std::unique_ptr<plat::PushButton> button_;
    std::function<bool()> mayPick_;
    std::function<void()> picker_;
};
