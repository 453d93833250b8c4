/*
 * Builds a modal yes/no question window with the notice form's size and rounded outline. A
 * wrapped, centred label sits over the notice picture, and the Tak and Nie buttons set the modal
 * results kYes and kNo; Ask compares ShowModal's result with kYes. A left-button press on the form
 * or on the label starts a drag, and the window is centred over the main form each time it is
 * shown.
 */
#include "app/TFormPytanie.h"

#include "app/Feedback.h"
#include "app/TFormKomunikat.h"
#include "gfx/CBlad.h"
#include "platform/Keys.h"

TFormPytanie::TFormPytanie(const std::string& question) {
    SetBounds(0, 0, TFormKomunikat::kWidth, TFormKomunikat::kHeight);
    // The region is cut from the client rect, so it depends on SetBounds having run first.
    SetShape(plat::Region::RoundRect(ClientRect(), 25, 25));
    // Without its picture the question is still asked, on the form's plain colour.
    try {
        LoadJpegBitmap(background_, TFormKomunikat::kBackgroundPath);
    } catch (const std::exception&) {
        SetColor(plat::MakeColour(255, 240, 200));
    }

    label_ = std::make_unique<plat::Label>(*this);
    label_->SetAutoSize(false);
    label_->SetBounds(18, 59, 385, 126);  // below the notice picture's heading
    label_->SetFont(plat::Font{.Name = "Arial Black", .Height = 15, .Bold = true});
    label_->SetAlignment(plat::Alignment::Center);
    label_->SetWordWrap(true);
    label_->SetTransparent(true);
    label_->SetCaption(question);
    label_->OnMouseDown = [this](plat::MouseButton b, plat::ShiftState, int, int) {
        if (b == plat::MouseButton::Left) BeginDrag();
    };

    yes_ = std::make_unique<plat::PushButton>(*this, "Tak");
    // Both 100-pixel buttons sit 60 pixels above the bottom, 20 pixels apart around the centre:
    // Tak starts at centre minus 110, Nie at centre plus 10.
    yes_->SetBounds(Width() / 2 - 110, Height() - 60, 100, 32);
    yes_->OnClick = [this] { SetModalResult(kYes); };
    no_ = std::make_unique<plat::PushButton>(*this, "Nie");
    no_->SetBounds(Width() / 2 + 10, Height() - 60, 100, 32);
    no_->OnClick = [this] { SetModalResult(kNo); };

    OnPaint = [this] {
        // A zero-width bitmap means the picture failed to load, so the plain colour set in the
        // catch shows instead.
        if (background_.Width() == 0) return;
        plat::Canvas& c = GetCanvas();
        c.Draw(0, 0, background_);
    };
    OnMouseDown = [this](plat::MouseButton b, plat::ShiftState, int, int) {
        if (b == plat::MouseButton::Left) BeginDrag();
    };
    OnKeyPress = [this](char32_t& key) {
        if (key == plat::kCharEscape) SetModalResult(kNo);
        // The key is cleared for every key, not only Esc, after the check.
        key = 0;
    };
    OnShow = [this] { CenterOverMainForm(); };
}

TFormPytanie::~TFormPytanie() = default;

bool TFormPytanie::Ask() { return ShowModal() == kYes; }
