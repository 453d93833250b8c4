// The closing screen: a full-screen picture with an exit button, shown when the user leaves the
// main menu; closing it lets the program end. It has no keyboard handling.
#pragma once

#include <memory>

#include "gfx/controls/CPrzyciskP.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"

class TFormReklama : public plat::Form {
public:
    // Covers the screen with the closing picture of the graphics set in use (black when it is
    // missing). A failure while building raises CBlad code 1.
    TFormReklama();
    ~TFormReklama() override;

    plat::Action A_Wyjdz;

    CPrzyciskP& ExitButton() { return *exitButton_; }

private:
    void A_WyjdzExecute();
    void CoverScreen();

    plat::Bitmap background_;
    std::unique_ptr<CPrzyciskP> exitButton_;
};
