// What a game's readiness check found before the menu shows the game: whether the catalogue can
// fill it with the chosen settings and, for the therapist's notice when it cannot, how many words
// it found and how many it needs.
#pragma once

struct GameReadiness {
    bool Ready = false;
    // The words the game can use; for a game that plays one sound (and position) at a time, those
    // of the fullest one chosen.
    int Words = 0;
    int Needed = 0;
};
