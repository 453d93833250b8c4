// The main window until the main menu exists: the menu's full-screen background, the splash
// removed 2000 ms after it is first shown, and Esc to leave the program.
#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "platform/Form.h"

class TFormMainStandIn : public plat::Form {
public:
    TFormMainStandIn();
    ~TFormMainStandIn() override;

    const plat::Bitmap& Background() const { return *background_; }

private:
    std::unique_ptr<plat::Bitmap> background_;
};
