#include "games/memory/TFormVovore2.h"

#include <exception>
#include <stdexcept>

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "app/Program.h"
#include "content/CSlowa.h"
#include "games/memory/MemoryLayout.h"
#include "gfx/CBlad.h"
#include "gfx/PictureLimits.h"
#include "gfx/Resample.h"
#include "gfx/controls/CPrzyciskC.h"
#include "menu/CStatRec.h"
#include "menu/CUstGry.h"
#include "platform/Application.h"

TFormVovore2::TFormVovore2() try : session_(*this, [this] { A_NowaGra.Execute(); }, [this] { return IsCompleted(); }) {
    const CDisplay& display = Display();
    SetCaption("Gadulinki");
    SetBounds(0, 0, display.ScreenWidth, display.ScreenHeight);
    // Between games the menu is all there is to see: the window's screen-sized pixels go back.
    SetReleasePixelsWhenHidden(true);
    RequirePictureFile(memory::PictureFramePath(display));
    clientRect_ = ClientRect();
    if (!gfx::IsPictureSizeAllowed(ClientWidth(), ClientHeight())) throw CBlad(CBlad::kMissingResources);
    BuildActions();
    const plat::Point help = memory::HelpButtonPlace(display);
    helpButton_ = std::make_unique<CPrzyciskC>(*this, "pomoc", backBuffer_.GetCanvas(), help.X, help.Y, &A_Pomoc);
    const plat::Point stop = memory::StopButtonPlace(display);
    stopButton_ = std::make_unique<CPrzyciskC>(*this, "stop", backBuffer_.GetCanvas(), stop.X, stop.Y, &A_Stop);
    MarkStopControl(stopButton_->GetImage());
    BindEvents();
} catch (const CBlad&) {
    throw;
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

TFormVovore2::~TFormVovore2() {
    // The cards' hit areas live on this form: they go before it.
    game_.reset();
}

void TFormVovore2::BuildActions() {
    A_Stop.Name = "A_Stop";
    A_Stop.OnExecute = [this] { Stop(); };
    A_NowaGra.Name = "A_NowaGra";
    A_NowaGra.OnExecute = [this] { NewGame(); };
    A_Pomoc.Name = "A_Pomoc";
    A_Pomoc.OnExecute = [this] { Help(); };
    A_EkranPaint.Name = "A_EkranPaint";
    A_EkranPaint.OnExecute = [this] { PaintScreen(); };
}

void TFormVovore2::MakeScreenBitmaps() {
    const CDisplay& display = Display();
    display.LoadBackground(background_, memory::BackgroundPath(display));
    PrepareBitmap(backBuffer_, ClientWidth(), ClientHeight());
    fade_ = std::make_unique<WordPictureFade>(memory::PictureFramePath(display), memory::WordPictureCorner(display));
}

void TFormVovore2::BindEvents() {
    OnFirstShow = [this] { MakeScreenBitmaps(); };
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
    // The screen is only ever painted from the back buffer.
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    OnKeyPress = [this](char32_t& key) { FormKeyPress(key); };
    OnMouseDown = [this](plat::MouseButton, plat::ShiftState, int, int) { session_.NoteActivity(); };
    OnMouseWheel = [this](plat::ShiftState, int, plat::Point, bool&) { session_.NoteActivity(); };
}

void TFormVovore2::FormShow() { A_NowaGra.Execute(); }

void TFormVovore2::NewGame() {
    hintsLeft_ = kHintsPerGame;
    helpButton_->GetImage().Show();
    game_.reset();

    const int pairs = memory::PairsForLevel(UstVovore2().Poziom);
    CSlowa& slowa = Slowa();
    slowa.DrawWords(pairs);
    const plat::Size card = memory::CardSize(Display());
    slowa.LoadDrawnPictures(card.Width, card.Height);
    try {
        CMemoryHost& host = *this;
        game_ = std::make_unique<graMemory>(host, slowa, pairs, StatRec());
    } catch (const std::runtime_error& error) {
        // Only a damaged settings record gets here: say so and give the menu back.
        plat::App().MessageBox(this, error.what(), "Mowiaki - Błąd", plat::MessageBoxIcon::Error);
        plat::App().Post([this] { Close(); });
        return;
    }
    session_.Begin(UstVovore2());
    A_EkranPaint.Execute();
}

void TFormVovore2::PaintScreen() {
    plat::Canvas& buffer = backBuffer_.GetCanvas();
    buffer.CopyRect(clientRect_, background_.GetCanvas(), clientRect_);
    helpButton_->Draw();
    stopButton_->Draw();
    if (game_) game_->DrawAllBacks(buffer);
    Repaint();
}

void TFormVovore2::FormPaint() { GetCanvas().CopyRect(clientRect_, backBuffer_.GetCanvas(), clientRect_); }

void TFormVovore2::Help() {
    plat::Clock& clock = plat::App().GetClock();
    if (hintsLeft_ == 0 || clock.NowMs() < nextHintTime_ || !game_ || !game_->InputEnabled()) return;
    session_.NoteActivity();
    game_->Hint();
    nextHintTime_ = clock.NowMs() + kHintSpacingMs;
    --hintsLeft_;
    if (hintsLeft_ == 0) {
        helpButton_->GetImage().Hide();
        A_EkranPaint.Execute();
    }
}

// Once stopped, the game's pending timers do nothing more, so its end can never come back as a
// second record or a summary over the menu.
void TFormVovore2::Stop() {
    if (game_) game_->Stop();
    session_.End();
}

void TFormVovore2::FormClose() {
    if (game_) game_->Stop();
    if (HasSlowa()) Slowa().ReleaseAll();
}

void TFormVovore2::FormKeyPress(char32_t& key) {
    session_.NoteActivity();
    if (key != 27) return;
    key = 0;
    A_Stop.Execute();
}

bool TFormVovore2::HasEnoughWords() { return graMemory::HasEnoughWords(Slowa(), UstVovore2()); }

void TFormVovore2::SpeakWord(const std::string& name) { PlayWordFile(name, true); }

void TFormVovore2::Pause(int ms) { plat::App().Sleep(ms); }

WordPictureFade::Surfaces TFormVovore2::FadeSurfaces() {
    return WordPictureFade::Surfaces{background_, GetCanvas(), backBuffer_.GetCanvas(),
                                     [](int ms) { plat::App().Sleep(ms); }};
}

void TFormVovore2::ShowWordPicture(const std::string& name) { fade_->FadeIn(name, FadeSurfaces()); }

void TFormVovore2::HideWordPicture(const std::string& name) { fade_->FadeOut(name, FadeSurfaces()); }
