// The recordings tab's way to the therapist's own voice for the model words: a button beside the
// record button that opens the "Mój głos" form while no sound of the tab runs.
#include "app/CDisplay.h"
#include "menu/TFormMain.h"

namespace {

constexpr plat::Colour kFace = plat::MakeColour(60, 120, 200);

}  // namespace

void TFormMain::CreateOwnVoiceButton(std::function<void()> open) {
    openOwnVoice_ = std::move(open);
    const int k = Display().IsSmallSet() ? 100 : 128;
    const plat::Point record = layout_.Record().place;
    ownVoiceButton_ = std::make_unique<plat::Label>(*this);
    plat::Font font;
    font.Name = "Arial Black";
    font.Height = 15 * k / 100;
    font.Color = plat::kWhite;
    ownVoiceButton_->SetFont(font);
    ownVoiceButton_->SetAutoSize(false);
    ownVoiceButton_->SetAlignment(plat::Alignment::Center);
    ownVoiceButton_->SetColor(kFace);
    ownVoiceButton_->SetCaption("Mój głos");
    ownVoiceButton_->SetBounds(record.X + 90 * k / 100, record.Y + 14 * k / 100, 120 * k / 100, 30 * k / 100);
    ownVoiceButton_->SetCursor(plat::Cursor::HandPoint);
    ownVoiceButton_->Hide();
    ownVoiceButton_->OnClick = [this] {
        if (busy_ || !openOwnVoice_) return;
        // The form records through its own device; the tab's recorder lets go of the sound first.
        if (recorder_) recorder_->Close();
        openOwnVoice_();
        DropFocus();
    };
}

void TFormMain::ShowOwnVoiceButton(bool shown) {
    if (ownVoiceButton_) ownVoiceButton_->SetVisible(shown);
}
