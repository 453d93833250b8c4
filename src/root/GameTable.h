// The table of the program's games, handed to the game registry at start-up.
#pragma once

#include <vector>

#include "menu/GameRegistry.h"

// One entry per game, in the order start-up makes their forms: odd-one-out, memory, scribe, diver,
// "Powiedz".
std::vector<GameEntry> GameTable();
