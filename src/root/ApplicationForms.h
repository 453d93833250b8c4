// Creates the program's forms once at start-up, in their fixed order. The shell's forms are kept
// for the run and reachable through Forms() (app/Program.h); the games' forms through the game
// registry (menu/GameRegistry.h).
#pragma once

// The closing screen, hidden until the user leaves the main menu.
void CreateClosingScreen();

// The application forms; the first one created becomes the main window. A form that cannot load
// its pictures throws CBlad code 1 from its constructor, which ends start-up.
void CreateApplicationForms();
