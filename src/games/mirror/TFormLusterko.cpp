/*
 * Runs the mirror game form. A poll timer pulls judged frames from the listener, feeds them to the
 * hold game and repaints only the regions whose shown values changed. Targets come from the wzorce
 * file and are reloaded on a new game, on a change of sound and after a wzorzec is recorded. While
 * a wzorzec is being taken, frames still move the needle and verdict but do not reach the game,
 * and choosing another sound is refused. Gloski in the settings collects a bit for each sound
 * practised.
 */
#include "games/mirror/TFormLusterko.h"

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "content/Maski.h"
#include "gfx/CBlad.h"
#include "gfx/CTransBitmap.h"
#include "gfx/controls/CPrzyciskC.h"
#include "platform/RecordingDevice.h"
#include "sibilant/WzorzecStore.h"

namespace {

constexpr const char* kErrorCaption = "Błąd podczas próby nagrania";

// Maps a place to its phoneme bit for the settings record; the trailing 0 is reached only by a
// value outside the three places.
uint16_t PhonemeBit(sibilant::Place place) {
    switch (place) {
        case sibilant::Place::SZ: return GL_SZ;
        case sibilant::Place::SS: return GL_SS;
        case sibilant::Place::S: return GL_S;
    }
    return 0;
}

std::unique_ptr<CTransBitmap> LoadSprite(const std::string& black, const std::string& white) {
    auto sprite = std::make_unique<CTransBitmap>();
    // A non-zero result from loading the pair becomes a missing-resources error, which ends the
    // form's construction.
    if (sprite->LoadFromJpegPair(black, white) != 0) throw CBlad(CBlad::kMissingResources);
    return sprite;
}

}  // namespace

const char* TFormLusterko::HelpText() {
    return "Lusterko ocenia tylko długo trzymaną głoskę, nie słowa: pokazuje, czy szum jest „jak wzorzec”, "
           "czy „bardziej jak SZ”, „Ś” lub „S”, a nie to, czy mowa jest poprawna.";
}

TFormLusterko::TFormLusterko(const GameServices& services, std::filesystem::path wzorceFile)
    : GameForm("Lusterko", services),
      layout_(Screen()),
      wzorceFile_(std::move(wzorceFile)),
      settings_(CUstGry::kLusterko, kLusterkoName.Name),
      game_(Session()),
      listener_(Runtime().OpenCapture()),
      pollTimer_(kPollMs, false) {
    RequirePictureFile(layout_.background);
    balloon_ = LoadSprite(layout_.balloonBlack, layout_.balloonWhite);
    smiley_ = LoadSprite(layout_.smileyBlack, layout_.smileyWhite);
    A_Stop.Name = "A_Stop";
    A_Stop.OnExecute = [this] { Stop(); };
    A_NowaGra.Name = "A_NowaGra";
    A_NowaGra.OnExecute = [this] { NewGame(); };
    stopButton_ = std::make_unique<CPrzyciskC>(*this, "stop", ScreenBuffer().GetCanvas(), layout_.stop.X, layout_.stop.Y, &A_Stop);
    MarkStopControl(stopButton_->GetImage());
    // The timer only calls Poll; it is switched on only by NewGame or Stop, once listening starts.
    pollTimer_.OnTimer = [this] { Poll(); };
    // The game starts on S here, so NewGame has a target to reuse.
    settings_.Gloski = PhonemeBit(sibilant::Place::S);
    game_.Start(sibilant::Place::S);
}

TFormLusterko::~TFormLusterko() {
    pollTimer_.SetEnabled(false);
    listener_.Stop();
}

void TFormLusterko::NewGame() {
    LoadTargets();
    // Keeps the current sound but resets the counts and the goal; Gloski goes back to that sound
    // alone.
    game_.Start(game_.Target());
    settings_.Gloski = PhonemeBit(game_.Target());
    needle_.reset();
    onTarget_ = false;
    heard_.reset();
    shownHeldMs_ = -1;
    listening_ = listener_.Start();
    // When capture fails, the recorder's error text fills the verdict area in place of a judged
    // sound.
    verdict_ = listening_ ? "" : plat::RecorderErrorText(listener_.ErrorCode());
    pollTimer_.SetEnabled(listening_);
    Session().Begin(settings_);
    PaintScreen();
}

void TFormLusterko::Stop() {
    pollTimer_.SetEnabled(false);
    listener_.Stop();
    listening_ = false;
    // The session ends before listening resumes; the block below restarts capture only while the
    // form is still visible.
    Session().End();
    // Back from the summary to the same game: the mirror listens again.
    if (Visible() && !listening_) {
        listening_ = listener_.Start();
        pollTimer_.SetEnabled(listening_);
    }
}

void TFormLusterko::FormClose() {
    pollTimer_.SetEnabled(false);
    listener_.Stop();
    listening_ = false;
}

void TFormLusterko::LoadTargets() {
    const sibilant::Wzorce wzorce = sibilant::LoadWzorce(wzorceFile_);
    listener_.SetTargets(sibilant::TargetSet(wzorce), game_.Target());
    // A slot with a value means a recorded wzorzec for this sound; otherwise the status reports
    // the default.
    const bool own = wzorce[static_cast<size_t>(game_.Target())].has_value();
    wzorzecStatus_ = std::string("Wzorzec ") + sibilant::PlaceName(game_.Target()) + (own ? ": nagrany" : ": domyślny");
}

