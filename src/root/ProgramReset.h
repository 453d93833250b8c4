// Puts the whole program back to the state before start-up: shutdown's last step, and what every
// test that runs the program does afterwards.
#pragma once

// Forgets the game forms, destroys every form, the statistics record and the catalogue, empties
// the font, applies the default settings, closes the picture pack and restores the display object
// of the default screen.
void ResetProgram();
