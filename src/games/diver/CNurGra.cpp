/*
 * Builds the diver game's plan and hands it to the pipes. Prepare fills the word pool with the
 * chosen phonemes and their contrasts, and HasEnoughWords keeps the phonemes that have enough
 * words on both sides. BuildGame then walks the level's stage table: it deals phonemes to four
 * pipes per stage and picks each pipe's correct and wrong words to fit a random pattern. Records
 * lie flat in Stages, four per stage, and point into the static pattern table and the CSlowa
 * picked list. So BuildGame needs HasEnoughWords first, and SetupStage needs BuildGame first.
 */
#include "games/diver/CNurGra.h"

#include <algorithm>

#include "games/diver/CZuvadRura.h"
#include "play/CUstGry.h"
#include "platform/Random.h"

namespace {

using Plan = CNurGra::PipePlan;
using Stage = std::array<Plan, CNurGra::kPipes>;

// Each row is one stage: a (group, speed) pair per pipe, the group indexing Patterns(). Level 1
// has two stages, level 2 three, level 3 four.
constexpr Stage kLevel1[] = {
    {{{0, +1}, {0, -1}, {0, +1}, {0, -1}}},
    {{{1, +1}, {1, -1}, {2, +1}, {1, -1}}},
};
constexpr Stage kLevel2[] = {
    {{{0, +1}, {0, -1}, {1, +1}, {0, -1}}},
    {{{1, -1}, {1, +2}, {1, -2}, {1, +2}}},
    {{{1, +2}, {2, -2}, {2, +1}, {0, -3}}},
};
constexpr Stage kLevel3[] = {
    {{{0, +1}, {0, -2}, {1, +1}, {1, -1}}},
    {{{1, -1}, {1, +2}, {0, -3}, {1, +2}}},
    {{{1, +2}, {2, -3}, {2, +2}, {0, -3}}},
    {{{2, +2}, {1, -3}, {2, +2}, {1, -4}}},
};

constexpr int kStartCapacity = 20;
constexpr int kHeadStartSteps = 11;  // 0 .. 10
constexpr int kHeadStartPixels = 10;

}  // namespace

// The table is a static local, so the Pattern pointers that records keep stay valid. Group 0
// patterns mark four or five rafts correct, group 1 four, group 2 three.
const std::array<std::array<CNurGra::Pattern, 3>, 3>& CNurGra::Patterns() {
    static const std::array<std::array<Pattern, 3>, 3> table{{
        {{{1, 0, 1, 0, 1, 0, 1, 0}, {1, 1, 0, 1, 1, 0, 1, 0}, {0, 1, 1, 0, 0, 1, 1, 1}}},
        {{{1, 1, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 1, 1, 0, 1, 0}, {0, 0, 1, 0, 0, 1, 1, 1}}},
        {{{1, 0, 0, 1, 0, 0, 1, 0}, {0, 0, 0, 1, 1, 0, 0, 1}, {1, 0, 0, 1, 1, 0, 0, 0}}},
    }};
    return table;
}

std::span<const std::array<CNurGra::PipePlan, CNurGra::kPipes>> CNurGra::StagePlans(int level) {
    switch (level) {
        case 1: return kLevel1;
        case 2: return kLevel2;
        case 3: return kLevel3;
        default: return {};
    }
}

CNurGra::CNurGra() { Stages.SetCapacity(kStartCapacity); }

void CNurGra::Prepare(CSlowa& slowa, const CUstGry& settings) {
    slowa.BuildPool(settings.Gloski | Contrast(settings.Gloski), settings.Pozycja);
}

