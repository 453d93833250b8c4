#include "menu/RecordingsTab.h"

#include <utility>

#include "app/CDisplay.h"
#include "gfx/controls/CPrzyciskP.h"
#include "gfx/controls/CScrollBar.h"
#include "menu/RecordingsPanel.h"
#include "menu/TFormMainLayout.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"

namespace {

plat::Font HeadingFont() {
    plat::Font font;
    font.Name = "Arial Black";
    font.Height = 13;
    return font;
}

// The headings stand over the rows' columns once the rows are placed; until then they stay
// hidden, and they get their font and text when the tab first shows them.
std::unique_ptr<plat::Label> MakeHeading(plat::Form& owner) {
    auto label = std::make_unique<plat::Label>(owner);
    label->SetTransparent(true);
    label->Hide();
    return label;
}

}  // namespace

RecordingsTab::RecordingsTab(plat::Form& form, const TFormMainLayout& layout, plat::Canvas& clean,
                             const RecordingsMaker& makeRecordings, std::function<void(bool ready)> lockMenu)
    : form_(form), layout_(layout), lockMenu_(std::move(lockMenu)), makeRecordings_(makeRecordings) {
    CreateButtons(clean);
    vL_Nazwisko = MakeHeading(form_);
    vL_Data = MakeHeading(form_);
    MakeRecordings();
    A_Rec_Rec.OnExecute = [this] { Record(); };
    A_Rec_Play.OnExecute = [this] { Play(); };
    MPStop.OnExecute = [this] { Stop(); };
}

RecordingsTab::~RecordingsTab() {
    // The recorder goes first: its end must not reach a catalogue that is gone.
    recorder_.reset();
    recordings_.reset();
    catalogue_.reset();
}

void RecordingsTab::CreateButtons(plat::Canvas& clean) {
    plat::Canvas& screen = form_.GetCanvas();
    auto make = [&](const TFormMainLayout::SButton& b, plat::Action* action) {
        return std::make_unique<CPrzyciskP>(form_, b.picture, screen, clean, b.place.X, b.place.Y, action);
    };
    recordButton_ = make(layout_.Record(), &A_Rec_Rec);
    playButton_ = make(layout_.Play(), &A_Rec_Play);
    recStopButton_ = make(layout_.RecStop(), &MPStop);
    // The scroll buttons have no action: releasing a mouse button over them scrolls.
    upButton_ = make(layout_.Up(), nullptr);
    downButton_ = make(layout_.Down(), nullptr);
    upButton_->OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int x, int y) {
        if (recordings_ && upButton_->ClientRect().Contains(x, y)) recordings_->ScrollUp();
    };
    downButton_->OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int x, int y) {
        if (recordings_ && downButton_->ClientRect().Contains(x, y)) recordings_->ScrollDown();
    };
    recordingsBar_ = std::make_unique<CScrollBar>(form_, 0, 0, screen, clean);
}

// The headings over the rows' columns, the scroll buttons beside the date column and the bar
// between them.
void RecordingsTab::PlaceControls() {
    const CDisplay& d = Display();
    const bool small = d.IsSmallSet();
    vL_Nazwisko->SetLeft(d.OffsetX + (small ? 229 : 329));
    vL_Nazwisko->SetTop(d.OffsetY + (small ? 155 : 200));
    vL_Data->SetLeft(d.OffsetX + (small ? 414 : 524));
    vL_Data->SetTop(d.OffsetY + (small ? 155 : 200));
    const int buttonsX = RecordingsPanel::ScrollButtonsLeft();
    upButton_->SetPosition(buttonsX, -1);
    downButton_->SetPosition(buttonsX, -1);
    recordingsBar_->SetTrack(upButton_->Left() + 4, upButton_->Top() + 30, downButton_->Top() - 5);
}

void RecordingsTab::MakeRecordings() {
    if (!makeRecordings_) return;
    auto life = form_.Life();
    MenuRecordings made = makeRecordings_([this, life] {
        if (!life.expired()) Stop();
    });
    catalogue_ = std::move(made.catalogue);
    recorder_ = std::move(made.recorder);
    if (catalogue_) {
        recordings_ = std::make_unique<RecordingsPanel>(*catalogue_);
        recordings_->BuildPanel(form_, form_.GetCanvas(), *recordingsBar_);
        PlaceControls();
    }
    // The own voice belongs to the user, not to a child: its button is made once.
    if (made.openOwnVoice && !openOwnVoice_) CreateOwnVoiceButton(std::move(made.openOwnVoice));
    if (made.openMirror && !openMirror_) CreateMirrorButton(std::move(made.openMirror));
}

void RecordingsTab::ReplaceRecordings() {
    if (busy_) Stop();
    // The recorder goes first: its end must not reach a catalogue that is gone.
    recorder_.reset();
    if (recordings_ && rowsShown_) recordings_->HideRows();
    recordings_.reset();
    catalogue_.reset();
    MakeRecordings();
    // The tab shows the new catalogue's rows at its next paint.
    rowsShown_ = false;
    form_.Invalidate();
}

void RecordingsTab::ShowHeadings() {
    for (auto [heading, caption] : {std::pair{vL_Nazwisko.get(), "Imię i Nazwisko"}, std::pair{vL_Data.get(), "Data"}}) {
        if (heading->Caption().empty()) {
            heading->SetFont(HeadingFont());
            heading->SetCaption(caption);
        }
        heading->Show();
    }
}

void RecordingsTab::Show() {
    onTab_ = true;
    if (rowsShown_) {
        // A repaint: the background was drawn over the tick boxes, the rest paints itself.
        if (recordings_) recordings_->RedrawRows();
        return;
    }
    rowsShown_ = true;
    if (recordings_) recordings_->ShowRows();
    ShowHeadings();
    upButton_->Show();
    downButton_->Show();
    recordingsBar_->Show();
    recStopButton_->Hide();
    recordButton_->Show();
    playButton_->Show();
    ShowFormButtons(true);
    DropFocus();
}

void RecordingsTab::Leave() {
    onTab_ = false;
    rowsShown_ = false;
    if (recordings_) recordings_->HideRows();
    vL_Nazwisko->Hide();
    vL_Data->Hide();
    upButton_->Hide();
    downButton_->Hide();
    recordingsBar_->HideThumb();
    recordButton_->Hide();
    playButton_->Hide();
    recStopButton_->Hide();
    ShowFormButtons(false);
}

void RecordingsTab::WheelScroll(bool up) {
    if (!recordings_ || !onTab_) return;
    if (up && upButton_->Ready()) recordings_->ScrollUp();
    if (!up && downButton_->Ready()) recordings_->ScrollDown();
}

void RecordingsTab::DropFocus() { form_.SetActiveControl(nullptr); }

void RecordingsTab::Close() {
    if (recorder_) recorder_->Close();
    busy_ = false;
}

void RecordingsTab::MenuActivated() {
    if (!recorder_) return;
    recorder_->Enable();
    if (!busy_) recorder_->Close();
}

// The tab's own sound survives a repaint, which today's platform runs for many small reasons.
void RecordingsTab::ApplyRecorderRule() {
    if (!recorder_ || busy_) return;
    const bool running = recorder_->IsBusy();
    if ((onTab_ && running) || (!onTab_ && !running)) recorder_->Close();
}

void RecordingsTab::RestRecorder() {
    if (recorder_) recorder_->Disable();
}

void RecordingsTab::WakeRecorder() {
    if (recorder_) recorder_->Enable();
}

void RecordingsTab::CloseRecorder() {
    if (recorder_) recorder_->Close();
}
