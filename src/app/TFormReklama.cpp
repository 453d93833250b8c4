#include "app/TFormReklama.h"

#include <exception>

#include "app/CDisplay.h"
#include "gfx/CBlad.h"
#include "platform/Application.h"

TFormReklama::TFormReklama() try {
    CoverScreen();
    const CDisplay& d = Display();

    A_Wyjdz.Name = "A_Wyjdz";
    A_Wyjdz.OnExecute = [this] { A_WyjdzExecute(); };
    exitButton_ = std::make_unique<CPrzyciskP>(*this, "wyjdz", GetCanvas(), background_.GetCanvas(),
                                               d.OffsetX + d.Convert(CDisplay::kMode1024, 477),
                                               d.OffsetY + d.Convert(CDisplay::kMode1024, 659), &A_Wyjdz);

    // Made at start-up, shown only as the program ends: the picture waits for that.
    OnFirstShow = [this] {
        const CDisplay& display = Display();
        display.LoadBackground(background_, display.IsSmallSet() ? "Data/Intf/R2_comm.xji" : "Data/Intf/R3_comm.xji");
    };
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    OnPaint = [this] {
        plat::Canvas& c = GetCanvas();
        c.Draw(0, 0, background_);
    };
    // Closing folds the window to one pixel; it is unfolded again whenever it is shown.
    OnShow = [this] { CoverScreen(); };
    OnClose = [this](plat::CloseAction&) { SetHeight(1); };
} catch (const CBlad&) {
    throw;
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

TFormReklama::~TFormReklama() = default;

void TFormReklama::A_WyjdzExecute() { Close(); }

void TFormReklama::CoverScreen() {
    const plat::Size s = plat::App().ScreenSize();
    SetBounds(0, 0, s.Width, s.Height);
}
