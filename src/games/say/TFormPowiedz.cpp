/*
 * Runs the say game's window. The constructor binds eight buttons from a table and hooks the
 * recorder's end and the summary's detail. NewGame deals cards by the level and shows the first
 * card, then opens the child's attempts store in a posted task and attaches it to the round.
 * Scoring by button or key 1 to 3 ends any take and keeps its file only when it can be stored. It
 * then advances the round and either ends the game or shows the next card. Backspace undoes the
 * last score and adopts that score's recording again.
 */
#include "games/say/TFormPowiedz.h"

#include <cstdio>

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "content/CSlowa.h"
#include "content/WordPictures.h"
#include "gfx/controls/CPrzyciskC.h"
#include "play/CUstGry.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "platform/RecordingDevice.h"

namespace {

// The key code that undoes the last score.
constexpr char32_t kBackspace = 8;

// "20261217-224503-120": the session of a game and the start of its recordings' names (UTC).
std::string SessionName(const plat::SystemTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second,
                  t.Milliseconds);
    return text;
}

}  // namespace

TFormPowiedz::TFormPowiedz(const GameServices& services)
    : GameForm("Powiedz", services),
      layout_(Screen()),
      round_(Session(), Words()),
      take_(Runtime().OpenRecorder()) {
    RequirePictureFile(layout_.background);
    // A null run means the action's handler is set after the loop, or not at all.
    const struct {
        plat::Action* action;
        const char* name;
        const char* picture;
        plat::Point at;
        const char* caption;
        void (TFormPowiedz::*run)();
    } controls[] = {
        {&A_Posluchaj, "A_Posluchaj", "posluchaj", layout_.listen, "posłuchaj", nullptr},
        {&A_Nagraj, "A_Nagraj", "rrec", layout_.record, "nagraj", &TFormPowiedz::ToggleRecording},
        {&A_Odsluchaj, "A_Odsluchaj", "rodtworz", layout_.playBack, "odsłuchaj", nullptr},
        {&A_Dobrze, "A_Dobrze", "dobrze", layout_.right, "dobrze (1)", nullptr},
        {&A_Prawie, "A_Prawie", "prawie", layout_.nearly, "prawie (2)", nullptr},
        {&A_Zle, "A_Zle", "zle", layout_.wrong, "źle (3)", nullptr},
        {&A_Litery, "A_Litery", "litery", layout_.letters, "", &TFormPowiedz::ToggleLetters},
        {&A_Stop, "A_Stop", "stop", layout_.stop, "", &TFormPowiedz::Stop},
    };
    for (const auto& c : controls) {
        c.action->Name = c.name;
        // The member function pointer is captured by value and called on this form.
        if (c.run) c.action->OnExecute = [this, run = c.run] { (this->*run)(); };
        // Every button draws on the work bitmap's canvas.
        buttons_.push_back({c.action,
                            std::make_unique<CPrzyciskC>(*this, c.picture, ScreenBuffer().GetCanvas(), c.at.X, c.at.Y, c.action),
                            c.caption});
    }
    A_Posluchaj.OnExecute = [this] {
        Session().NoteActivity();
        // Any playback is silenced before the word plays.
        take_.Silence();
        if (const SayCard* card = round_.Current()) Words().PlayWordIfPresent(Words().Entry(card->Entry), false);
    };
    A_Odsluchaj.OnExecute = [this] {
        Session().NoteActivity();
        take_.Play();
    };
    A_Dobrze.OnExecute = [this] { ScoreCard(AttemptScore::Right); };
    A_Prawie.OnExecute = [this] { ScoreCard(AttemptScore::Nearly); };
    A_Zle.OnExecute = [this] { ScoreCard(AttemptScore::Wrong); };
    A_NowaGra.Name = "A_NowaGra";
    A_NowaGra.OnExecute = [this] { NewGame(); };
    // Button throws when an action has no button; the stop action is in the table, so one is
    // found.
    MarkStopControl(Button(A_Stop).GetImage());
    // The screen repaints whenever a take ends, whether it hit the limit or was ended by a press.
    take_.OnFinished = [this] { PaintScreen(); };
    Session().SetSummaryDetail([this] {
        const std::string shares = SharesText(round_.Shares());
        // With nothing scored the detail stays empty, without its heading.
        return shares.empty() ? shares : "Dobrze powiedziane: " + shares;
    });
}

