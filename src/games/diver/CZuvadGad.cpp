/*
 * Loads the diver's animation frames and moves and redraws him once per frame. Step advances the
 * picture on every second call and then moves him. A glide started by StartMove spreads the
 * distance over a set number of frames in float accumulators, lands exactly on the target and
 * fires the arrival callback once; outside a glide the velocity is added straight to the integer
 * position. Redrawing shares the buffer and background bitmaps with the rest of the screen, in a
 * fixed order: RestoreBackground erases his last place, Draw blends the current frame clipped to
 * Clip, and Present copies the new place and what the old one uncovered to the screen.
 */
#include "games/diver/CZuvadGad.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/CDisplay.h"
#include "gfx/CTransBitmap.h"
#include "gfx/Resample.h"
#include "platform/Canvas.h"
#include "platform/Random.h"

namespace {

// The graphics set is chosen by IsSmallSet. For example, kind "BA", n 3 and suffix "-2" give
// "Data/Intf/Spec/R3_nurBA3-2.xji" on the larger set.
std::string FramePath(const CDisplay& display, const char* kind, int n, const char* suffix) {
    return std::string("Data/Intf/Spec/") + (display.IsSmallSet() ? "R2_nur" : "R3_nur") + kind + std::to_string(n) +
           suffix + ".xji";
}

}  // namespace

CZuvadGad::CZuvadGad(plat::Bitmap& buffer, plat::Bitmap& background, const CDisplay& display)
    : buffer_(buffer), background_(background) {
    for (int n = 0; n < kFrames; ++n) {
        frames_[n] = std::make_unique<CTransBitmap>();
        frames_[n]->LoadFromJpegPair(FramePath(display, "BA", n, ""), FramePath(display, "WA", n, ""));
        const std::string black = FramePath(display, "BA", n, "-2");
        const std::string white = FramePath(display, "WA", n, "-2");
        std::error_code ec;
        // A variant is kept only when both of its files exist. The error_code overload makes a
        // filesystem error count as a missing file instead of throwing.
        if (std::filesystem::exists(black, ec) && std::filesystem::exists(white, ec)) {
            altFrames_[n] = std::make_unique<CTransBitmap>();
            altFrames_[n]->LoadFromJpegPair(black, white);
        }
    }
    // The hot spot is given in 800x600 units and converted to the run's set.
    HotX = display.Convert(CDisplay::kMode800, 42);
    HotY = display.Convert(CDisplay::kMode800, 77);
    current_ = frames_[0].get();
    // The figure takes frame 0's size; without a colour bitmap Width and Height stay 0.
    if (const plat::Bitmap* colour = current_->Colour()) {
        Width = colour->Width();
        Height = colour->Height();
    }
}

CZuvadGad::CZuvadGad(plat::Bitmap& buffer, plat::Bitmap& background, int width, int height, int hotX, int hotY)
    : HotX(hotX), HotY(hotY), Width(width), Height(height), buffer_(buffer), background_(background) {}

CZuvadGad::~CZuvadGad() = default;

void CZuvadGad::StartMove(int frames, int targetX, int targetY, const plat::Rect& clip, ArriveEvent onArrive) {
    // At least one frame, so the division below never divides by zero. For example, X 100, target
    // 130 and 10 frames give VX 3.0 and Steps 10.
    frames = std::max(frames, 1);
    Steps = frames;
    TargetX = targetX;
    TargetY = targetY;
    VX = static_cast<float>(targetX - X) / static_cast<float>(frames);
    VY = static_cast<float>(targetY - Y) / static_cast<float>(frames);
    FX = static_cast<float>(X);
    FY = static_cast<float>(Y);
    Clip = clip;
    OnArrive = std::move(onArrive);
}

void CZuvadGad::StartMoveHotspot(int frames, int hotX, int hotY, const plat::Rect& clip, ArriveEvent onArrive) {
    // The target names where the hot spot should end up, so the top-left target is shifted back by
    // the hot spot.
    StartMove(frames, hotX - HotX, hotY - HotY, clip, std::move(onArrive));
}

