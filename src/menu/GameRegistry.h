// The games of the menu's tabs 1 to 5 in one place: each game's settings record, its form, its
// own readiness check and whether the menu shows the please-wait sprite while the game prepares.
// The menu's start and settings view and start-up's form creation read it; the composition root
// fills it (root/GameTable.cpp), so that a new game is its folder plus one entry there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "play/GameForm.h"
#include "play/GameReadiness.h"

class CUstGry;

struct GameEntry {
    int16_t Tab = 0;
    // The game's settings record (Ruvaro, Vovore2, RoZidAdavor2, Zuvad or Powiedz).
    CUstGry& (*Settings)() = nullptr;
    // The menu draws the please-wait sprite before the readiness check of a game that prepares long.
    bool ShowsPleaseWait = false;
    // Makes the game's form at start-up, handing it the run's statistics and summary; empty while
    // the tab has no game yet.
    std::function<std::unique_ptr<plat::Form>(const GameServices& services)> CreateForm;
    // The game's own readiness check, run on its form (null when there is none yet) so that the
    // game keeps what the check computes. Not ready: the catalogue cannot fill the game (notice 3,
    // with the words found and needed).
    std::function<GameReadiness(plat::Form* form)> CanStart;
    // Runs whenever the game's tab is shown (so it must be cheap once done): work that the start
    // would otherwise wait for. Empty for a game that prepares at its start.
    std::function<void(plat::Form* form)> Prepare;
    // The form made at start-up; borrowed, kept for the run by the program.
    plat::Form* Form = nullptr;
};

class GameRegistry {
public:
    // Entries in the order their forms are made at start-up.
    void Set(std::vector<GameEntry> entries) { entries_ = std::move(entries); }
    std::vector<GameEntry>& Entries() { return entries_; }
    // The entry of a game's tab (1 to 5), or null.
    GameEntry* ForTab(int tab);
    // The game form of a tab when it is of type F, else null.
    template <class F>
    F* FormOf(int tab) {
        GameEntry* entry = ForTab(tab);
        return entry ? dynamic_cast<F*>(entry->Form) : nullptr;
    }
    // Forgets the forms (they end with the run); the entries stay.
    void ForgetForms();

private:
    std::vector<GameEntry> entries_;
};

// The registry of the run.
GameRegistry& Games();

// An entry whose check and creation are typed on the game's form F.
template <class F>
GameEntry MakeGameEntry(int16_t tab, CUstGry& (*settings)(), bool showsPleaseWait,
                        std::function<GameReadiness(F& form)> canStart) {
    GameEntry entry;
    entry.Tab = tab;
    entry.Settings = settings;
    entry.ShowsPleaseWait = showsPleaseWait;
    entry.CreateForm = [](const GameServices& services) { return MakeGameForm<F>(services); };
    entry.CanStart = [check = std::move(canStart)](plat::Form* form) {
        F* game = dynamic_cast<F*>(form);
        return game ? check(*game) : GameReadiness{};
    };
    return entry;
}
