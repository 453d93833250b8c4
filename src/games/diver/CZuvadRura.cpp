/*
 * Runs one pipe as an endless chain of rafts. Rafts lists pointers into owned_ from top to bottom.
 * Update moves every raft by Speed each frame, carries the rider and wraps at most one raft from
 * one end of the chain to the other; Advance may wrap many. A rider is attached by a landing
 * glide. CarryRider waits for that glide to end, then gives the diver the pipe's speed as VY so
 * that he drifts with his raft, and lets him go with a carry-out glide and OnRiderLost once he
 * nears the window's edge. Each frame the window is restored from the background, the rafts are
 * drawn into the buffer and the window is copied to the screen.
 */
#include "games/diver/CZuvadRura.h"

#include <algorithm>

#include "app/CDisplay.h"
#include "games/diver/CZuvadGad.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace {

// This is the length, in frames, of the glide that takes a lost rider out of the window.
constexpr int kCarryOutFrames = 30;
constexpr int kHatchPitch = 8;  // the spacing of a vertical hatch brush
constexpr int kFrameThickness = 2;

// Returns -1, 0 or 1.
int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// The window is exactly one raft wide. Gap is 14 units of the 1024x768 design, converted to the
// set.
CZuvadRura::CZuvadRura(plat::Bitmap& buffer, plat::Bitmap& background, const CDisplay& display, CSlowa* catalogue,
                       int left, int top, int height, int raftWidth, int raftHeight)
    : RaftWidth(raftWidth), RaftHeight(raftHeight), Left(left), Top(top), Width(raftWidth), Height(height),
      Gap(display.Convert(CDisplay::kMode1024, 14)), buffer_(buffer), background_(background), display_(display),
      catalogue_(catalogue) {}

CZuvadRura::~CZuvadRura() { DeleteRafts(); }

void CZuvadRura::DeleteRafts() {
    // The list is cleared before the records it points into are destroyed. Rider is left alone.
    Rafts.Clear();
    owned_.clear();
    CurrentRaft = nullptr;
}

void CZuvadRura::SetRafts(int n, CSlowa::SPaczka* const* words, const bool* correct) {
    bool allWords = true;
    for (int i = 0; i < n; ++i) allWords = allWords && words[i];
    // With the same count and no null word, only the words and flags are swapped, so the chain
    // keeps its positions and scrolls on without a jump; HighlightTimer is kept then too.
    // Otherwise the chain is rebuilt, and null words are skipped, which can leave fewer than n
    // rafts.
    if (Rafts.Count() == n && allWords) {
        int i = 0;
        for (STratwa* raft : Rafts) {
            raft->Word = words[i];
            raft->Correct = correct[i];
            ++i;
        }
        return;
    }
    DeleteRafts();
    HighlightTimer = 0;
    for (int i = 0; i < n; ++i) AddRaft(words[i], correct[i]);
}

void CZuvadRura::AddRaft(CSlowa::SPaczka* word, bool correct) {
    if (!word) return;
    // The chain starts at Y 0, not at Top, and each raft sits RaftHeight + Gap below the last one.
    // For example, height 126 and gap 14 give 0, 140 and 280.
    const int y = Rafts.Empty() ? 0 : LastY() + RaftHeight + Gap;
    owned_.push_back(std::make_unique<STratwa>(STratwa{word, y, correct}));
    Rafts.Append(owned_.back().get());
}

void CZuvadRura::Advance(int distance) {
    // The distance is taken in Speed's direction; a zero speed or distance moves nothing. The loop
    // runs because a long jump can need many wraps.
    const int shift = distance * Sign(Speed);
    if (shift == 0) return;
    for (STratwa* raft : Rafts) raft->Y += shift;
    while (WrapOne()) {
    }
}

bool CZuvadRura::WrapOne() {
    if (Rafts.Empty()) return false;
    STratwa* first = Rafts.First()->Value;
    // Moving up, the first raft wraps once it is wholly above the window (Y + RaftHeight < Top)
    // and goes below the last one. Otherwise the last raft is put above the first as soon as the
    // first reaches Top. For example, first at Top puts last at Top - RaftHeight - Gap.
    if (Speed < 0) {
        if (first->Y >= Top - RaftHeight) return false;
        first->Y = LastY() + RaftHeight + Gap;
        Rafts.Erase(Rafts.First());
        Rafts.Append(first);
        return true;
    }
    if (first->Y < Top) return false;
    STratwa* last = Rafts.Last()->Value;
    last->Y = first->Y - RaftHeight - Gap;
    Rafts.Erase(Rafts.Last());
    Rafts.Prepend(last);
    return true;
}

void CZuvadRura::LoadPictures() {
    // Without a catalogue, no pictures are loaded.
    if (!catalogue_) return;
    for (STratwa* raft : Rafts) catalogue_->LoadSmallPicture(*raft->Word, RaftWidth, RaftHeight);
}

