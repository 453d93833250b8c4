/*
 * Passes each count to the statistics store only when one was given. End ties the single record of
 * each game to the modal summary. The StopHold counter lets the last open scope run an end that
 * arrived while it was open.
 */
#include "play/GameSession.h"

#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"
#include "platform/Form.h"

GameSession::GameSession(plat::Form& form, const GameServices& services, std::function<void()> newGame,
                         std::function<bool()> completed)
    : form_(form),
      stats_(services.Stats),
      summary_(services.Summary),
      newGame_(std::move(newGame)),
      completed_(std::move(completed)) {}

GameSession::StopHold::~StopHold() {
    // Nested holds: with two scopes open, an End inside both sets endPending_. The inner
    // destructor brings holds_ to 1 and returns; the outer brings it to 0 and runs End once. The
    // flag is cleared first so that End starts fresh.
    if (--session_.holds_ > 0 || !session_.endPending_) return;
    session_.endPending_ = false;
    session_.End();
}

void GameSession::Begin(CUstGry& settings) {
    running_ = true;
    // An end remembered from an earlier game does not carry into this one.
    endPending_ = false;
    if (stats_) stats_->BeginGame(settings);
}

void GameSession::NoteActivity() {
    if (stats_) stats_->NoteActivity();
}

void GameSession::AddHint() {
    if (stats_) stats_->AddHint();
}

void GameSession::AddCorrect() {
    if (stats_) stats_->AddCorrect();
}

void GameSession::AddWrong() {
    if (stats_) stats_->AddWrong();
}

void GameSession::TakeBack(Answer answer) {
    if (stats_) stats_->TakeBack(answer);
}

void GameSession::End() {
    if (summary_ && summary_->Visible()) return;
    if (holds_ > 0) {
        endPending_ = true;
        return;
    }
    FinishCounting();
    ShowSummaryAndAnswer();
}

// Only the game's first end counts, so a stop that comes back later can never write a second record.
void GameSession::FinishCounting() {
    if (!running_) return;
    running_ = false;
    // An empty completed callback counts the game as not completed.
    const bool completed = completed_ && completed_();
    if (stats_) {
        stats_->EndGame();
        stats_->WriteRecord(completed);
    }
}

void GameSession::ShowSummaryAndAnswer() {
    if (summary_) summary_->SetDetail(detail_ ? detail_() : std::string());
    // With no summary form the answer is kKoniec, so the form closes directly.
    const int answer = summary_ ? summary_->ShowModal() : TFormKoniecGry::kKoniec;
    if (answer == TFormKoniecGry::kOdNowa) {
        if (newGame_) newGame_();
    } else if (answer == TFormKoniecGry::kKoniec) {
        form_.Close();
    }
}
