/*
 * Builds one memory card's two pictures and its click target, then passes every click and timer
 * tick on to the graMemory game that owns the rules. The constructor makes the face from the
 * word's small picture and the back from the card-back file, each falling back to a blank
 * card-size bitmap. It then sizes the hit area to the face. Drawing and erasing take the hit
 * area's bounds as the card's place, so SetPosition moves all three together.
 */
#include "games/memory/CKarta.h"

#include <exception>

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "games/memory/MemoryLayout.h"
#include "games/memory/graMemory.h"
#include "gfx/Jpeg.h"
#include "gfx/Resample.h"

CKarta::CKarta(graMemory& game, plat::Form& form, const std::string& name, const CJpegImage* picture,
               int kind, plat::Size cardSize, const CDisplay& display)
    : matchTimer(kMatchMs, false), missTimer(kMissMs, false), name(name), kind(kind), game_(game) {
    MakeFace(picture, cardSize);
    MakeBack(cardSize, display.IsSmallSet());
    // The hit area and the timers come whatever happened to the pictures: a card that cannot
    // show its word must still be playable, or the game could never be finished.
    hitArea = std::make_unique<plat::Image>(form);
    // The hit area takes the face's size, so a decoded picture of another size than cardSize sets
    // both the clickable and the drawn rectangle.
    hitArea->SetBounds(0, 0, face.Width(), face.Height());
    hitArea->SetVisible(true);
    hitArea->OnClick = [this] { game_.OnCardClick(*this); };
    matchTimer.OnTimer = [this] { game_.OnMatchTimer(*this); };
    missTimer.OnTimer = [this] { game_.OnMissTimer(*this); };
}

CKarta::~CKarta() {
    // The timer handlers hold this card; stopping them first keeps a tick from reaching the game
    // with a card that is being destroyed.
    matchTimer.SetEnabled(false);
    missTimer.SetEnabled(false);
}

void CKarta::MakeFace(const CJpegImage* picture, plat::Size cardSize) {
    // The fallback is taken when there is no picture, when decoding fails, or when the decoded
    // bitmap is empty.
    if (picture && picture->DecodeTo(face) && !face.Empty()) return;
    PrepareBitmap(face, cardSize.Width, cardSize.Height);
}

void CKarta::MakeBack(plat::Size cardSize, bool smallSet) {
    try {
        plat::Bitmap loaded;
        LoadJpegBitmap(loaded, memory::kCardBackPath);
        // In the small set the loaded back is resampled into a card-size bitmap; otherwise it is
        // kept at the file's own size.
        if (smallSet) {
            PrepareBitmap(back, cardSize.Width, cardSize.Height);
            ResampleBitmap(&back, &loaded);
        } else {
            back.Assign(loaded);
        }
    } catch (const std::exception&) {
        PrepareBitmap(back, cardSize.Width, cardSize.Height);
    }
}

void CKarta::DrawFace(plat::Canvas& canvas) const {
    canvas.Draw(hitArea->Left(), hitArea->Top(), face);
}

void CKarta::DrawBack(plat::Canvas& canvas) const {
    canvas.Draw(hitArea->Left(), hitArea->Top(), back);
}

void CKarta::Erase(plat::Canvas& target, plat::Canvas& source) const {
    const plat::Rect place = Place();
    target.CopyRect(place, source, place);
}

// Only the corner moves; the width and height stay those set from the face.
void CKarta::SetPosition(int x, int y) { hitArea->SetBounds(x, y, hitArea->Width(), hitArea->Height()); }
