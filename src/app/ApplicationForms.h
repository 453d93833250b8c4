// Creates the program's forms once at start-up, in their fixed order. Each form has one line
// here that keeps it for the whole run and makes it reachable through Forms() (app/Program.h).
#pragma once

// The closing screen, hidden until the user leaves the main menu.
void CreateClosingScreen();

// The application forms; the first one created becomes the main window. A form that cannot load
// its pictures throws CBlad code 1 from its constructor, which ends start-up.
void CreateApplicationForms();
