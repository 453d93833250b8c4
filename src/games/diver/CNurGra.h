// The plan of a diver game: its stages, four pipes each, every pipe with a practised phoneme, a
// speed and eight raft words (correct ones with the phoneme, wrong ones with a contrast phoneme)
// drawn from the catalogue by the level's table; and the two checks the menu runs before the game.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "content/CSlowa.h"
#include "gfx/containers/MyArray.h"

class CUstGry;
class CZuvadRura;

// The plan of one pipe in one stage.
struct SRuraWGrze {
    static constexpr int kRafts = 8;
    const std::array<bool, kRafts>* Pattern = nullptr;  // into the pattern table
    int CorrectCount = 0;
    int Speed = 0;
    int Phoneme = 0;
    std::array<CSlowa::SPaczka*, kRafts> Words{};
};

class CNurGra {
public:
    static constexpr int kPipes = 4;
    static constexpr int kMaxPhonemes = 4;
    static constexpr int kMinWords = 5;
    using Pattern = std::array<bool, SRuraWGrze::kRafts>;

    // Three difficulty groups of three patterns, flags in raft order.
    static const std::array<std::array<Pattern, 3>, 3>& Patterns();
    // The phonemes confused with a mask: the other two series at the same place.
    static int Contrast(int phonemes) { return ContrastPhonemes(phonemes & GL_ALL); }
    // The stages of a level (1 to 3): (group, speed) of the four pipes of each stage; empty for
    // any other level.
    struct PipePlan {
        int Group, Speed;
    };
    static std::span<const std::array<PipePlan, kPipes>> StagePlans(int level);

    CNurGra();

    // The pool of the settings' phonemes and their contrasts in the chosen positions.
    void Prepare(CSlowa& slowa, const CUstGry& settings);
    // Keeps the phonemes with at least five words and five contrast words; false when none stays.
    bool HasEnoughWords(const CSlowa& slowa, const CUstGry& settings);
    // What the last HasEnoughWords counted: the words of the fullest chosen phoneme.
    int FullestPhonemeWords() const { return fullestPhoneme_; }

    // A new plan for the level; stage 0 is not yet handed to pipes (see SetupStage).
    void BuildGame(CSlowa& slowa, int level, int positions);
    void AddPipe(CSlowa& slowa, int group, int speed, int phoneme, int positions);
    // Hands the current stage's four records to the pipes; nothing when there is no such stage.
    void SetupStage(std::span<CZuvadRura* const, kPipes> pipes);
    bool IsLastStage() const { return Stages.Count() / kPipes == StageIndex + 1; }
    int StageCount() const { return Stages.Count() / kPipes; }
    bool HasStage() const { return StageIndex >= 0 && StageIndex < StageCount(); }
    // Record of pipe i in the current stage (HasStage() must hold).
    const SRuraWGrze& Record(int pipe) const { return Stages[StageIndex * kPipes + pipe]; }

    MyArray<SRuraWGrze> Stages;
    int StageIndex = 0;
    bool Completed = false;

    std::array<int32_t, kMaxPhonemes> Phonemes{};
    int PhonemeCount = 0;

private:
    void TakeStagePhonemes(std::array<int32_t, kPipes>& out);

    int fullestPhoneme_ = 0;
};
