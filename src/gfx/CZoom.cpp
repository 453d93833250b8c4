/*
 * Builds the zoom view and shows it. The constructor loads the frame sprite and the mask. ShowWord
 * places the frame, composes it over the background and draws it, and it sets the word and the
 * place that SayWord and HideView then use. Compose blends the word's picture into the frame's
 * Composite in place.
 */
#include "gfx/CZoom.h"

#include "gfx/CBlad.h"
#include "gfx/Jpeg.h"

namespace {

bool IsSmall(int graphicsSet) { return graphicsSet == CZoom::kSmallSet; }

std::string SpecPath(int graphicsSet, const char* name) {
    return std::string("Data/Intf/Spec/") + (IsSmall(graphicsSet) ? "R2_" : "R3_") + name;
}

}  // namespace

std::string CZoom::FrameOverBlackPath(int graphicsSet) { return SpecPath(graphicsSet, "ZoomExB.xji"); }
std::string CZoom::FrameOverWhitePath(int graphicsSet) { return SpecPath(graphicsSet, "ZoomExW.xji"); }
std::string CZoom::MaskPath(int graphicsSet) { return SpecPath(graphicsSet, "ZoomExObrM.xji"); }

CZoom::CZoom(int graphicsSet, plat::Canvas& screen, plat::Bitmap& background, Words words)
    : graphicsSet_(graphicsSet), screen_(screen), background_(background), words_(std::move(words)) {
    // A frame that does not load leaves Colour() null, so frameRect_ keeps its default.
    frame_.LoadFromJpegPair(FrameOverBlackPath(graphicsSet), FrameOverWhitePath(graphicsSet));
    if (!DecodeJpegFile(MaskPath(graphicsSet), mask_)) throw CBlad(CBlad::kMissingResources);
    if (const plat::Bitmap* colour = frame_.Colour()) frameRect_ = plat::Rect{0, 0, colour->Width(), colour->Height()};
}

CZoom::~CZoom() = default;

plat::Point CZoom::WindowOffset() const { return IsSmall(graphicsSet_) ? plat::Point{29, 22} : plat::Point{38, 29}; }

void CZoom::ShowWord(const std::string& name, int x, int y) {
    shown_ = name;
    const int w = frameRect_.Width(), h = frameRect_.Height();
    // Example: a 200 x 150 frame at (400, 300) stands at (300, 225). zoomRect_ is set even for an
    // empty frame, before the early return.
    zoomRect_ = plat::Rect::FromSize(x - w / 2, y - h / 2, w, h);
    if (frameRect_.IsEmpty()) return;
    Compose();
    if (const plat::Bitmap* composite = frame_.Composite()) {
        screen_.Draw(zoomRect_.Left, zoomRect_.Top, *composite);
    }
}

void CZoom::Compose() {
    frame_.Compose(&background_, zoomRect_.Left, zoomRect_.Top, 255);
    plat::Bitmap* composite = frame_.Composite();
    if (!composite) return;
    // Loaded for this view only; it goes when the view has been composed.
    const std::unique_ptr<plat::Bitmap> picture =
        words_.LargePicture ? words_.LargePicture(shown_, mask_.Width(), mask_.Height()) : nullptr;
    if (!picture) return;
    const plat::Point window = WindowOffset();
    const plat::Rect whole{0, 0, picture->Width(), picture->Height()};
    // The composite serves as both background and destination, so the picture is blended into the
    // frame in place at the window offset. The whole picture is the clip, cut to the pixels that
    // lie inside the composite, the picture and the mask.
    BlendPicture(composite, window.X, window.Y, picture.get(), &mask_, whole, composite, window.X, window.Y, 255);
}

void CZoom::SayWord() {
    if (words_.Say) words_.Say(shown_);
    if (words_.Pause) words_.Pause(kPauseAfterWordMs);
}

void CZoom::HideView() {
    if (!zoomRect_.IsEmpty()) screen_.CopyRect(zoomRect_, background_.GetCanvas(), zoomRect_);
    frame_.ReleaseComposite();
}
