/*
 * Ties one game's play to the run's statistics and to the end-of-game summary. Begin starts a
 * counted game, and the Add and NoteActivity calls pass events on only when a statistics record
 * exists. End counts the game once and then shows the summary modally. While holds_ is above zero,
 * End only marks itself pending, and the last StopHold to be destroyed runs it.
 */
#include "menu/GameSession.h"

#include "app/Program.h"
#include "menu/CStatRec.h"
#include "menu/CUstGry.h"
#include "menu/TFormKoniecGry.h"
#include "platform/Form.h"

GameSession::GameSession(plat::Form& form, std::function<void()> newGame, std::function<bool()> completed)
    : form_(form), newGame_(std::move(newGame)), completed_(std::move(completed)) {}

GameSession::StopHold::~StopHold() {
    // Only the hold that brings the count to zero runs End, and only when an End is pending.
    if (--session_.holds_ > 0 || !session_.endPending_) return;
    session_.endPending_ = false;
    session_.End();
}

void GameSession::Begin(CUstGry& settings) {
    running_ = true;
    endPending_ = false;
    if (CStatRec* stats = StatRec()) stats->BeginGame(settings);
}

void GameSession::NoteActivity() {
    if (CStatRec* stats = StatRec()) stats->NoteActivity();
}

void GameSession::AddHint() {
    if (CStatRec* stats = StatRec()) stats->AddHint();
}

void GameSession::AddCorrect() {
    if (CStatRec* stats = StatRec()) stats->AddCorrect();
}

void GameSession::AddWrong() {
    if (CStatRec* stats = StatRec()) stats->AddWrong();
}

void GameSession::End() {
    TFormKoniecGry* summary = Forms().KoniecGry;
    // When a summary is already on screen, a second End returns at once.
    if (summary && summary->Visible()) return;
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
    // completed_ is asked before EndGame; an empty callback records the game as not completed.
    const bool completed = completed_ && completed_();
    if (CStatRec* stats = StatRec()) {
        stats->EndGame();
        stats->WriteRecord(completed);
    }
}

void GameSession::ShowSummaryAndAnswer() {
    TFormKoniecGry* summary = Forms().KoniecGry;
    // Without a summary form the answer counts as kKoniec, so the game form closes. Any other
    // answer leaves the form open.
    const int answer = summary ? summary->ShowModal() : TFormKoniecGry::kKoniec;
    if (answer == TFormKoniecGry::kOdNowa) {
        if (newGame_) newGame_();
    } else if (answer == TFormKoniecGry::kKoniec) {
        form_.Close();
    }
}
