#include "games/memory/graMemory.h"

#include <algorithm>
#include <stdexcept>

#include "app/CDisplay.h"
#include "content/CSlowa.h"
#include "games/memory/CMemoryHost.h"
#include "games/memory/MemoryLayout.h"
#include "play/GameOutcomes.h"
#include "play/CUstGry.h"
#include "platform/Random.h"

namespace {

int SlotsForPairs(int pairs) {
    switch (pairs) {
        case 3: return 6;
        case 6: return 12;
        case 10: return 20;
        default: return 0;
    }
}

// The catalogue's uniform choice; dealing does not reseed it.
int RandomSlot(int slots) { return plat::RuntimeRandom().Uniform(slots); }

}  // namespace

graMemory::graMemory(CMemoryHost& host, CSlowa& slowa, const CDisplay& display, int pairs, GameOutcomes* outcomes)
    : form(host), display_(display), outcomes_(outcomes) {
    Deal(slowa, pairs);
    LayOut();
}

graMemory::~graMemory() {
    // The cards' hit areas and timers go with them.
    cards.clear();
}

void graMemory::Deal(CSlowa& slowa, int pairs) {
    cards.resize(static_cast<size_t>(SlotsForPairs(pairs)));
    if (!cards.empty()) {
        const int words = std::min(pairs, slowa.DrawnCount());
        for (int i = 0; i < words; ++i) {
            PutCard(i, CKarta::kFirstOfPair, slowa);
            PutCard(i, CKarta::kSecondOfPair, slowa);
        }
    }
    first = nullptr;
    turned = 0;
    // Counted from the cards dealt: a board the catalogue could not fill can still be finished.
    dealt_ = static_cast<int>(std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c != nullptr; }));
    remaining = static_cast<int16_t>(dealt_);
    inputEnabled = true;
}

void graMemory::PutCard(int word, int kind, CSlowa& slowa) {
    const CSlowa::SPaczka& entry = slowa.Drawn(word);
    const int slot = FreeSlotFrom(RandomSlot(SlotCount()));
    cards[static_cast<size_t>(slot)] = std::make_unique<CKarta>(*this, form.CardForm(), entry.name, entry.picture.get(),
                                                                kind, memory::CardSize(display_), display_);
}

int graMemory::FreeSlotFrom(int slot) const {
    while (cards[static_cast<size_t>(slot)]) slot = (slot + 1) % SlotCount();
    return slot;
}

void graMemory::LayOut() {
    const memory::CardGrid grid = memory::GridFor(SlotCount(), display_);
    if (!grid.Valid()) throw std::runtime_error("Błędna liczba kart!");
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (CKarta* card = Card(slot)) {
            const plat::Point p = grid.SlotPlace(slot);
            card->SetPosition(p.X, p.Y);
        }
    }
}

void graMemory::DrawAllBacks(plat::Canvas& canvas) const {
    for (const auto& card : cards)
        if (card && card->InPlay()) card->DrawBack(canvas);
}

bool graMemory::HasEnoughWords(CSlowa& slowa, const CUstGry& settings) {
    slowa.FilterBySettings(settings);
    return slowa.FilteredCount() >= WordsNeeded(settings);
}

int graMemory::WordsNeeded(const CUstGry& settings) { return 4 * settings.Poziom; }

void graMemory::DrawAllFaces(plat::Canvas& canvas) const {
    for (const auto& card : cards)
        if (card && card->InPlay()) card->DrawFace(canvas);
}

void graMemory::OnCardClick(CKarta& card) {
    // Every click is the child doing something, taken or not: the game must not count as idle.
    if (outcomes_) outcomes_->NoteActivity();
    if (stopped_ || !inputEnabled || !card.InPlay()) return;
    if (turned == 1 && &card == first) return;
    if (turned == 0)
        TurnFirst(card);
    else
        TurnSecond(card);
}

void graMemory::TurnFirst(CKarta& card) {
    first = &card;
    turned = 1;
    card.turns += 1.0f;
    card.DrawFace(form.BackBuffer());
    form.RepaintFromBackBuffer();
}

// A click never turns the first card twice, nor a card out of play: the two are two cards in play.
void graMemory::TurnSecond(CKarta& card) {
    card.DrawFace(form.BackBuffer());
    inputEnabled = false;
    turned = 2;
    card.turns += 1.0f;
    const memory::PairOutcome outcome = memory::JudgePair({first->name, first->turns}, {card.name, card.turns});
    Count(outcome);
    if (outcome.Result == memory::PairResult::Pair)
        TakePair(card);
    else
        card.missTimer.SetEnabled(true);
    turned = 0;
    form.RepaintFromBackBuffer();
}

void graMemory::Count(const memory::PairOutcome& outcome) {
    if (!outcomes_) return;
    for (int i = 0; i < outcome.RightAnswers; ++i) outcomes_->AddCorrect();
    for (int i = 0; i < outcome.WrongAnswers; ++i) outcomes_->AddWrong();
}

// The pair's picture and word, and its cards leave the board when the match timer ends.
void graMemory::TakePair(CKarta& second) {
    remaining = static_cast<int16_t>(remaining - 2);
    form.RepaintFromBackBuffer();
    form.ShowWordPicture(second.name);
    form.SpeakWord(second.name);
    second.matchTimer.SetEnabled(true);
    second.hitArea->Hide();
    first->hitArea->Hide();
    second.Erase(form.BackBuffer(), form.BackgroundCanvas());
    first->Erase(form.BackBuffer(), form.BackgroundCanvas());
}

void graMemory::OnMatchTimer(CKarta& card) {
    card.matchTimer.SetEnabled(false);
    if (stopped_) return;
    card.hitArea->Hide();
    if (first) first->hitArea->Hide();
    first = nullptr;
    form.HideWordPicture(card.name);
    form.RepaintScreen();
    inputEnabled = true;
    // The end of the game may start the next one, which destroys this one: nothing after it.
    if (remaining == 0) form.StopGame();
}

void graMemory::OnMissTimer(CKarta& card) {
    card.missTimer.SetEnabled(false);
    if (stopped_) return;
    card.DrawBack(form.BackBuffer());
    if (first) first->DrawBack(form.BackBuffer());
    form.RepaintFromBackBuffer();
    first = nullptr;
    inputEnabled = true;
}

void graMemory::Hint() {
    if (stopped_ || turned > 1) return;
    if (turned == 1) {
        first->DrawBack(form.BackBuffer());
        first = nullptr;
        turned = 0;
    }
    for (const auto& card : cards)
        if (card && card->kind == CKarta::kFirstOfPair) card->turns += 0.5f;
    if (outcomes_) outcomes_->AddHint();
    DrawAllFaces(form.WindowCanvas());
    form.Pause(remaining * kHintPausePerCardMs);
    DrawAllBacks(form.WindowCanvas());
}

void graMemory::Stop() {
    if (stopped_) return;
    stopped_ = true;
    inputEnabled = false;
    const CKarta* pictureShown = nullptr;
    for (const auto& card : cards) {
        if (!card) continue;
        if (card->matchTimer.Enabled()) pictureShown = card.get();
        card->matchTimer.SetEnabled(false);
        card->missTimer.SetEnabled(false);
    }
    // A found pair's large picture stays up until its pause ends; a stop within the pause takes
    // it down now, or it would stay behind the summary.
    if (pictureShown) {
        form.HideWordPicture(pictureShown->name);
        form.RepaintScreen();
    }
}