bool CNurGra::HasEnoughWords(const CSlowa& slowa, const CUstGry& settings) {
    std::array<int32_t, CUstGry::kMaxPhonemes> listed{};
    const int n = settings.ListPhonemes(listed);
    PhonemeCount = 0;
    fullestPhoneme_ = 0;
    // The fullest count covers rejected phonemes too, but the loop stops once four phonemes are
    // kept.
    for (int i = 0; i < n && PhonemeCount < kMaxPhonemes; ++i) {
        const int p = listed[i];
        fullestPhoneme_ = std::max(fullestPhoneme_, slowa.CountInPool(p, settings.Pozycja));
        if (slowa.CountInPool(p, settings.Pozycja) >= kMinWords &&
            slowa.CountInPool(Contrast(p), settings.Pozycja) >= kMinWords)
            Phonemes[PhonemeCount++] = p;
    }
    return PhonemeCount > 0;
}

void CNurGra::BuildGame(CSlowa& slowa, int level, int positions) {
    Stages.SetCount(0);
    StageIndex = 0;
    Completed = false;
    if (PhonemeCount == 0) return;
    for (const Stage& stage : StagePlans(level)) {
        std::array<int32_t, kPipes> phonemes{};
        TakeStagePhonemes(phonemes);
        for (int i = 0; i < kPipes; ++i) AddPipe(slowa, stage[i].Group, stage[i].Speed, phonemes[i], positions);
    }
}

// next starts at PhonemeCount, so the first pipe triggers a shuffle. With one phoneme all four
// pipes share it; with three, the fourth pipe takes the head of a fresh shuffle and may repeat
// one.
void CNurGra::TakeStagePhonemes(std::array<int32_t, kPipes>& out) {
    int next = PhonemeCount;
    for (int i = 0; i < kPipes; ++i) {
        if (next >= PhonemeCount) {
            ShuffleInts(Phonemes.data(), PhonemeCount);
            next = 0;
        }
        out[i] = Phonemes[next++];
    }
}

void CNurGra::AddPipe(CSlowa& slowa, int group, int speed, int phoneme, int positions) {
    const Pattern& pattern = Patterns()[group][plat::FrameworkRandom().Uniform(3)];
    int correct = 0;
    for (bool flag : pattern) correct += flag;
    // PickWords appends to the picked list. So [start, wrongStart) holds correct words and
    // [wrongStart, end) wrong ones, fewer than asked if the pool runs short. A five-correct
    // pattern asks for 5 and 3.
    const int start = slowa.PickedCount();
    slowa.PickWords(correct, phoneme, positions);
    const int wrongStart = slowa.PickedCount();
    slowa.PickWords(SRuraWGrze::kRafts - correct, Contrast(phoneme), positions);
    const int end = slowa.PickedCount();

    SRuraWGrze record;
    record.Pattern = &pattern;
    record.CorrectCount = correct;
    record.Speed = speed;
    record.Phoneme = phoneme;
    int nextCorrect = start, nextWrong = wrongStart;
    for (int i = 0; i < SRuraWGrze::kRafts; ++i) {
        // An exhausted pool leaves the raft out rather than reading past the picked list.
        int& next = pattern[i] ? nextCorrect : nextWrong;
        const int limit = pattern[i] ? wrongStart : end;
        record.Words[i] = next < limit ? &slowa.Picked(next++) : nullptr;
    }
    Stages.Add(record);
}

void CNurGra::SetupStage(std::span<CZuvadRura* const, kPipes> pipes) {
    if (!HasStage()) return;
    for (int i = 0; i < kPipes; ++i) {
        const SRuraWGrze& r = Record(i);
        bool correct[SRuraWGrze::kRafts];
        for (int k = 0; k < SRuraWGrze::kRafts; ++k) correct[k] = (*r.Pattern)[k];
        pipes[i]->SetRafts(SRuraWGrze::kRafts, r.Words.data(), correct);
        pipes[i]->SetSpeed(r.Speed);
        // Each pipe gets a head start of 0 to 100 pixels in steps of 10, which staggers the pipes.
        pipes[i]->Advance(kHeadStartPixels * plat::FrameworkRandom().Uniform(kHeadStartSteps));
        pipes[i]->LoadPictures();
    }
}
