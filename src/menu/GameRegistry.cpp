/*
 * Finds an entry by tab with a linear scan, returning the first match, and keeps the run's one
 * registry as a function-local static.
 */
#include "menu/GameRegistry.h"

GameEntry* GameRegistry::ForTab(int tab) {
    for (GameEntry& entry : entries_)
        if (entry.Tab == tab) return &entry;
    return nullptr;
}

void GameRegistry::ForgetForms() {
    for (GameEntry& entry : entries_) entry.Form = nullptr;
}

GameRegistry& Games() {
    static GameRegistry registry;
    return registry;
}
