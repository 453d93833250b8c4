// The diver of the diver game: an animated soft-edged sprite that glides to a target in a given
// number of frames, drifts with a raft, steps up and down under the keys, and redraws only its
// own rectangles (restore the background, blend itself into the buffer, present what changed).
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

class CTransBitmap;
class CDisplay;

namespace plat {
class Canvas;
}

class CZuvadGad {
public:
    static constexpr int kFrames = 10;
    using ArriveEvent = std::function<void(CZuvadGad&)>;

    // Loads the ten frames and their variants of the display's graphics set; missing files leave
    // a sprite empty (the figure then has the size of frame 0, maybe 0 x 0).
    CZuvadGad(plat::Bitmap& buffer, plat::Bitmap& background, const CDisplay& display);
    // A figure without pictures, of the given size and hot spot: for the rules alone.
    CZuvadGad(plat::Bitmap& buffer, plat::Bitmap& background, int width, int height, int hotX, int hotY);
    ~CZuvadGad();
    CZuvadGad(const CZuvadGad&) = delete;
    CZuvadGad& operator=(const CZuvadGad&) = delete;

    void StartMove(int frames, int targetX, int targetY, const plat::Rect& clip, ArriveEvent onArrive);
    void StartMoveHotspot(int frames, int hotX, int hotY, const plat::Rect& clip, ArriveEvent onArrive);
    void Step();
    void MoveVertical(int dy);
    int ClampedY() const;

    void RestoreBackground();
    void Draw();
    void Present(plat::Canvas& screen);

    int HotX = 0, HotY = 0;
    int X = 0, Y = 0;
    int OldX = 0, OldY = 0;
    int Width = 0, Height = 0;
    float FX = 0, FY = 0;
    float VX = 0, VY = 0;
    int TargetX = 0, TargetY = 0;
    int Steps = 0;
    int MinY = 0, MaxY = 0;
    int AnimCounter = 0;
    int FrameIndex = 0;
    bool Riding = false;
    ArriveEvent OnArrive;
    plat::Rect Clip{};  // no clipping while Right - Left <= 0
    bool Visible = true;

    // The sprite drawn now (null for a figure without pictures).
    const CTransBitmap* Current() const { return current_; }

private:
    void Animate();
    void Move();
    bool Clipped() const { return Clip.Right - Clip.Left > 0; }
    plat::Rect Place() const { return plat::Rect{X, Y, X + Width, Y + Height}; }
    plat::Rect Visibly(const plat::Rect& r) const { return Clipped() ? r.Intersect(Clip) : r; }

    plat::Bitmap& buffer_;
    plat::Bitmap& background_;
    std::array<std::unique_ptr<CTransBitmap>, kFrames> frames_;
    std::array<std::unique_ptr<CTransBitmap>, kFrames> altFrames_;
    CTransBitmap* current_ = nullptr;
};