TFormPowiedz::~TFormPowiedz() = default;

CPrzyciskC& TFormPowiedz::Button(plat::Action& action) {
    for (ButtonSlot& slot : buttons_)
        if (slot.Action == &action) return *slot.Button;
    throw std::logic_error("no button for " + action.Name);
}

GameReadiness TFormPowiedz::Readiness() {
    const int words = static_cast<int>(SayCandidates(Words(), GameSettings()).size());
    // Ready with at least one candidate word; a single word is enough, since dealing repeats it.
    return GameReadiness{words > 0, words, 1};
}

void TFormPowiedz::PrepareFirstCard() {
    PrepareScreen();
    OpenFonts();
}

bool TFormPowiedz::LettersShown() const { return GameSettings().PokazLitery; }

bool TFormPowiedz::Recorded() const { return GameSettings().NagrywajProby; }

void TFormPowiedz::NewGame() {
    take_.Release(false);
    CUstGry& settings = GameSettings();
    const std::vector<SayCard> cards = DealCards(SayCandidates(Words(), settings), SayWordCount(settings.Poziom));
    // The round starts with no store; scores made before the posted task runs are not stored.
    round_.Start(cards, SessionName(Runtime().Clock().UtcNow()), nullptr);
    takeError_.clear();
    Session().Begin(settings);
    ShowCard(true);
    // The card is up first; the store opens before the therapist can score it (opening and checking
    // the database takes longer than showing the card).
    Runtime().Post([this, life = Life()] {
        // The form may have closed before the task runs; its life token is then expired and
        // nothing happens.
        if (life.expired()) return;
        OpenStore();
        round_.UseStore(store_.get());
        if (!notice_.empty()) PaintScreen();
    });
}

// The store stays open from game to game while the child's folder stays the same and it can write.
void TFormPowiedz::OpenStore() {
    const std::optional<std::filesystem::path> folder = ChildFolder();
    // The open store is reused only for the same folder and when it is not unwritable; a ready
    // store also clears the notice.
    if (store_ && folder && store_->Folder() == *folder && store_->State() != AttemptStore::Opened::Unwritable) {
        if (store_->State() == AttemptStore::Opened::Ready) notice_.clear();
        return;
    }
    store_.reset();
    notice_.clear();
    // With no child folder there is no store, and scores are counted but not kept.
    if (!folder) return;
    store_ = std::make_unique<AttemptStore>(*folder);
    switch (store_->State()) {
        case AttemptStore::Opened::Ready: break;
        case AttemptStore::Opened::StartedAfresh:
            notice_ = std::string("Plik z wynikami wymowy był uszkodzony: odłożono go jako ") + kDamagedAttemptsFile +
                      " i zaczęto nowy.";
            break;
        case AttemptStore::Opened::Unwritable:
            notice_ = "Wyniki nie są zapisywane: " + store_->Error();
            break;
    }
}

void TFormPowiedz::Stop() {
    // Recording ends without playback and any playback is silenced before the session ends.
    take_.Finish(false);
    take_.Silence();
    Session().End();
}

void TFormPowiedz::FormClose() {
    // A take that was never scored is not kept.
    take_.Release(false);
}

void TFormPowiedz::FormKeyPress(char32_t& key) {
    // The base form handles the key first; keys 1, 2, 3 and backspace are then consumed by setting
    // them to 0.
    GameForm::FormKeyPress(key);
    switch (key) {
        case U'1': ScoreCard(AttemptScore::Right); break;
        case U'2': ScoreCard(AttemptScore::Nearly); break;
        case U'3': ScoreCard(AttemptScore::Wrong); break;
        case kBackspace: UndoScore(); break;
        default: return;
    }
    key = 0;
}

