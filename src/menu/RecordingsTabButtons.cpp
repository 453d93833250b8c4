// The recordings tab's ways to its own forms: a button left of the play button that opens the
// "Mój głos" form (greyed and inert in the child-proof mode), and left of it one that opens the
// sibilant mirror ("Lusterko"), both while no sound of the tab runs.
#include "app/CDisplay.h"
#include "menu/RecordingsTab.h"
#include "menu/TFormMainLayout.h"
#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/PaintBox.h"

namespace {

constexpr plat::Colour kFace = plat::MakeColour(60, 120, 200);
constexpr plat::Colour kInertFace = plat::MakeColour(150, 155, 165);
constexpr const char* kOwnVoiceText = "Mój głos";
constexpr const char* kMirrorText = "Lusterko";

int Scale() { return Display().IsSmallSet() ? 100 : 128; }

}  // namespace

std::unique_ptr<plat::PaintBox> RecordingsTab::MakeFormButton(const char* text, int right, std::function<void()>& open,
                                                              bool lockedInKiosk) {
    const int k = Scale();
    const int width = 110 * k / 100;
    const int height = 34 * k / 100;
    auto button = std::make_unique<plat::PaintBox>(form_);
    button->SetBounds(right - width, layout_.Play().place.Y + 13 * k / 100, width, height);
    button->SetCursor(plat::Cursor::HandPoint);
    plat::PaintBox* box = button.get();
    box->OnPaint = [this, box, text, k, lockedInKiosk] {
        plat::Canvas& canvas = box->GetCanvas();
        canvas.Brush = plat::BrushStyle::Solid;
        canvas.BrushColour = lockedInKiosk && kiosk_ ? kInertFace : kFace;
        canvas.FillRect(box->ClientRect());
        canvas.Brush = plat::BrushStyle::Clear;
        canvas.TextFont.Name = "Arial Black";
        canvas.TextFont.Height = 15 * k / 100;
        canvas.TextFont.Color = plat::kWhite;
        const plat::Size size = canvas.TextExtent(text);
        canvas.TextOut((box->Width() - size.Width) / 2, (box->Height() - size.Height) / 2, text);
    };
    box->Hide();
    box->OnClick = [this, &open, lockedInKiosk] {
        // The child-proof mode keeps the therapist's recordings out of a child's reach.
        if (busy_ || (lockedInKiosk && kiosk_) || !open) return;
        // The form listens or records through its own device; the tab's recorder lets go first.
        if (recorder_) recorder_->Close();
        open();
        DropFocus();
    };
    return button;
}

void RecordingsTab::CreateOwnVoiceButton(std::function<void()> open) {
    openOwnVoice_ = std::move(open);
    ownVoiceButton_ = MakeFormButton(kOwnVoiceText, layout_.Play().place.X - 20 * Scale() / 100, openOwnVoice_, true);
}

void RecordingsTab::CreateMirrorButton(std::function<void()> open) {
    openMirror_ = std::move(open);
    const int k = Scale();
    const int right = ownVoiceButton_ ? ownVoiceButton_->Left() - 12 * k / 100 : layout_.Play().place.X - 20 * k / 100;
    mirrorButton_ = MakeFormButton(kMirrorText, right, openMirror_, false);
}

void RecordingsTab::ShowFormButtons(bool shown) {
    if (ownVoiceButton_) ownVoiceButton_->SetVisible(shown);
    if (mirrorButton_) mirrorButton_->SetVisible(shown);
}

void RecordingsTab::SetKiosk(bool on) {
    kiosk_ = on;
    if (ownVoiceButton_) ownVoiceButton_->Invalidate();
}
