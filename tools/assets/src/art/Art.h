// The drawing routines of the pack, one per group of pictures.
#pragma once

#include "GraphicsSet.h"
#include "Studio.h"

namespace assets {

// Data/exio400j/*.xji (400x300) and Data/exio200b/*.xbi (150x200) of the 15 words.
void MakeWordPictures(Studio& studio);
// Main menu: background, the six tab pictures, captions, check buttons, please-wait sprite.
void MakeMenuPictures(Studio& studio, const GraphicsSet& set);
// The tick box of the recordings rows (both sets).
void MakeRowTickBox(Studio& studio);
// Push buttons, the row tick box and the scroll thumb (one set of pictures for both sets).
void MakeButtons(Studio& studio);
// The 73 letter tiles of a set.
void MakeGlyphs(Studio& studio, const GraphicsSet& set);
// Backgrounds, masks and frames of the four games.
void MakeGamePictures(Studio& studio, const GraphicsSet& set);
// The diver's frames and their variants.
void MakeDiver(Studio& studio, const GraphicsSet& set);
// Splash, about, closing, notice and summary pictures, and the card back.
void MakeFormPictures(Studio& studio, const GraphicsSet& set);
// The sibilant mirror: background, balloon and smiley.
void MakeMirrorPictures(Studio& studio, const GraphicsSet& set);
// The speaking game's card form: its background.
void MakeSayItPictures(Studio& studio, const GraphicsSet& set);
// Pictures used by both sets (splash, notice, summary, card back, please-wait).
void MakeSharedFormPictures(Studio& studio);

}  // namespace assets