void TFormLusterko::Poll() {
    const std::vector<MirrorListener::Frame> frames = listener_.Poll();
    // No completed frames means nothing can have changed, so nothing is repainted.
    if (frames.empty()) return;
    const bool wasOnTarget = onTarget_;
    const std::optional<double> oldNeedle = needle_;
    const std::string oldVerdict = verdict_;
    for (const MirrorListener::Frame& frame : frames) Judge(frame);
    if (listener_.TakingWzorzec()) {
        // Checked after the whole batch, so the frames just polled count toward the 400.
        if (auto held = listener_.FinishedWzorzec()) FinishWzorzec(*held);
    }
    // Needle positions are compared in pixels, so moves within one pixel leave the bar alone; no
    // needle maps to -1.
    const auto pixel = [this](const std::optional<double>& n) { return n ? layout_.BarX(*n) : -1; };
    if (pixel(oldNeedle) != pixel(needle_)) Refresh(layout_.bar, &TFormLusterko::PaintBar);
    if (oldVerdict != verdict_ || wasOnTarget != onTarget_) Refresh(layout_.verdict, &TFormLusterko::PaintVerdict);
    // Held time is compared in 100 ms steps: 2340 and 2390 ms both give 23, so neither the track
    // nor the score is repainted.
    if (game_.HeldMs() / 100 != shownHeldMs_ / 100 || game_.Wrong() != shownWrong_) {
        Refresh(layout_.track, &TFormLusterko::PaintTrack);
        Refresh(layout_.score, &TFormLusterko::PaintScore);
    }
}

void TFormLusterko::Judge(const MirrorListener::Frame& frame) {
    const FrameJudgement& j = frame.Judgement;
    needle_ = j.Sibilant ? std::optional<double>(frame.Needle) : std::nullopt;
    onTarget_ = j.OnTarget;
    heard_ = j.Sibilant ? std::optional(j.Nearest) : std::nullopt;
    if (!j.Sibilant) verdict_.clear();
    else if (j.OnTarget) verdict_ = std::string(sibilant::PlaceName(j.Nearest)) + " – jak wzorzec";
    else verdict_ = std::string("bardziej jak ") + sibilant::PlaceName(j.Nearest);
    // While the wzorzec is taken the child is not playing.
    if (listener_.TakingWzorzec()) return;
    // The goal is read before Feed so that a reached goal shows up as a change in the time to
    // beat.
    const int goalBefore = game_.GoalMs();
    const HoldGame::Event event = game_.Feed(j);
    // A reached goal plays praise. Setting shownHeldMs_ to -1000 makes its hundreds -10, which no
    // held time gives, so the next Poll repaints the track and the score.
    if (event == HoldGame::Event::GoalReached) {
        PlayFeedback(kFeedbackPraise, false);
        // The time to beat moved up: the track's goal line with it.
        if (goalBefore != game_.GoalMs()) shownHeldMs_ = -1000;
    }
}

void TFormLusterko::ChooseTarget(sibilant::Place place) {
    // Ignored while a wzorzec is being taken, so the recording stays tied to one sound. Also
    // ignored for the current sound, which would otherwise reset the counts.
    if (listener_.TakingWzorzec() || place == game_.Target()) return;
    Session().NoteActivity();
    // The new sound restarts the goal at 3 s and zeroes the counts.
    game_.Start(place);
    // The record names every sound practised in the game.
    settings_.Gloski |= PhonemeBit(place);
    LoadTargets();
    PaintScreen();
}

void TFormLusterko::RecordWzorzec() {
    // Needs working capture; a second press while recording does nothing.
    if (!listening_ || listener_.TakingWzorzec()) return;
    Session().NoteActivity();
    listener_.BeginWzorzec();
    wzorzecStatus_ = std::string("Słucham… Powiedz i trzymaj ") + sibilant::PlaceName(game_.Target()) + " przez 3 sekundy.";
    PaintScreen();
}

void TFormLusterko::FinishWzorzec(const sibilant::HeldSibilant& held) {
    const char* name = sibilant::PlaceName(game_.Target());
    // Nothing is saved, and the old targets stay in use.
    if (!held.Held) {
        wzorzecStatus_ = std::string("Nie słychać trzymanej głoski ") + name + ". Spróbuj jeszcze raz.";
        PaintScreen();
        return;
    }
    // The file is read again so that the other sounds' wzorce are kept and only this sound's slot
    // is replaced.
    sibilant::Wzorce wzorce = sibilant::LoadWzorce(wzorceFile_);
    wzorce[static_cast<size_t>(game_.Target())] = sibilant::SibilantMeasures{held.CentreHz, held.PeakHz};
    std::string error;
    if (!sibilant::SaveWzorce(wzorceFile_, wzorce, &error)) {
        Runtime().ShowError(this, error, kErrorCaption);
        // After a failed save, the targets come from the file as stored, and LoadTargets also
        // replaces the listening message with the stored status.
        LoadTargets();
        PaintScreen();
        return;
    }
    LoadTargets();
    wzorzecStatus_ = std::string("Zapisano wzorzec ") + name + ".";
    PaintScreen();
}

void TFormLusterko::FormMouseDown(plat::MouseButton button, int x, int y) {
    // The base handling runs for every button; only the left button reaches the target and wzorzec
    // buttons.
    GameForm::FormMouseDown(button, x, y);
    if (button == plat::MouseButton::Left) MouseDown(x, y);
}

void TFormLusterko::MouseDown(int x, int y) {
    for (sibilant::Place place : sibilant::kPlaces) {
        // targets is indexed by the place's value, so kPlaces must follow the boxes' order SZ, Ś,
        // S.
        if (layout_.targets[static_cast<size_t>(place)].Contains(x, y)) {
            ChooseTarget(place);
            // Returning after a target hit keeps a press from also reaching the wzorzec button.
            return;
        }
    }
    if (layout_.wzorzecButton.Contains(x, y)) RecordWzorzec();
}