void CZuvadRura::ReleasePictures() {
    // Every Word is non-null here, because AddRaft skips null words and SetRafts reuses the chain
    // only when all words are present.
    for (STratwa* raft : Rafts) raft->Word->ReleaseGraphics();
}

void CZuvadRura::Update() {
    // The rafts move first, so the rider checks below use this frame's positions. Only one wrap
    // happens per frame.
    for (STratwa* raft : Rafts) raft->Y += Speed;
    if (Rider) CarryRider();
    WrapOne();
    if (HighlightTimer > 0) --HighlightTimer;
}

plat::Rect CZuvadRura::RiderClip() const {
    // The rider is clipped to the whole set's width over the window's height, so he can stand
    // beyond the pipe's own rectangle but not above or below the window.
    return plat::Rect{display_.OffsetX, Top, display_.OffsetX + display_.SetWidth, Top + Height};
}

void CZuvadRura::CarryRider() {
    CZuvadGad& rider = *Rider;
    if (!RiderSettled) {
        // First phase: wait for the landing glide to end, then make Move add Speed to his Y each
        // step. This returns, so letting go is first checked on the next frame.
        if (rider.Steps > 0) return;
        RiderSettled = true;
        rider.VY = static_cast<float>(Speed);
        rider.Clip = RiderClip();
        return;
    }
    const int vy = static_cast<int>(rider.VY);
    const int left = display_.OffsetX, right = display_.OffsetX + display_.SetWidth;
    if (Speed < 0) {
        // Moving up, he is let go when this step's velocity, his Y and the margin put his top
        // above Top. For example, Top 60, VY -2 and Y 26 give 60, which is not below 60; Y 24
        // gives 58, and he is let go.
        if (vy + rider.Y + kCarryOutUp < Top)
            LetRiderGo(Top - 2 * rider.Height, plat::Rect{left, Top, right, display_.OffsetY + display_.SetHeight});
    } else if (vy + rider.Y + kCarryOutDown >= Top + Height) {
        LetRiderGo(Top + Height + rider.Height, plat::Rect{left, display_.OffsetY, right, Top + Height});
    }
}

void CZuvadRura::LetRiderGo(int targetY, const plat::Rect& clip) {
    CZuvadGad& rider = *Rider;
    rider.Riding = false;
    // The glide is started before OnRiderLost, and Rider is cleared first; the callback can thus
    // set the diver's OnArrive without StartMove wiping it, and it sees the pipe free. CurrentRaft
    // is kept.
    rider.StartMove(kCarryOutFrames, rider.X, targetY, clip, nullptr);
    Rider = nullptr;
    if (OnRiderLost) OnRiderLost(*this);
}

CZuvadRura::STratwa* CZuvadRura::RaftAt(int y) {
    STratwa* found = nullptr;
    for (STratwa* raft : Rafts)
        if (raft->Y - Gap / 2 <= y) found = raft;
    if (!found && !Rafts.Empty()) found = Rafts.First()->Value;
    return found;
}

CZuvadRura::STratwa* CZuvadRura::LandingRaft(const CZuvadGad& diver) {
    if (Rider) return nullptr;
    STratwa* raft = RaftAt(diver.Y + diver.HotY);
    if (!raft) return nullptr;
    // The raft must lie wholly inside the window where it will be after JumpFrames. For example,
    // Speed -2, JumpFrames 10 and Y 100 test Y 80.
    const int y = raft->Y + Speed * JumpFrames;
    return Top <= y && y + RaftHeight <= Top + Height ? raft : nullptr;
}

void CZuvadRura::Attach(CZuvadGad& diver) {
    if (Rider) return;
    // Unlike LandingRaft, this does not check whether the raft will still be in the window.
    AttachTo(diver, RaftAt(diver.Y + diver.HotY), JumpFrames);
}

void CZuvadRura::AttachTo(CZuvadGad& diver, STratwa* raft, int frames) {
    if (Rider || !raft) return;
    Rider = &diver;
    diver.Riding = true;
    // RiderSettled false makes CarryRider wait for this landing glide before carrying him.
    RiderSettled = false;
    CurrentRaft = raft;
    const plat::Point target = LandingPoint(*raft, frames);
    diver.StartMoveHotspot(frames, target.X, target.Y, RiderClip(), nullptr);
}

plat::Point CZuvadRura::LandingPoint(const STratwa& raft, int frames) const {
    // The point is the pipe's horizontal centre and the raft's centre where the raft will be after
    // the given frames. For example, raft Y 100, height 126, 10 frames and Speed -2 give Y 143.
    return plat::Point{Left + Width / 2, raft.Y + RaftHeight / 2 + frames * Speed};
}

