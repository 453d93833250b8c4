// The splash screen shown while start-up loads its resources: the splash picture, or, when the
// picture is missing, a lime window with a red "Brak zasobów!" and the program's title.
#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/Label.h"

class TFormSplashScreen : public plat::Form {
public:
    static constexpr const char* kCaption = "Mowiaki Splash";
    static constexpr const char* kPicturePath = "Data/Intf/mT_Splh.xji";
    static constexpr int kDefaultWidth = 600;
    static constexpr int kDefaultHeight = 348;

    TFormSplashScreen();
    ~TFormSplashScreen() override;

    bool HasPicture() const { return hasPicture_; }
    const plat::Label& BladTekst() const { return *lbBladTekst; }
    const plat::Label& Tytul() const { return *lbTytul; }

private:
    void FormPaint();
    void FormEraseBackground(plat::Canvas& canvas, bool& handled);

    // Handed over to the window as its first surface when it fits, so usually empty once shown.
    std::unique_ptr<plat::Bitmap> picture_;
    bool hasPicture_ = false;
    std::unique_ptr<plat::Label> lbBladTekst;
    std::unique_ptr<plat::Label> lbTytul;
};
