/*
 * Runs the odd-one-out game's window. The constructor builds the game on this form's host
 * interface and the word catalogue, places its row of cards, binds the six actions and makes the
 * five buttons. The zoom is made later, when the game's bitmaps are made. NewGame deals tasks
 * sized by the level and resets the previous and next buttons. Each screen change redraws
 * background, buttons and the current task into the work bitmap and then repaints. Clicks and
 * actions first note activity with the session and act only while it runs; Stop counts unsolved
 * tasks as wrong before ending.
 */
#include "games/oddoneout/TFormRoZidAdavor2.h"


#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "app/Program.h"
#include "content/CSlowa.h"
#include "content/WordPictures.h"
#include "games/oddoneout/OddOneOutLayout.h"
#include "gfx/CZoom.h"
#include "gfx/controls/CPrzyciskW.h"
#include "play/CUstGry.h"

// The zoom draws its frame into a 32-bit work bitmap.
TFormRoZidAdavor2::TFormRoZidAdavor2(const GameServices& services)
    : GameForm("Gra Co Nie Pasuje 2", services, plat::PixelFormat::Bgrx32) {
    const CDisplay& display = Screen();
    const bool bigSet = !display.IsSmallSet();
    // The game draws, speaks and pauses through this form as its host, so it is made before SetUp
    // and before anything that draws.
    game_ = std::make_unique<CgraNiep_Karty>(static_cast<COddOneOutHost&>(*this), Words());
    RequirePictureFile(CZoom::MaskPath(display.Mode));
    const plat::Point row = oddoneout::RowCentreTop(display);
    // SetUp takes the row's top first and its centre second, the reverse of the point's X, Y
    // order.
    game_->SetUp(row.Y, row.X, bigSet);
    // The actions are named and bound before the buttons are made, because each button is given
    // its action's address.
    BuildActions();
    MakeButtons();
}

TFormRoZidAdavor2::~TFormRoZidAdavor2() = default;

void TFormRoZidAdavor2::BuildActions() {
    // Sets only the name and handler; all other action fields keep their defaults.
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
    const CDisplay& display = Screen();
    plat::Canvas& work = ScreenBuffer().GetCanvas();
    plat::Canvas* clean = &Background().GetCanvas();
    // Every button draws on the window canvas and the work canvas, and restores its place from the
    // clean background canvas.
    const auto make = [&](const char* name, plat::Point at, plat::Action& action) {
        return std::make_unique<CPrzyciskW>(*this, name, GetCanvas(), work, clean, at.X, at.Y, &action);
    };
    stopButton_ = make("stop", oddoneout::StopButtonPlace(display), A_Stop);
    // Only the stop button is marked as the stop control.
    MarkStopControl(*stopButton_);
    helpButton_ = make("pomoc", oddoneout::HelpButtonPlace(display), A_Pomoc);
    previousButton_ = make("pop", oddoneout::PreviousButtonPlace(display), A_Poprzedni);
    sayButton_ = make("powiedz", oddoneout::SayButtonPlace(display), A_Powiedz);
    nextButton_ = make("nast", oddoneout::NextButtonPlace(display), A_Nastepny);
}

std::string TFormRoZidAdavor2::BackgroundPath() const { return oddoneout::BackgroundPath(Screen()); }

void TFormRoZidAdavor2::MakeGameBitmaps() {
    CZoom::Words words;
    words.LargePicture = [](const std::string& name, int w, int h) { return LoadWordPicture(name, w, h); };
    words.Say = [](const std::string& name) { PlayWordFile(name, true); };
    words.Pause = [&runtime = Runtime()](int ms) { runtime.Pause(ms); };
    zoom_ = std::make_unique<CZoom>(Screen().Mode, GetCanvas(), ScreenBuffer(), std::move(words));
}

bool TFormRoZidAdavor2::CanStart() { return game_->CanStart(GameSettings()); }

GameReadiness TFormRoZidAdavor2::Readiness() {
    const bool ready = CanStart();
    return GameReadiness{ready, game_->FullestCellWords(), game_->WordsNeededPerCell()};
}