void CZuvadGad::Step() {
    Animate();
    Move();
}

void CZuvadGad::Animate() {
    ++AnimCounter;
    // AnimCounter becomes 1, 3, 5… on the calls that advance, so each picture stays two steps and
    // the ten frames cycle in 20 steps.
    if (AnimCounter % 2 == 0) return;
    FrameIndex = (FrameIndex + 1) % kFrames;
    if (!frames_[FrameIndex]) return;  // a figure without pictures
    // When a variant exists, it is taken whenever Uniform(10) is below 4; otherwise the plain
    // frame is shown.
    const bool variant = altFrames_[FrameIndex] && plat::RuntimeRandom().Uniform(10) < 4;
    current_ = variant ? altFrames_[FrameIndex].get() : frames_[FrameIndex].get();
}

void CZuvadGad::Move() {
    // With no velocity, OldX and OldY are left as they are, so Present sees no move unless
    // MoveVertical changed OldY.
    if (VX == 0 && VY == 0) return;
    OldX = X;
    OldY = Y;
    // In the glide example (X 100, VX 3, 10 steps), nine calls step FX through 103…127 and the
    // tenth snaps X to 130. Float rounding therefore never leaves him a pixel off.
    if (Steps > 0) {
        --Steps;
        if (Steps == 0) {
            X = TargetX;
            Y = TargetY;
            VX = VY = 0;
            if (OnArrive) {
                // The callback may start the next glide, which sets a new OnArrive.
                const ArriveEvent arrive = std::move(OnArrive);
                // A moved-from std::function has an unspecified state; clearing it makes the slot
                // surely empty before the callback may fill it again.
                OnArrive = nullptr;
                arrive(*this);
            }
            return;
        }
        FX += VX;
        FY += VY;
        X = static_cast<int>(FX);
        Y = static_cast<int>(FY);
        return;
    }
    // Outside a glide (for example while riding with VY set to the pipe's speed), the velocity is
    // added to the integer position and truncated toward zero.
    X = static_cast<int>(static_cast<float>(X) + VX);
    Y = static_cast<int>(static_cast<float>(Y) + VY);
}

void CZuvadGad::MoveVertical(int dy) {
    OldY = Y;
    // The upper bound is raised to MinY so that std::clamp's lo <= hi rule holds even when MaxY <
    // MinY.
    Y = std::clamp(Y + dy, MinY, std::max(MinY, MaxY));
}

int CZuvadGad::ClampedY() const { return std::clamp(Y, MinY, std::max(MinY, MaxY)); }

void CZuvadGad::RestoreBackground() {
    const plat::Rect r = Visibly(Place());
    if (r.IsEmpty()) return;
    buffer_.GetCanvas().CopyRect(r, background_.GetCanvas(), r);
}

// Only the part inside the clip is blended, straight into the buffer: the same pixels as blending
// the whole figure aside and copying that part, without the extra pass.
void CZuvadGad::Draw() {
    if (!Visible || !current_) return;
    const plat::Bitmap* colour = current_->Colour();
    const plat::Bitmap* alpha = current_->Alpha();
    if (!colour || !alpha) return;
    const plat::Rect visible = Visibly(Place());
    if (visible.IsEmpty()) return;
    // The visible part is passed in the picture's own coordinates: visible shifted by -X, -Y.
    BlendPicture(&buffer_, X, Y, colour, alpha, visible.Offset(-X, -Y), &buffer_, X, Y, 255);
}

void CZuvadGad::Present(plat::Canvas& screen) {
    plat::Canvas& buffer = buffer_.GetCanvas();
    const plat::Rect now = Place();
    // The whole new place is copied, unclipped. The old rectangle is handed to RestoreUncovered
    // only when he moved, and Old is then set so that the next Present compares against this one.
    screen.CopyRect(now, buffer, now);
    if (X != OldX || Y != OldY) RestoreUncovered(screen, buffer, plat::Rect{OldX, OldY, OldX + Width, OldY + Height}, X, Y);
    OldX = X;
    OldY = Y;
}