CZuvadRura::STratwa* CZuvadRura::Detach() {
    if (!Rider) return nullptr;
    Rider->Riding = false;
    // The diver is stopped and any glide cancelled. The raft he stood on is returned so that a
    // wrong jump can bring him back to it.
    Rider->VX = Rider->VY = 0;
    Rider->Steps = 0;
    Rider = nullptr;
    RiderSettled = false;
    return CurrentRaft;
}

bool CZuvadRura::WillLoseRider(int frames) const {
    if (!Rider) return false;
    // This predicts CarryRider's let-go test after the given frames, by adding Speed * frames.
    if (Speed < 0) return Rider->Y + Speed * frames + kCarryOutUp < Top;
    return static_cast<int>(Rider->VY) + Rider->Y + Speed * frames + kCarryOutDown >= Top + Height;
}

void CZuvadRura::PlayCurrentWord() {
    // Only while someone is riding, so a wrong jump, which attaches no one, plays nothing here.
    if (Rider && CurrentRaft && catalogue_) catalogue_->PlayWordIfPresent(*CurrentRaft->Word, false);
}

void CZuvadRura::PlayWordAt(int x, int y) {
    // Clicks outside this window are ignored; inside it, the first raft in list order whose rows
    // contain y is spoken.
    if (!Window().Contains(x, y) || !catalogue_) return;
    for (STratwa* raft : Rafts)
        if (raft->Y <= y && y < raft->Y + RaftHeight) {
            catalogue_->PlayWordIfPresent(*raft->Word, false);
            return;
        }
}

void CZuvadRura::HighlightHint(int frames) {
    // A running timer of either mode is not restarted by a hint, while Blank always overrides.
    if (HighlightTimer > 0) return;
    HighlightTimer = frames;
    HighlightMode = kHintMode;
}

void CZuvadRura::Blank(int frames) {
    HighlightTimer = frames;
    HighlightMode = kBlankMode;
}

void CZuvadRura::RestoreWindow() {
    const plat::Rect w = Window();
    buffer_.GetCanvas().CopyRect(w, background_.GetCanvas(), w);
}

void CZuvadRura::DrawRafts() {
    for (STratwa* raft : Rafts) DrawRaft(*raft);
}

void CZuvadRura::DrawRaft(const STratwa& raft) {
    const plat::Rect place{Left, raft.Y, Left + RaftWidth, raft.Y + RaftHeight};
    const plat::Rect visible = place.Intersect(Window());
    if (visible.IsEmpty()) return;
    plat::Canvas& canvas = buffer_.GetCanvas();
    // While blanking, the visible part is filled and the picture is skipped.
    if (HighlightTimer > 0 && HighlightMode == kBlankMode) {
        canvas.Brush = plat::BrushStyle::Solid;
        canvas.BrushPattern = nullptr;
        canvas.BrushColour = kBlankColour;
        canvas.FillRect(visible);
        return;
    }
    if (const plat::Bitmap* picture = raft.Word ? raft.Word->smallPicture.get() : nullptr; picture && !picture->Empty()) {
        // The part is limited to both the window and the picture's size. For example, a raft 50
        // rows above Top gives part.Top 50, drawn at Top.
        const plat::Rect part = visible.Offset(-Left, -raft.Y).Intersect(plat::Rect{0, 0, picture->Width(), picture->Height()});
        canvas.DrawPart(Left + part.Left, raft.Y + part.Top, *picture, part);
    }
    // The hint marks only the wrong rafts.
    if (HighlightTimer > 0 && HighlightMode == kHintMode && !raft.Correct) DrawHatch(raft);
}

void CZuvadRura::DrawHatch(const STratwa& raft) {
    const plat::Rect place{Left, raft.Y, Left + RaftWidth, raft.Y + RaftHeight};
    const plat::Rect window = Window();
    plat::Canvas& canvas = buffer_.GetCanvas();
    canvas.Brush = plat::BrushStyle::Solid;
    canvas.BrushPattern = nullptr;
    canvas.BrushColour = kWrongColour;
    const auto fill = [&](const plat::Rect& r) {
        const plat::Rect v = r.Intersect(window);
        if (!v.IsEmpty()) canvas.FillRect(v);
    };
    // One-pixel lines stand every 8 pixels, starting 4 in. For example, width 93 gives lines at
    // offsets 4 to 92, which makes 12 lines. A two-pixel frame follows, every piece clipped to the
    // window.
    for (int x = place.Left + kHatchPitch / 2; x < place.Right; x += kHatchPitch) fill({x, place.Top, x + 1, place.Bottom});
    const int t = kFrameThickness;
    fill({place.Left, place.Top, place.Right, place.Top + t});
    fill({place.Left, place.Bottom - t, place.Right, place.Bottom});
    fill({place.Left, place.Top, place.Left + t, place.Bottom});
    fill({place.Right - t, place.Top, place.Right, place.Bottom});
}

void CZuvadRura::PresentWindow(plat::Canvas& screen) {
    const plat::Rect w = Window();
    screen.CopyRect(w, buffer_.GetCanvas(), w);
}
