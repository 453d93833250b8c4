/*
 * Chooses the words for the say game and deals them. SayCandidates walks the catalogue, keeping
 * each word whose phoneme bits meet the chosen sounds, in its first chosen position. DealCards
 * repeats shuffled rounds of those candidates until count cards are dealt.
 */
#include "games/say/SayCards.h"

#include <numeric>
#include <utility>

#include "content/CSlowa.h"
#include "play/CUstGry.h"

namespace {

constexpr uint16_t kPositionOrder[] = {POS_NAGLOS, POS_SRODGLOS, POS_WYGLOS};

// Only the phoneme bits of the word's flags.
uint16_t PhonemeOf(int32_t flags) { return static_cast<uint16_t>(flags & GL_ALL); }

}  // namespace

int SayWordCount(int16_t level) {
    switch (level) {
        // Any other level, the smallest included, gives 10.
        case CUstGry::kSrednio: return 20;
        case CUstGry::kDuzo: return 30;
        default: return 10;
    }
}

std::vector<SayCard> SayCandidates(const CSlowa& words, const CUstGry& settings) {
    std::vector<SayCard> cards;
    for (int i = 0; i < words.EntryCount(); ++i) {
        const int32_t flags = words.Entry(i).flags;
        if ((PhonemeOf(flags) & settings.Gloski) == 0) continue;
        for (uint16_t position : kPositionOrder) {
            if ((flags & position) == 0 || !settings.HasPosition(position)) continue;
            cards.push_back({i, PhonemeOf(flags), position});
            // Stopping at the first matching position keeps one card per word.
            break;
        }
    }
    return cards;
}

std::vector<SayCard> DealCards(const std::vector<SayCard>& candidates, int count) {
    std::vector<SayCard> dealt;
    if (candidates.empty()) return dealt;
    const int n = static_cast<int>(candidates.size());
    std::vector<int32_t> order(candidates.size());
    // Rounds repeat until count is reached; with 3 candidates and count 7, the rounds give 3, 3
    // and 1 cards.
    while (static_cast<int>(dealt.size()) < count) {
        std::iota(order.begin(), order.end(), 0);
        ShuffleInts(order.data(), n);
        // When a shuffle would start with the card just dealt, that card is swapped to the end;
        // with a single candidate it repeats anyway.
        if (!dealt.empty() && n > 1 && candidates[order[0]] == dealt.back()) std::swap(order[0], order[n - 1]);
        for (int i = 0; i < n && static_cast<int>(dealt.size()) < count; ++i) dealt.push_back(candidates[order[i]]);
    }
    return dealt;
}
