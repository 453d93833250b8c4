// One pipe of the diver game: an endless chain of rafts with word pictures drifting up or down
// through the pipe's window, drawn plain, covered or with the wrong rafts marked, and carrying
// the diver while he stands on one of them (landing, riding, and letting him go when his raft
// leaves the window).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/CSlowa.h"
#include "gfx/containers/MyList.h"
#include "platform/Geometry.h"

class CDisplay;
class CZuvadGad;

namespace plat {
class Bitmap;
class Canvas;
}

class CZuvadRura {
public:
    struct STratwa {
        CSlowa::SPaczka* Word = nullptr;  // borrowed from the catalogue
        int Y = 0;
        bool Correct = false;
    };

    static constexpr int kCarryOutUp = 36;     // raw pixels from the diver's top edge
    static constexpr int kCarryOutDown = 156;
    static constexpr int kHintMode = 2;
    static constexpr int kBlankMode = 3;
    static constexpr plat::Colour kBlankColour = plat::MakeColour(47, 91, 185);
    static constexpr plat::Colour kWrongColour = plat::MakeColour(186, 27, 28);

    // catalogue may be null (no pictures are loaded or spoken then).
    CZuvadRura(plat::Bitmap& buffer, plat::Bitmap& background, const CDisplay& display, CSlowa* catalogue,
               int left, int top, int height, int raftWidth, int raftHeight);
    ~CZuvadRura();
    CZuvadRura(const CZuvadRura&) = delete;
    CZuvadRura& operator=(const CZuvadRura&) = delete;

    void SetRafts(int n, CSlowa::SPaczka* const* words, const bool* correct);
    void AddRaft(CSlowa::SPaczka* word, bool correct);
    void SetSpeed(int speed) { Speed = speed; }
    void Advance(int distance);
    void LoadPictures();
    void ReleasePictures();

    void Update();
    void RestoreWindow();
    void DrawRafts();
    void PresentWindow(plat::Canvas& screen);

    STratwa* LandingRaft(const CZuvadGad& diver);
    void Attach(CZuvadGad& diver);
    void AttachTo(CZuvadGad& diver, STratwa* raft, int frames);
    plat::Point LandingPoint(const STratwa& raft, int frames) const;
    STratwa* Detach();
    bool WillLoseRider(int frames) const;
    // The raft at a height: the last from the top whose Y - Gap / 2 <= y, else the first; null
    // only when the pipe has no rafts.
    STratwa* RaftAt(int y);

    void PlayCurrentWord();
    void PlayWordAt(int x, int y);

    void HighlightHint(int frames);
    void Blank(int frames);

    MyList<STratwa*> Rafts;  // top to bottom; the records are owned by the pipe
    int RaftWidth = 0, RaftHeight = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Gap = 0;
    int Speed = 0;
    CZuvadGad* Rider = nullptr;
    bool RiderSettled = false;
    STratwa* CurrentRaft = nullptr;
    int JumpFrames = 10;
    int HighlightTimer = 0;
    int HighlightMode = kHintMode;
    std::function<void(CZuvadRura&)> OnRiderLost;

    plat::Rect Window() const { return plat::Rect{Left, Top, Left + Width, Top + Height}; }

private:
    void DeleteRafts();
    // Wraps one raft if the chain needs it; false when it does not (or has no rafts).
    bool WrapOne();
    void CarryRider();
    void LetRiderGo(int targetY, const plat::Rect& clip);
    void DrawRaft(const STratwa& raft);
    void DrawHatch(const STratwa& raft);
    plat::Rect RiderClip() const;
    int LastY() const { return Rafts.Last()->Value->Y; }

    plat::Bitmap& buffer_;
    plat::Bitmap& background_;
    const CDisplay& display_;
    CSlowa* catalogue_;
    std::vector<std::unique_ptr<STratwa>> owned_;  // the records of Rafts, in no order
};
