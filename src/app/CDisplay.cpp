/*
 * Chooses the graphics set from the screen size given to the constructor, centres the set's area
 * on the screen through the offsets, and converts design coordinates by the ratio 25/32 between
 * the sets' widths (800/1024). The one object sits in a function-local slot: Display() returns it
 * and SetDisplay replaces it, so a reference taken before SetDisplay refers to the destroyed
 * object.
 */
#include "app/CDisplay.h"

#include <filesystem>
#include <memory>

#include "gfx/Jpeg.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

CDisplay::CDisplay(plat::Size screen) : ScreenWidth(screen.Width), ScreenHeight(screen.Height) {
    // Either side short of 1024x768 picks the small set: a 1024x700 screen gets the 800 set with
    // offsets (112, 50), and a 1280x1024 screen gets the 1024 set with offsets (256, 128).
    if (ScreenWidth < 1024 || ScreenHeight < 768) {
        Mode = kMode800;
        SetWidth = 800;
        SetHeight = 600;
    } else {
        Mode = kMode1024;
        SetWidth = 1024;
        SetHeight = 768;
    }
    OffsetX = (ScreenWidth - SetWidth) / 2;
    OffsetY = (ScreenHeight - SetHeight) / 2;
}

int CDisplay::Convert(int designMode, int value) const {
    if (designMode == Mode) return value;
    // Multiply first; C++ division truncates toward zero as the designs expect.
    if (designMode == kMode1024) return value * 25 / 32;
    return value * 32 / 25;
}

void CDisplay::ConvertPair(int designMode, int& x, int& y) const {
    x = Convert(designMode, x);
    y = Convert(designMode, y);
}

void CDisplay::LoadBackground(plat::Bitmap& bitmap, const std::string& path) const {
    plat::Bitmap picture;
    std::error_code ec;
    const bool decoded = std::filesystem::exists(path, ec) && DecodeJpegFile(path, picture);
    // The usual case, a set that fills the screen exactly: the picture is the background as it is.
    if (decoded && OffsetX == 0 && OffsetY == 0 && picture.Width() == ScreenWidth &&
        picture.Height() == ScreenHeight && picture.Format() == plat::PixelFormat::Bgr24) {
        bitmap.TakeFrom(picture);
        bitmap.GetCanvas().BrushColour = plat::kWhite;
        return;
    }
    bitmap.Clear();
    bitmap.GetCanvas().BrushColour = plat::kBlack;
    bitmap.SetPixelFormat(plat::PixelFormat::Bgr24);
    bitmap.SetSize(ScreenWidth, ScreenHeight);
    bitmap.GetCanvas().BrushColour = plat::kWhite;
    if (!decoded) return;
    bitmap.GetCanvas().Draw(OffsetX, OffsetY, picture);
}

bool CDisplay::ScreenTooSmall() const { return ScreenWidth < 800 || ScreenHeight < 600; }

namespace {
std::unique_ptr<CDisplay>& DisplaySlot() {
    static std::unique_ptr<CDisplay> display = std::make_unique<CDisplay>(plat::Size{1024, 768});
    return display;
}
}  // namespace

CDisplay& Display() { return *DisplaySlot(); }

void SetDisplay(plat::Size screen) { DisplaySlot() = std::make_unique<CDisplay>(screen); }
