// The rules of one game of "Powiedz": the cards in their order, the therapist's score for each
// (kept in the attempts store before the next card shows, and counted in the statistics: dobrze as
// right, prawie as a hint, źle as wrong), her undo of the last score, and each practised sound's
// share of words said right. Drawing, sound and recording stay with the form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/say/SayCards.h"
#include "play/AttemptStore.h"

class CSlowa;
class GameOutcomes;

class SayRound {
public:
    struct Scored {
        SayCard Card;
        AttemptScore Score = AttemptScore::Wrong;
        int64_t AttemptId = 0;  // 0: the store did not keep it
        std::string Recording;  // the attempt's file name in Proby/, empty for none
    };
    // One sound in one position: how many of its words were scored, and how many dobrze.
    struct CellShare {
        uint16_t Phoneme = 0;
        uint16_t Position = 0;
        int Scored = 0;
        int Right = 0;
    };

    // words: the catalogue the cards point into.
    SayRound(GameOutcomes& outcomes, const CSlowa& words);

    // A new game: these cards, in this order, under this session name; attempts are kept in store
    // (null keeps none).
    void Start(std::vector<SayCard> cards, std::string session, AttemptStore* store);
    // Where the scores from now on are kept (null: nowhere).
    void UseStore(AttemptStore* store) { store_ = store; }

    int CardCount() const { return static_cast<int>(cards_.size()); }
    // The card being scored (0-based); CardCount() once every card is scored.
    int CurrentIndex() const { return static_cast<int>(scored_.size()); }
    const SayCard* Current() const;
    bool Finished() const { return !cards_.empty() && CurrentIndex() == CardCount(); }

    // Scores the current card and keeps the attempt. False when the store could not keep it
    // (the score counts all the same; StoreError says why). Nothing happens once finished.
    bool Score(AttemptScore score, const std::string& recording, int64_t whenUnixMs);
    // Takes back the last score of this game, also from the store; its card is current again.
    std::optional<Scored> Undo();
    // The recording of the current card kept from a score that was taken back.
    std::string RecordingOfUndone() const;

    const std::vector<Scored>& ScoredCards() const { return scored_; }
    const std::string& Session() const { return session_; }
    const std::string& StoreError() const { return storeError_; }
    // The practised cells in the order of the cards' first appearance.
    std::vector<CellShare> Shares() const;

private:
    GameOutcomes& outcomes_;
    const CSlowa& words_;
    std::vector<SayCard> cards_;
    std::vector<Scored> scored_;
    std::optional<Scored> undone_;
    std::string session_;
    AttemptStore* store_ = nullptr;
    std::string storeError_;
};

// "Ś – nagłos: 4 z 5 (80%)" for each cell, joined by " · "; empty when nothing was scored.
std::string SharesText(const std::vector<SayRound::CellShare>& shares);
