/*
 * Keeps one say game's scores. Start gives it the dealt cards, and the current card is the one
 * after the last scored card. Score stores the attempt when a store is attached, counts it in the
 * session's outcomes and appends it. Undo pops the last score, removes it from the store and takes
 * its count back, remembering it so its recording can be reused. Shares groups the scores by sound
 * and position.
 */
#include "games/say/SayRound.h"

#include <algorithm>

#include "content/CSlowa.h"
#include "content/SoundNames.h"
#include "play/GameOutcomes.h"

namespace {

GameOutcomes::Answer AnswerFor(AttemptScore score) {
    switch (score) {
        case AttemptScore::Right: return GameOutcomes::Answer::Correct;
        case AttemptScore::Nearly: return GameOutcomes::Answer::Hint;
        case AttemptScore::Wrong: break;
    }
    // Wrong, and any value outside the three named cases, counts as a wrong answer.
    return GameOutcomes::Answer::Wrong;
}

void Count(GameOutcomes& outcomes, AttemptScore score) {
    switch (AnswerFor(score)) {
        case GameOutcomes::Answer::Correct: outcomes.AddCorrect(); break;
        case GameOutcomes::Answer::Hint: outcomes.AddHint(); break;
        case GameOutcomes::Answer::Wrong: outcomes.AddWrong(); break;
    }
}

}  // namespace

SayRound::SayRound(GameOutcomes& outcomes, const CSlowa& words) : outcomes_(outcomes), words_(words) {}

void SayRound::Start(std::vector<SayCard> cards, std::string session, AttemptStore* store) {
    cards_ = std::move(cards);
    scored_.clear();
    undone_.reset();
    session_ = std::move(session);
    store_ = store;
    storeError_.clear();
}

const SayCard* SayRound::Current() const {
    // The current index equals the number of scores, so once the last card is scored there is no
    // current card.
    return CurrentIndex() < CardCount() ? &cards_[static_cast<size_t>(CurrentIndex())] : nullptr;
}

bool SayRound::Score(AttemptScore score, const std::string& recording, int64_t whenUnixMs) {
    const SayCard* card = Current();
    // When finished nothing is stored or counted, and true is returned.
    if (!card) return true;
    outcomes_.NoteActivity();
    Scored scored{*card, score, 0, recording};
    bool kept = true;
    if (store_) {
        Attempt attempt;
        attempt.WhenUnixMs = whenUnixMs;
        attempt.Session = session_;
        attempt.Word = words_.Entry(card->Entry).name;
        attempt.Phoneme = PhonemeLetters(card->Phoneme);
        attempt.Position = PositionName(card->Position);
        attempt.Score = score;
        attempt.Recording = recording;
        kept = store_->Add(attempt);
        // The stored attempt's id is kept so that an undo can remove it; it stays 0 when the store
        // refused.
        if (kept) scored.AttemptId = attempt.Id;
        else storeError_ = store_->Error();
    }
    // The score counts in the statistics whether or not the store kept it.
    Count(outcomes_, score);
    scored_.push_back(std::move(scored));
    // A new score clears any undone one, so its recording is no longer offered.
    undone_.reset();
    return kept;
}

std::optional<SayRound::Scored> SayRound::Undo() {
    if (scored_.empty()) return std::nullopt;
    outcomes_.NoteActivity();
    Scored last = std::move(scored_.back());
    scored_.pop_back();
    // Only attempts the store kept are removed from it; a failed removal records the error, but
    // the undo still goes ahead.
    if (store_ && last.AttemptId != 0 && !store_->Remove(last.AttemptId)) storeError_ = store_->Error();
    // The count is taken back with the same mapping Count used, so a nearly score takes back a
    // hint.
    outcomes_.TakeBack(AnswerFor(last.Score));
    undone_ = last;
    return last;
}

std::string SayRound::RecordingOfUndone() const { return undone_ ? undone_->Recording : std::string(); }

std::vector<SayRound::CellShare> SayRound::Shares() const {
    std::vector<CellShare> shares;
    for (const Scored& s : scored_) {
        auto cell = std::find_if(shares.begin(), shares.end(), [&](const CellShare& c) {
            return c.Phoneme == s.Card.Phoneme && c.Position == s.Card.Position;
        });
        // A new cell is appended, so cells keep the order in which they were first scored.
        if (cell == shares.end()) cell = shares.insert(shares.end(), CellShare{s.Card.Phoneme, s.Card.Position, 0, 0});
        ++cell->Scored;
        if (s.Score == AttemptScore::Right) ++cell->Right;
    }
    return shares;
}

std::string SharesText(const std::vector<SayRound::CellShare>& shares) {
    std::string text;
    for (const SayRound::CellShare& c : shares) {
        if (!text.empty()) text += " · ";
        text += PhonemeLetters(c.Phoneme) + " – " + PositionName(c.Position) + ": " + std::to_string(c.Right) + " z " +
                std::to_string(c.Scored) + " (" + std::to_string((c.Right * 200 + c.Scored) / (2 * c.Scored)) + "%)";
    }
    return text;
}
