#include "games/oddoneout/TFormRoZidAdavor2.h"

#include <exception>

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "app/Program.h"
#include "content/CSlowa.h"
#include "content/WordPictures.h"
#include "games/oddoneout/OddOneOutLayout.h"
#include "gfx/CBlad.h"
#include "gfx/CZoom.h"
#include "gfx/controls/CPrzyciskW.h"
#include "menu/CUstGry.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"

TFormRoZidAdavor2::TFormRoZidAdavor2() try
    : session_(*this, [this] { A_NowaGra.Execute(); }, [this] { return game_ && game_->AllSolved(); }) {
    const CDisplay& display = Display();
    SetCaption("Gra Co Nie Pasuje 2");
    SetBounds(0, 0, display.ScreenWidth, display.ScreenHeight);
    // Between games the menu is all there is to see: the window's screen-sized pixels go back.
    SetReleasePixelsWhenHidden(true);
    workBitmap_.SetPixelFormat(plat::PixelFormat::Bgrx32);
    clientRect_ = ClientRect();
    const bool bigSet = !display.IsSmallSet();
    game_ = std::make_unique<CgraNiep_Karty>(static_cast<COddOneOutHost&>(*this), Slowa());
    RequirePictureFile(CZoom::MaskPath(display.Mode));
    const plat::Point row = oddoneout::RowCentreTop(display);
    game_->SetUp(row.Y, row.X, bigSet);
    BuildActions();
    MakeButtons();
    BindEvents();
} catch (const CBlad&) {
    throw;
} catch (const std::exception&) {
    throw CBlad(CBlad::kMissingResources);
}

TFormRoZidAdavor2::~TFormRoZidAdavor2() = default;

void TFormRoZidAdavor2::BuildActions() {
    const auto bind = [](plat::Action& action, const char* name, std::function<void()> run) {
        action.Name = name;
        action.OnExecute = std::move(run);
    };
    bind(A_NowaGra, "A_NowaGra", [this] { NewGame(); });
    bind(A_Stop, "A_Stop", [this] { Stop(); });
    bind(A_Pomoc, "A_Pomoc", [this] { Help(); });
    bind(A_Nastepny, "A_Nastepny", [this] { Next(); });
    bind(A_Powiedz, "A_Powiedz", [this] { SayAll(); });
    bind(A_Poprzedni, "A_Poprzedni", [this] { Previous(); });
}

void TFormRoZidAdavor2::MakeButtons() {
    const CDisplay& display = Display();
    plat::Canvas& work = workBitmap_.GetCanvas();
    plat::Canvas* clean = &background_.GetCanvas();
    const auto make = [&](const char* name, plat::Point at, plat::Action& action) {
        return std::make_unique<CPrzyciskW>(*this, name, GetCanvas(), work, clean, at.X, at.Y, &action);
    };
    stopButton_ = make("stop", oddoneout::StopButtonPlace(display), A_Stop);
    MarkStopControl(*stopButton_);
    helpButton_ = make("pomoc", oddoneout::HelpButtonPlace(display), A_Pomoc);
    previousButton_ = make("pop", oddoneout::PreviousButtonPlace(display), A_Poprzedni);
    sayButton_ = make("powiedz", oddoneout::SayButtonPlace(display), A_Powiedz);
    nextButton_ = make("nast", oddoneout::NextButtonPlace(display), A_Nastepny);
}

void TFormRoZidAdavor2::MakeScreenBitmaps() {
    workBitmap_.SetSize(Width(), Height());
    Display().LoadBackground(background_, oddoneout::BackgroundPath(Display()));
    CZoom::Words words;
    words.LargePicture = [](const std::string& name, int w, int h) { return LoadWordPicture(name, w, h); };
    words.Say = [](const std::string& name) { PlayWordFile(name, true); };
    words.Pause = [](int ms) { plat::App().Sleep(ms); };
    zoom_ = std::make_unique<CZoom>(Display().Mode, GetCanvas(), workBitmap_, std::move(words));
}

void TFormRoZidAdavor2::BindEvents() {
    OnFirstShow = [this] { MakeScreenBitmaps(); };
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
    // The screen is only ever painted from the work bitmap.
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    OnKeyPress = [this](char32_t& key) { FormKeyPress(key); };
    OnMouseDown = [this](plat::MouseButton button, plat::ShiftState, int x, int y) { FormMouseDown(button, x, y); };
    OnMouseWheel = [this](plat::ShiftState, int, plat::Point, bool&) { session_.NoteActivity(); };
}

