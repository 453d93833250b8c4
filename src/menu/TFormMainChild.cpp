// The main menu's part in the children's sessions: the line that shows whose session it is, the
// settings saved after each change and another child's recordings.
#include "app/Program.h"
#include "menu/RecordingsPanel.h"
#include "menu/TFormMain.h"

namespace {

plat::Font ChildFont(bool small) {
    plat::Font font;
    font.Name = "Arial Black";
    font.Height = small ? 15 : 18;
    return font;
}

}  // namespace

void TFormMain::CreateChildLine() {
    const plat::Point place = layout_.ChildLine();
    childLabel_ = std::make_unique<plat::Label>(*this);
    childLabel_->SetTransparent(true);
    childLabel_->SetFont(ChildFont(layout_.SmallSet()));
    childButton_ = std::make_unique<plat::PushButton>(*this, "Dodaj dziecko");
    childButton_->SetBounds(place.X, place.Y, 130, 28);
    childButton_->OnClick = [this] {
        if (childPicker_ && !busy_ && !kiosk_) childPicker_();
    };
    ShowChild({});
}

void TFormMain::ShowChild(const std::string& name) {
    const plat::Point place = layout_.ChildLine();
    childButton_->SetCaption(name.empty() ? "Dodaj dziecko" : "Zmień dziecko");
    childLabel_->SetCaption(name.empty() ? "Kto ćwiczy? Dodaj dziecko, aby zapisywać jego wyniki osobno."
                                         : "Ćwiczy: " + name);
    childLabel_->SetBounds(place.X + childButton_->Width() + 12, place.Y + (28 - childLabel_->Height()) / 2,
                           childLabel_->Width(), childLabel_->Height());
    Invalidate();
}

void TFormMain::SettingsChanged() {
    if (settingsChanged_) settingsChanged_();
}

void TFormMain::SettingsReplaced() { Invalidate(); }

void TFormMain::MakeRecordings() {
    if (!makeRecordings_) return;
    auto life = Life();
    MenuRecordings made = makeRecordings_([this, life] {
        if (!life.expired()) MPStopExecute();
    });
    catalogue_ = std::move(made.catalogue);
    recorder_ = std::move(made.recorder);
    if (catalogue_) {
        recordings_ = std::make_unique<RecordingsPanel>(*catalogue_);
        recordings_->BuildPanel(*this, GetCanvas());
    }
    // The own voice belongs to the user, not to a child: its button is made once.
    if (made.openOwnVoice && !openOwnVoice_) CreateOwnVoiceButton(std::move(made.openOwnVoice));
    if (made.openMirror && !openMirror_) CreateMirrorButton(std::move(made.openMirror));
}

void TFormMain::ReplaceRecordings() {
    if (busy_) MPStopExecute();
    // The recorder goes first: its end must not reach a catalogue that is gone.
    recorder_.reset();
    if (recordings_ && recordingsViewShown_) recordings_->HideRows();
    recordings_.reset();
    catalogue_.reset();
    MakeRecordings();
    // The recordings tab shows the new catalogue's rows at its next paint.
    recordingsViewShown_ = false;
    Invalidate();
}