void TFormRoZidAdavor2::NewGame() {
    ShowPleaseWait();
    CUstGry& settings = GameSettings();
    Session().Begin(settings);
    const oddoneout::GameSize size = oddoneout::SizeForLevel(settings.Poziom);
    game_->BuildGame(size.CardsPerTask, size.Tasks);
    previousButton_->Hide();
    // The next button shows only when there is more than one task: with 1 task both arrows stay
    // hidden, with 4 only next shows.
    nextButton_->SetVisible(game_->TaskCount() > 1);
    RedrawAndRepaint();
}

void TFormRoZidAdavor2::Redraw() {
    plat::Canvas& work = ScreenBuffer().GetCanvas();
    // The whole client area of the background overwrites the work bitmap, wiping the last frame
    // before the buttons and task go on top.
    work.CopyRect(ClientArea(), Background().GetCanvas(), ClientArea());
    for (CPrzyciskW* button : {stopButton_.get(), helpButton_.get(), previousButton_.get(), sayButton_.get(),
                               nextButton_.get()})
        button->DrawNormal();
    game_->DrawTask(work);
}

void TFormRoZidAdavor2::RedrawAndRepaint() {
    Redraw();
    Repaint();
}

// A flash, a zoom or the words said block the window; a stop asked for meanwhile is the game's
// end once, after them.
void TFormRoZidAdavor2::FormMouseDown(plat::MouseButton button, int x, int y) {
    Session().NoteActivity();
    // Clicks before a game starts or after it ends only count as activity.
    if (!Session().Running()) return;
    const auto hold = Session().HoldStops();
    if (button == plat::MouseButton::Right) {
        // A right click zooms the card under the pointer; a left click answers with it, and the
        // result goes to the session's counts.
        game_->ZoomCard(*zoom_, x, y);
    } else if (button == plat::MouseButton::Left) {
        CgraNiep_Karty::CountClick(game_->ClickCard(x, y), Session());
    }
}

void TFormRoZidAdavor2::Help() {
    Session().NoteActivity();
    if (!Session().Running()) return;
    Session().AddHint();
    game_->SayOdd();
}

void TFormRoZidAdavor2::SayAll() {
    Session().NoteActivity();
    if (!Session().Running()) return;
    const auto hold = Session().HoldStops();
    game_->SayAll();
}

void TFormRoZidAdavor2::Previous() {
    Session().NoteActivity();
    // The next button was hidden on the last task, so it returns before stepping back; with 3
    // tasks, going from 2 to 1 shows it again.
    if (game_->Current() == game_->TaskCount() - 1) nextButton_->Show();
    game_->PreviousTask();
    if (game_->Current() == 0) previousButton_->Hide();
    RedrawAndRepaint();
}

void TFormRoZidAdavor2::Next() {
    Session().NoteActivity();
    // Leaving task 0 shows the previous button; with 3 tasks, going from 1 to 2 reaches the last
    // task and hides next.
    if (game_->Current() == 0) previousButton_->Show();
    game_->NextTask();
    if (game_->Current() == game_->TaskCount() - 1) nextButton_->Hide();
    RedrawAndRepaint();
}

// Unsolved tasks are wrong answers, counted once, with the game's first end.
void TFormRoZidAdavor2::Stop() {
    // With 4 tasks and 1 solved, 3 wrong answers are added; when a stop is already pending nothing
    // is added.
    if (Session().Running() && !Session().StopPending())
        for (int i = game_->UnsolvedCount(); i > 0; --i) Session().AddWrong();
    Session().End();
}

void TFormRoZidAdavor2::FormClose() {
    // The catalogue's words are released only when the form has a catalogue.
    if (HasWords()) Words().ReleaseAll();
}

void TFormRoZidAdavor2::SayWord(const CSlowa::SPaczka& word, bool wait) {
    // With wait the word plays to its end before returning; otherwise it plays in the background.
    if (wait)
        Words().PlayWord(word);
    else
        Words().PlayWordAsync(word);
}

// Forwards to the program-wide feedback player with its second argument false.
void TFormRoZidAdavor2::PlayFeedback(int kind) { ::PlayFeedback(kind, false); }

void TFormRoZidAdavor2::Pause(int ms) { Runtime().Pause(ms); }
