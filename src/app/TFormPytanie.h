// The question form: the notice's rounded window with a question to the therapist and the
// answers Tak and Nie. Esc answers Nie. Shown modally; it can be dragged with the left button.
#pragma once

#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/MessageBoxForm.h"

class TFormPytanie : public plat::Form {
public:
    static constexpr int kYes = 6;  // the modal results
    static constexpr int kNo = 7;

    explicit TFormPytanie(const std::string& question);
    ~TFormPytanie() override;

    // Shows the form modally; true for Tak.
    bool Ask();

    plat::Label& QuestionLabel() { return *label_; }
    plat::PushButton& YesButton() { return *yes_; }
    plat::PushButton& NoButton() { return *no_; }

private:
    plat::Bitmap background_;
    std::unique_ptr<plat::Label> label_;
    std::unique_ptr<plat::PushButton> yes_;
    std::unique_ptr<plat::PushButton> no_;
};