bool TFormRoZidAdavor2::CanStart() { return game_->CanStart(UstRoZidAdavor2()); }

void TFormRoZidAdavor2::FormShow() { A_NowaGra.Execute(); }

void TFormRoZidAdavor2::NewGame() {
    ShowPleaseWait();
    CUstGry& settings = UstRoZidAdavor2();
    session_.Begin(settings);
    const oddoneout::GameSize size = oddoneout::SizeForLevel(settings.Poziom);
    game_->BuildGame(size.CardsPerTask, size.Tasks);
    previousButton_->Hide();
    nextButton_->SetVisible(game_->TaskCount() > 1);
    RedrawAndRepaint();
}

void TFormRoZidAdavor2::Redraw() {
    workBitmap_.GetCanvas().CopyRect(clientRect_, background_.GetCanvas(), clientRect_);
    for (CPrzyciskW* button : {stopButton_.get(), helpButton_.get(), previousButton_.get(), sayButton_.get(),
                               nextButton_.get()})
        button->DrawNormal();
    game_->DrawTask(workBitmap_.GetCanvas());
}

void TFormRoZidAdavor2::RedrawAndRepaint() {
    Redraw();
    Repaint();
}

void TFormRoZidAdavor2::FormPaint() { GetCanvas().CopyRect(clientRect_, workBitmap_.GetCanvas(), clientRect_); }

void TFormRoZidAdavor2::ShowPleaseWait() {
    TFormMain* menu = Forms().Main;
    if (!menu) return;
    menu->ShowPleaseWait(*this);
    // Preparing blocks the window thread: the picture must reach the screen before it starts.
    plat::App().Present();
}

// A flash, a zoom or the words said block the window; a stop asked for meanwhile is the game's
// end once, after them.
void TFormRoZidAdavor2::FormMouseDown(plat::MouseButton button, int x, int y) {
    session_.NoteActivity();
    if (!session_.Running()) return;
    const auto hold = session_.HoldStops();
    if (button == plat::MouseButton::Right) {
        game_->ZoomCard(*zoom_, x, y);
    } else if (button == plat::MouseButton::Left) {
        switch (game_->ClickCard(x, y)) {
            case CgraNiep_Karty::kOddFound: session_.AddCorrect(); break;
            case CgraNiep_Karty::kWrongCard: session_.AddWrong(); break;
            default: break;
        }
    }
}

void TFormRoZidAdavor2::Help() {
    session_.NoteActivity();
    if (!session_.Running()) return;
    session_.AddHint();
    game_->SayOdd();
}

void TFormRoZidAdavor2::SayAll() {
    session_.NoteActivity();
    if (!session_.Running()) return;
    const auto hold = session_.HoldStops();
    game_->SayAll();
}

void TFormRoZidAdavor2::Previous() {
    session_.NoteActivity();
    if (game_->Current() == game_->TaskCount() - 1) nextButton_->Show();
    game_->PreviousTask();
    if (game_->Current() == 0) previousButton_->Hide();
    RedrawAndRepaint();
}

void TFormRoZidAdavor2::Next() {
    session_.NoteActivity();
    if (game_->Current() == 0) previousButton_->Show();
    game_->NextTask();
    if (game_->Current() == game_->TaskCount() - 1) nextButton_->Hide();
    RedrawAndRepaint();
}

// Unsolved tasks are wrong answers, counted once, with the game's first end.
void TFormRoZidAdavor2::Stop() {
    if (session_.Running() && !session_.StopPending())
        for (int i = game_->UnsolvedCount(); i > 0; --i) session_.AddWrong();
    session_.End();
}

void TFormRoZidAdavor2::FormClose() {
    if (HasSlowa()) Slowa().ReleaseAll();
}

void TFormRoZidAdavor2::FormKeyPress(char32_t& key) {
    session_.NoteActivity();
    if (key != 27) return;
    key = 0;
    A_Stop.Execute();
}

void TFormRoZidAdavor2::SayWord(const CSlowa::SPaczka& word, bool wait) {
    if (wait)
        Slowa().PlayWord(word);
    else
        Slowa().PlayWordAsync(word);
}

void TFormRoZidAdavor2::PlayFeedback(int kind) { ::PlayFeedback(kind, false); }

void TFormRoZidAdavor2::Pause(int ms) { plat::App().Sleep(ms); }
