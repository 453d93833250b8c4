/*
 * Backs the memory test helpers: it finds the memory form registered under game 2 and its current
 * game, clicks a card's centre, pairs cards by name and lists the deal by slot.
 */
#include "MemoryRun.h"

#include <filesystem>
#include <stdexcept>

#include "games/memory/TFormVovore2.h"
#include "menu/GameRegistry.h"

namespace memorye2e {

bool MemoryRun::PackBuilt() {
    // The memory interface file must exist as well as the common pack, or memory tests skip.
    return ProgramRun::PackBuilt() && std::filesystem::exists(testsupport::GameDir() / "Data/Intf/Spec/R3_Tmem2.xji");
}

TFormVovore2& MemoryRun::Memory() {
    TFormVovore2* form = Games().FormOf<TFormVovore2>(2);
    if (!form) throw std::logic_error("no memory form");
    return *form;
}

graMemory& MemoryRun::Game() {
    if (!Memory().Game()) throw std::logic_error("no memory game");
    return *Memory().Game();
}

void MemoryRun::ClickCard(const CKarta& card) {
    const plat::Rect r = card.Place();
    // Integer middle of the place: a card from x 10 to 21 is clicked at x 15.
    App().Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

std::pair<CKarta*, CKarta*> MemoryRun::PairOf(int slot) {
    CKarta* card = Game().Card(slot);
    for (int other = 0; other < Game().SlotCount(); ++other) {
        CKarta* partner = Game().Card(other);
        // The pointer check skips the card itself; a name with no second card throws.
        if (partner != card && partner->name == card->name) return {card, partner};
    }
    throw std::logic_error("a card without its partner");
}

std::vector<std::string> MemoryRun::Deal() {
    std::vector<std::string> names;
    for (int slot = 0; slot < Game().SlotCount(); ++slot) names.push_back(Game().Card(slot)->name);
    return names;
}

}  // namespace memorye2e
