// The recordings tab's way to the therapist's own voice for the model words: a button left of the
// play button that opens the "Mój głos" form while no sound of the tab runs (greyed and inert in
// the child-proof mode).
#include "app/CDisplay.h"
#include "menu/TFormMain.h"
#include "platform/Canvas.h"

namespace {

constexpr plat::Colour kFace = plat::MakeColour(60, 120, 200);
constexpr plat::Colour kInertFace = plat::MakeColour(150, 155, 165);
constexpr const char* kText = "Mój głos";

}  // namespace

void TFormMain::CreateOwnVoiceButton(std::function<void()> open) {
    openOwnVoice_ = std::move(open);
    const int k = Display().IsSmallSet() ? 100 : 128;
    const plat::Point play = layout_.Play().place;
    const int width = 110 * k / 100;
    const int height = 34 * k / 100;
    ownVoiceButton_ = std::make_unique<plat::PaintBox>(*this);
    ownVoiceButton_->SetBounds(play.X - 20 * k / 100 - width, play.Y + 13 * k / 100, width, height);
    ownVoiceButton_->SetCursor(plat::Cursor::HandPoint);
    ownVoiceButton_->OnPaint = [this, k] {
        plat::Canvas& canvas = ownVoiceButton_->GetCanvas();
        canvas.Brush = plat::BrushStyle::Solid;
        canvas.BrushColour = kiosk_ ? kInertFace : kFace;
        canvas.FillRect(ownVoiceButton_->ClientRect());
        canvas.Brush = plat::BrushStyle::Clear;
        canvas.TextFont.Name = "Arial Black";
        canvas.TextFont.Height = 15 * k / 100;
        canvas.TextFont.Color = plat::kWhite;
        const plat::Size text = canvas.TextExtent(kText);
        canvas.TextOut((ownVoiceButton_->Width() - text.Width) / 2, (ownVoiceButton_->Height() - text.Height) / 2, kText);
    };
    ownVoiceButton_->Hide();
    ownVoiceButton_->OnClick = [this] {
        // The child-proof mode keeps the therapist's recordings out of a child's reach.
        if (busy_ || kiosk_ || !openOwnVoice_) return;
        // The form records through its own device; the tab's recorder lets go of the sound first.
        if (recorder_) recorder_->Close();
        openOwnVoice_();
        DropFocus();
    };
}

void TFormMain::ShowOwnVoiceButton(bool shown) {
    if (ownVoiceButton_) ownVoiceButton_->SetVisible(shown);
}
