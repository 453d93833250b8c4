// The child form, "Kto ćwiczy?": the therapist picks the child whose session runs from the list
// of children, or types a new name and adds that child, and can turn on the child-proof mode for
// the next starts. The notice's rounded picture, stretched to the form, in both graphics sets.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/ChildProfiles.h"
#include "platform/Bitmap.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/MessageBoxForm.h"

class TFormDziecko : public plat::Form {
public:
    static constexpr int kChosen = 1;  // the modal result when a child was picked or added

    // current: the child of the session now (shown picked), if any.
    TFormDziecko(ChildProfiles& profiles, std::optional<ChildProfile> current);
    ~TFormDziecko() override;

    // Shows the form modally; the child to switch to, or nullopt when cancelled.
    std::optional<ChildProfile> Choose();

    int VisibleRows() const { return static_cast<int>(rows_.size()); }
    plat::Label& Row(int i) { return *rows_.at(static_cast<size_t>(i)); }
    plat::Edit& NameEdit() { return *nameEdit_; }
    plat::PushButton& AddButton() { return *addButton_; }
    plat::PushButton& ChooseButton() { return *chooseButton_; }
    plat::PushButton& CancelButton() { return *cancelButton_; }
    plat::PushButton& KioskButton() { return *kioskButton_; }
    plat::PushButton& UpButton() { return *upButton_; }
    plat::PushButton& DownButton() { return *downButton_; }
    // The list's child that is picked now.
    std::optional<ChildProfile> Picked() const;

private:
    void BuildControls();
    void ShowRows();
    void Pick(int row);
    void Scroll(int by);
    void AddTyped();
    void ChoosePicked();
    void ToggleKiosk();
    void FormPaint();

    ChildProfiles& profiles_;
    std::vector<ChildProfile> children_;
    int picked_ = -1;  // index into children_
    int first_ = 0;    // first child shown in the rows
    std::optional<ChildProfile> result_;
    plat::Bitmap background_;
    std::unique_ptr<plat::Label> title_;
    std::vector<std::unique_ptr<plat::Label>> rows_;
    std::unique_ptr<plat::Label> emptyNote_;
    std::unique_ptr<plat::Label> newLabel_;
    std::unique_ptr<plat::Edit> nameEdit_;
    std::unique_ptr<plat::PushButton> addButton_;
    std::unique_ptr<plat::PushButton> upButton_;
    std::unique_ptr<plat::PushButton> downButton_;
    std::unique_ptr<plat::PushButton> kioskButton_;
    std::unique_ptr<plat::PushButton> chooseButton_;
    std::unique_ptr<plat::PushButton> cancelButton_;
};

// Adds the child of that name. When it is the first child and the games or recordings made so
// far exist, asks whether the child takes them over and moves them if so. nullopt with a shown
// message when the child cannot be added.
std::optional<ChildProfile> AddChildAsking(ChildProfiles& profiles, const std::string& name);

// A takeover of the earlier files that a crash cut short: the question asked again, or the moves
// Tak had started finished. The child it was for, or nullopt when none was pending.
std::optional<ChildProfile> ResumeTakeover(ChildProfiles& profiles);