std::filesystem::path TFormPowiedz::TakePath() const {
    const SayCard* card = round_.Current();
    // With no store or no current card the path is empty, which recording reports as having
    // nowhere to save.
    if (!store_ || !card) return {};
    char number[16];
    // Card numbers are 1-based and two digits wide, so the third card of session S gives
    // S-03-<word>.wav.
    std::snprintf(number, sizeof number, "%02d", round_.CurrentIndex() + 1);
    return store_->RecordingsFolder() / (round_.Session() + "-" + number + "-" + Words().Entry(card->Entry).name + ".wav");
}

void TFormPowiedz::ToggleRecording() {
    Session().NoteActivity();
    // Recording is possible only during a game and with attempt recording switched on.
    if (!Session().Running() || !Recorded()) return;
    if (take_.Recording()) {
        take_.Finish(true);
        return;
    }
    const std::filesystem::path file = TakePath();
    takeError_.clear();
    if (file.empty()) {
        takeError_ = "Nie ma gdzie zapisać nagrania.";
    } else if (take_.Start(file, &takeError_)) {
        takeError_.clear();
    }
    PaintScreen();
}

void TFormPowiedz::ScoreCard(AttemptScore score) {
    if (!Session().Running() || !round_.Current()) return;
    take_.Finish(false);
    take_.Silence();
    // Only the file name is stored, and only when recording is on and a take exists.
    const std::string recording = Recorded() && !take_.File().empty() ? take_.File().filename().string() : "";
    if (!round_.Score(score, recording, Runtime().Clock().UtcNowMs()))
        notice_ = "Wyniki nie są zapisywane: " + round_.StoreError();
    // The take's file stays only when it was recorded, a store is open and the store is not
    // unwritable; otherwise it is deleted.
    take_.Release(!recording.empty() && store_ && store_->State() != AttemptStore::Opened::Unwritable);
    // On the last card, praise for a right answer plays over the final screen before the session
    // ends.
    if (round_.Finished()) {
        PaintScreen();
        if (score == AttemptScore::Right) PlayFeedback(kFeedbackPraise, true);
        Session().End();
        return;
    }
    // After a right score the card is shown silently; praise plays first, then the word, with
    // stops held until both finish.
    ShowCard(score != AttemptScore::Right);
    if (score == AttemptScore::Right) {
        auto hold = Session().HoldStops();
        PlayFeedback(kFeedbackPraise, true);
        if (const SayCard* card = round_.Current()) Words().PlayWordIfPresent(Words().Entry(card->Entry), false);
    }
}

void TFormPowiedz::UndoScore() {
    if (!Session().Running()) return;
    // An unscored take for the current card is discarded before the score is taken back.
    take_.Release(false);
    const std::optional<SayRound::Scored> undone = round_.Undo();
    if (!undone) return;
    // The undone score's recording becomes the current take again, so it can be played and kept by
    // the next score.
    if (!undone->Recording.empty() && store_) take_.Adopt(store_->RecordingsFolder() / undone->Recording);
    ShowCard(false);
}

void TFormPowiedz::ToggleLetters() {
    Session().NoteActivity();
    GameSettings().PokazLitery = !GameSettings().PokazLitery;
    PaintScreen();
}

void TFormPowiedz::ShowCard(bool sayWord) {
    const SayCard* card = round_.Current();
    // The picture is loaded at the size of the layout's picture box; with no card it is null.
    picture_ = card ? LoadWordPicture(Words().Entry(card->Entry).name, layout_.picture.Width(), layout_.picture.Height())
                    : nullptr;
    takeError_.clear();
    PaintScreen();
    // The card is presented before its word plays, so it is visible while it is said.
    Runtime().Present();
    if (sayWord && card) Words().PlayWordIfPresent(Words().Entry(card->Entry), false);
}

void TFormPowiedz::ShowButtons() {
    const bool recorded = Recorded();
    // The record and play-back buttons are shown only when attempt recording is on.
    Button(A_Nagraj).GetImage().SetVisible(recorded);
    Button(A_Odsluchaj).GetImage().SetVisible(recorded);
}
