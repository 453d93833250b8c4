/*
 * A full-screen window showing the set's menu background. Showing it removes the splash after two
 * seconds, and Escape (key 27) closes it.
 */
#include "app/TFormMainStandIn.h"

#include "app/Program.h"
#include "platform/Canvas.h"

TFormMainStandIn::TFormMainStandIn() : background_(std::make_unique<plat::Bitmap>()) {
    const CDisplay& display = Display();
    SetCaption("Gadulinki");
    SetBounds(0, 0, display.ScreenWidth, display.ScreenHeight);
    display.LoadBackground(*background_, display.IsSmallSet() ? "Data/Intf/Spec/R2_Tm0.xji"
                                                              : "Data/Intf/Spec/R3_Tm0.xji");
    // Erasing is skipped because the paint copies a screen-sized background over the whole window.
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    OnPaint = [this] {
        GetCanvas().Mode = plat::CopyMode::Copy;
        GetCanvas().Draw(0, 0, *background_);
    };
    OnShow = [] { DestroySplashAfter(2000); };
    OnKeyPress = [this](char32_t& key) {
        if (key == 27) Close();
    };
}

TFormMainStandIn::~TFormMainStandIn() = default;
