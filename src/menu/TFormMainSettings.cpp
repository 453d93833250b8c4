/*
 * Applies the menu's setting changes to a settings record. The toggles try the new mask first and
 * store it only when some bit of its group stays on.
 */
#include "menu/TFormMainSettings.h"

#include "menu/CUstGry.h"

void SetLevel(CUstGry& settings, int16_t level) { settings.Poziom = level; }

int TogglePhoneme(CUstGry& settings, uint16_t bit) {
    const uint16_t next = settings.Gloski ^ bit;
    if ((next & GL_ALL) == 0) return kNoticeMorePhonemes;
    settings.Gloski = next;
    return kNoticeNone;
}

int TogglePosition(CUstGry& settings, uint16_t bit) {
    const uint16_t next = settings.Pozycja ^ bit;
    if ((next & POS_ALL) == 0) return kNoticeMorePositions;
    settings.Pozycja = next;
    return kNoticeNone;
}

void TrimMasks(CUstGry& settings) {
    settings.Pozycja &= POS_ALL;
    settings.Gloski &= GL_ALL;
}
