#include "app/TFormSplashScreen.h"

#include <filesystem>

#include "gfx/Jpeg.h"

namespace {

std::unique_ptr<plat::Label> MakeLabel(plat::Form& owner, int left, int top) {
    auto label = std::make_unique<plat::Label>(owner);
    label->SetTransparent(true);
    label->SetLeft(left);
    label->SetTop(top);
    label->Hide();
    return label;
}

}  // namespace

TFormSplashScreen::TFormSplashScreen() : picture_(std::make_unique<plat::Bitmap>()) {
    SetCaption(kCaption);
    SetColor(plat::kLime);
    SetBounds(0, 0, kDefaultWidth, kDefaultHeight);

    lbBladTekst = MakeLabel(*this, 8, 8);
    lbTytul = MakeLabel(*this, 0, 32);
    lbTytul->SetAutoSize(false);
    lbTytul->SetAlignment(plat::Alignment::Center);
    lbTytul->SetBounds(0, 32, 601, 41);

    // A picture that cannot be decoded counts as missing: the splash is never an error.
    std::error_code ec;
    if (std::filesystem::exists(kPicturePath, ec) && DecodeJpegFile(kPicturePath, *picture_)) {
        hasPicture_ = true;
        SetBounds(0, 0, picture_->Width(), picture_->Height());
        SetOpaque(true);
        HandOverFirstSurface(*picture_);
    }
    CenterOnScreen();

    // The labels' fonts and texts only when they are shown: laying text out opens a font.
    if (!HasPicture()) {
        plat::Font errorFont;
        errorFont.Height = 13;
        errorFont.Bold = true;
        errorFont.Color = plat::kRed;
        lbBladTekst->SetFont(errorFont);
        lbBladTekst->SetCaption("Brak zasobów!");
        lbBladTekst->Show();
        plat::Font titleFont;
        titleFont.Height = 29;
        lbTytul->SetFont(titleFont);
        lbTytul->SetCaption("Mowiaki");
        lbTytul->Show();
    }
    OnPaint = [this] { FormPaint(); };
    OnEraseBackground = [this](plat::Canvas& canvas, bool& handled) { FormEraseBackground(canvas, handled); };
}

TFormSplashScreen::~TFormSplashScreen() = default;

void TFormSplashScreen::FormPaint() {
    // A picture handed over is the window's surface already.
    if (!HasPicture() || picture_->Empty()) return;
    plat::Canvas& canvas = GetCanvas();
    canvas.Draw(0, 0, *picture_);
}

// With a picture the whole window is the picture, so erasing first would only flicker; without
// one the lime fill is what shows behind the labels.
void TFormSplashScreen::FormEraseBackground(plat::Canvas&, bool& handled) {
    handled = !lbBladTekst->Visible();
}
