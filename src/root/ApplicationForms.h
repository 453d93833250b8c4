// Creates the program's forms once at start-up, in their fixed order. The shell's forms are kept
// for the run and reachable through Forms() (app/Program.h); the games' forms through the game
// registry (menu/GameRegistry.h).
#pragma once

#include "play/GameServices.h"

// The closing screen, hidden until the user leaves the main menu.
void CreateClosingScreen();

// The application forms; the first one created becomes the main window. A form that cannot load
// its pictures throws CBlad code 1 from its constructor, which ends start-up.
void CreateApplicationForms();

// What every game form of this run is handed: the run's statistics, summary, please-wait picture,
// catalogue, display and runtime. A game with a settings record gets its own added to it.
GameServices RunGameServices();
