/*
 * Builds the notice window: a 420x250 form cut to a rounded rectangle, with a centred word-wrapped
 * label over a background picture and a stop button that closes it. The constructor only checks
 * that the background file exists; decoding waits for the first show, and either failure becomes
 * CBlad code 1. SetMessage fills the label from the number's text table. Drags start from a left
 * press on either the form or the label.
 */
#include "app/TFormKomunikat.h"

#include "content/SoundNames.h"

#include "app/Feedback.h"
#include "gfx/CBlad.h"
#include "platform/Application.h"

namespace {

constexpr int kCornerEllipse = 25;

}  // namespace

TFormKomunikat::TFormKomunikat() {
    SetBounds(0, 0, kWidth, kHeight);
    SetShape(plat::Region::RoundRect(ClientRect(), kCornerEllipse, kCornerEllipse));

    try {
        RequirePictureFile(kBackgroundPath);
    } catch (const CBladJpeg&) {
        throw CBlad(CBlad::kMissingResources);
    }
    // A notice comes only when settings are missing: its background waits for its first show.
    OnFirstShow = [this] {
        try {
            LoadJpegBitmap(background_, kBackgroundPath);
        } catch (const CBladJpeg&) {
            throw CBlad(CBlad::kMissingResources);
        }
    };

    label_ = std::make_unique<plat::Label>(*this);
    label_->SetAutoSize(false);
    label_->SetBounds(18, 59, 385, 126);
    label_->SetFont(plat::Font{.Name = "Arial Black", .Height = 16, .Bold = true});
    label_->SetAlignment(plat::Alignment::Center);
    label_->SetWordWrap(true);
    label_->SetTransparent(true);
    // The label covers most of the form, so it passes left presses on to start a drag, as the form
    // does.
    label_->OnMouseDown = [this](plat::MouseButton b, plat::ShiftState, int, int) { StartDrag(b); };

    A_Stop.Name = "A_Stop";
    A_Stop.OnExecute = [this] { A_StopExecute(); };
    // With the form's 420x250 size, the button's corner lands at (180, 150).
    stopButton_ = std::make_unique<CPrzyciskP>(*this, "stop", GetCanvas(), background_.GetCanvas(),
                                               Width() / 2 - 30, Height() - 100, &A_Stop);

    OnPaint = [this] {
        plat::Canvas& c = GetCanvas();
        c.Draw(0, 0, background_);
    };
    OnMouseDown = [this](plat::MouseButton b, plat::ShiftState, int, int) { StartDrag(b); };
    // Each show centres the notice over the main form again.
    OnShow = [this] { CenterOverMainForm(); };
}

TFormKomunikat::~TFormKomunikat() = default;

std::string TFormKomunikat::TextOf(int16_t number) {
    switch (number) {
        case 1: return "Proszę wybrać większą liczbę głosek.";
        case 2: return "Proszę wybrać większą liczbę pozycji głosek.";
        case 3: return "Proszę wybrać większą liczbę głosek lub pozycji.";
        // Spoken Polish devoices them at the end of a word: there are no such words to practise.
        case 4: return std::string(kVoicedAtTheEndNote) + " Proszę wybrać nagłos lub śródgłos.";
        case 10: return "Proszę wybrać pozycję i wprowadzić nazwę nagrania.";
        case 11: return "Proszę wprowadzić nazwę dla nagrania.";
        case 20: return "Proszę wybrać pozycję do odtworzenia.";
        case 21: return "Brak nagrania dla wybranej pozycji.";
        default: return "Błąd.";
    }
}

void TFormKomunikat::SetMessage(int16_t number) { SetMessage(number, {}); }

void TFormKomunikat::SetMessage(int16_t number, const std::string& detail) {
    number_ = number;
    // With a detail, the two texts are joined by one space; an unknown number still puts "Błąd."
    // before the detail.
    label_->SetCaption(detail.empty() ? TextOf(number) : TextOf(number) + " " + detail);
}

void TFormKomunikat::A_StopExecute() { Close(); }

void TFormKomunikat::StartDrag(plat::MouseButton button) {
    if (button == plat::MouseButton::Left) BeginDrag();
}

