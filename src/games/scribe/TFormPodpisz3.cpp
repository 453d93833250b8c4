/*
 * Runs the scribe game's window. The constructor builds the four buttons and the board and routes
 * the board's drops and activity back here. NewGame starts a session, draws words and builds one
 * task per word. ShowTask points the board at a task's table and box and sets which buttons show.
 * PaintScreen composes background, buttons, word picture and board into the screen buffer, which
 * FlipScreen shows. The board borrows the tables that the tasks own, so FreeTasks detaches the
 * board before the tasks go.
 */
#include "games/scribe/TFormPodpisz3.h"


#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "app/Program.h"
#include "content/CBitmapy.h"
#include "content/CSlowa.h"
#include "content/WordPictures.h"
#include "games/scribe/ScribeDrop.h"
#include "games/scribe/ScribeLayout.h"
#include "gfx/CTransBitmap.h"
#include "gfx/Resample.h"
#include "gfx/controls/CPrzyciskW.h"
#include "play/CUstGry.h"

namespace {

constexpr plat::Colour kBoardColour = plat::MakeColour(203, 182, 151);
// In the order the box expects: neutral frame, correct frame, wrong frame, empty-slot fill.
constexpr plat::Colour kSlotColours[4] = {plat::MakeColour(128, 102, 64), plat::MakeColour(0, 255, 0),
                                          plat::MakeColour(255, 0, 0), plat::MakeColour(232, 222, 208)};

// Hands out a borrowed pointer into the bitmap store; it is null when the entry has no picture.
const plat::Bitmap* GlyphPicture(const std::string& glyph) { return Bitmapy().FindGlyph(glyph).Picture.get(); }

}  // namespace

TFormPodpisz3::TFormPodpisz3(const GameServices& services) : GameForm("Gadulinki", services) {
    const CDisplay& display = Screen();
    // Checked here, so a missing frame mask fails construction rather than the first show, which
    // loads it.
    RequirePictureFile(scribe::FrameMaskPath(display));
    BuildActions();

    // Each button draws to the form canvas, the screen buffer and the background, and runs the
    // form's action on click.
    const auto button = [&](const char* name, scribe::Button which, plat::Action& action) {
        const plat::Point p = scribe::ButtonPlace(display, which);
        return std::make_unique<CPrzyciskW>(*this, name, GetCanvas(), ScreenBuffer().GetCanvas(),
                                            &Background().GetCanvas(), p.X, p.Y, &action);
    };
    stopButton_ = button("stop", scribe::Button::Stop, actStop);
    MarkStopControl(*stopButton_);
    helpButton_ = button("pomoc", scribe::Button::Help, actPomoc);
    nextButton_ = button("nast", scribe::Button::Next, actNastepny);
    prevButton_ = button("pop", scribe::Button::Prev, actPoprzedni);
    // Each click of a quick double click steps once.
    nextButton_->OnDblClick = [this] { actNastepny.Execute(); };
    prevButton_->OnDblClick = [this] { actPoprzedni.Execute(); };

    // This is the board's pause between animation steps; it captures the runtime by reference.
    board_ = std::make_unique<CKompTable>(*this, ScreenBuffer(), [&runtime = Runtime()](int ms) { runtime.Pause(ms); });
    const plat::Rect board = scribe::BoardRect(display);
    board_->Place(board.Left, board.Top, 0, 0, board.Height(), board.Width());
    board_->BackColour = kBoardColour;
    std::copy(std::begin(kSlotColours), std::end(kSlotColours), board_->SlotColours);
    // Every letter dropped on the answer row comes back through BoxDrop with its judgement.
    board_->OnBoxDrop = [this](CTableBox& box, bool correct) { BoxDrop(box, correct); };
    board_->OnActivity = [this] { Session().NoteActivity(); };
    board_->Show();
    // Computed once; every task built later uses these rows.
    rows_ = scribe::Rows(display);
    OnDblClick = [this] { FormDblClick(); };
}

TFormPodpisz3::~TFormPodpisz3() { FreeTasks(); }

void TFormPodpisz3::BuildActions() {
    actPomoc.Name = "actPomoc";
    actPomoc.OnExecute = [this] { Help(); };
    actStop.Name = "actStop";
    actStop.OnExecute = [this] { Stop(); };
    actNowaGra.Name = "actNowaGra";
    actNowaGra.OnExecute = [this] { NewGame(); };
    actNastepny.Name = "actNastepny";
    actNastepny.OnExecute = [this] { Step(+1); };
    actPoprzedni.Name = "actPoprzedni";
    actPoprzedni.OnExecute = [this] { Step(-1); };
}

std::string TFormPodpisz3::BackgroundPath() const { return scribe::BackgroundPath(Screen()); }

void TFormPodpisz3::MakeGameBitmaps() {
    const CDisplay& display = Screen();
    LoadJpegBitmap(frameMask_, scribe::FrameMaskPath(display));
    const plat::Point corner = scribe::PictureCorner(display);
    pictureRect_ = plat::Rect::FromSize(corner.X, corner.Y, frameMask_.Width(), frameMask_.Height());
}

void TFormPodpisz3::Prepare() {
    // For example, level 2 gives 10 tasks.
    taskCount_ = ScribeTaskCount(GameSettings().Poziom);
    Words().FilterBySettings(GameSettings());
}

// The taskCount_ > 0 test stops a zero-task game from passing, since any catalogue has at least
// zero words.
bool TFormPodpisz3::HasEnoughWords() const { return taskCount_ > 0 && Words().FilteredCount() >= taskCount_; }

GameReadiness TFormPodpisz3::Readiness() const {
    return GameReadiness{HasEnoughWords(), Words().FilteredCount(), taskCount_};
}

bool TFormPodpisz3::AllSolved() const {
    // With no tasks the game does not count as completed.
    if (tasks_.Count() == 0) return false;
    for (const STask& task : tasks_)
        if (!task.Solved) return false;
    return true;
}

void TFormPodpisz3::NewGame() {
    Session().Begin(GameSettings());
    BuildTasks();
    ShowTask(0);
    PaintScreen();
    FlipScreen();
}

void TFormPodpisz3::FreeTasks() {
    // The board lets go of the tables first, so that no drag or paint can reach a freed one.
    if (board_) {
        board_->SetTable(nullptr);
        board_->SetBox(nullptr);
    }
    tasks_.Clear();
}

void TFormPodpisz3::BuildTasks() {
    FreeTasks();
    CSlowa& slowa = Words();
    // The task count follows DrawnCount, not taskCount_, so the tasks match the words actually
    // drawn.
    slowa.DrawWords(taskCount_);
    const int count = slowa.DrawnCount();
    tasks_.SetCapacity(count);
    tasks_.SetCount(count);
    for (int i = 0; i < count; ++i) {
        const CSlowa::SPaczka& entry = slowa.Drawn(i);
        tasks_[i] = BuildScribeTask(entry.name, entry.letters, GlyphPicture, rows_);
    }
    current_ = 0;
}

void TFormPodpisz3::ShowTask(int index) {
    // An index out of range changes nothing, so stepping past either end only repaints.
    if (index < 0 || index >= tasks_.Count()) return;
    const auto setVisible = [](CPrzyciskW& button, bool visible) {
        // Show or Hide is called only when the visibility actually changes.
        if (button.Visible() == visible) return;
        if (visible)
            button.Show();
        else
            button.Hide();
    };
    // The previous button is hidden on the first task and the next button on the last; with one
    // task both are hidden.
    setVisible(*prevButton_, index != 0);
    setVisible(*nextButton_, index != tasks_.Count() - 1);
    current_ = index;
    STask& task = tasks_[index];
    // Help is hidden once the task is solved; Help itself also refuses solved tasks.
    setVisible(*helpButton_, !task.Solved);
    board_->SetTable(task.Table.get());
    board_->SetBox(task.Box.get());
}

void TFormPodpisz3::PaintScreen() {
    plat::Canvas& buffer = ScreenBuffer().GetCanvas();
    buffer.CopyRect(ClientArea(), Background().GetCanvas(), ClientArea());
    for (CPrzyciskW* button : {stopButton_.get(), helpButton_.get(), nextButton_.get(), prevButton_.get()})
        button->DrawNormal();
    // Guards the case of a game with no tasks.
    if (current_ < tasks_.Count()) {
        // The picture is sized to the mask and blended through it over the background at full
        // opacity 255.
        const auto picture = LoadWordPicture(tasks_[current_].Word, frameMask_.Width(), frameMask_.Height());
        BlendPicture(&ScreenBuffer(), pictureRect_.Left, pictureRect_.Top, picture.get(), &frameMask_,
                     plat::Rect{0, 0, picture->Width(), picture->Height()}, &Background(), pictureRect_.Left,
                     pictureRect_.Top, 255);
    }
    // The board is painted last so that it lies over the background.
    board_->PaintToBuffer();
}

void TFormPodpisz3::FlipScreen() { Repaint(); }

// This is a linear search; a box that belongs to no task gives null, and BoxDrop then ignores the
// drop.
TFormPodpisz3::STask* TFormPodpisz3::TaskOf(const CTableBox& box) {
    for (STask& task : tasks_)
        if (task.Box.get() == &box) return &task;
    return nullptr;
}

void TFormPodpisz3::BoxDrop(CTableBox& box, bool correct) {
    STask* task = TaskOf(box);
    if (!task) return;
    // The returned guard stays alive until the handler returns.
    const auto hold = Session().HoldStops();
    // The row state is read after the drop. A wrong letter that fills the row both counts as a
    // wrong answer and sends the wrong letters back, so the error sound plays twice. A right
    // letter that fills a row holding an earlier wrong letter only sends them back.
    const ScribeDrop::Decision decision = ScribeDrop::Decide({correct, box.AllFilled(), box.AllCorrect()});
    if (decision.WrongAnswer) {
        PlayFeedback(kFeedbackError, false);
        Session().AddWrong();
    }
    if (decision.TakeBackWrong) {
        board_->TakeBackWrong(true);
        PlayFeedback(kFeedbackError, false);
    }
    if (decision.WordCompleted) WordCompleted(*task);
}

// The praise and the word wait for their end: the board is shown with its last letter in place
// first, and input that came meanwhile is handled after the handler, on the task it was meant for.
void TFormPodpisz3::WordCompleted(STask& task) {
    board_->ResetCursor();
    board_->RepaintBoard();
    Runtime().Present();
    PlayFeedback(kFeedbackPraise, true);
    PlayWordFile(task.Word, true);
    helpButton_->Hide();
    // A task solved again still gets the praise and the word, but its correct answer is counted
    // only once.
    if (task.Solved) return;
    Session().AddCorrect();
    task.Solved = true;
}

void TFormPodpisz3::Help() {
    // With no current task or a solved one, Help does nothing, so no hint is counted.
    if (current_ >= tasks_.Count() || tasks_[current_].Solved) return;
    const auto hold = Session().HoldStops();
    Session().NoteActivity();
    Session().AddHint();
    // A held letter is put down before the answer is drawn over the board.
    board_->CancelDrag();
    board_->ShowAnswer();
    GameRuntime& runtime = Runtime();
    // The sequence is 200 ms, the word spoken, then two 1000 ms pauses; the repaint afterwards
    // takes the answer away.
    runtime.Pause(kHelpFirstPauseMs);
    PlayWordFile(tasks_[current_].Word, true);
    runtime.Pause(kHelpPauseMs);
    runtime.Pause(kHelpPauseMs);
    board_->RepaintBoard();
}

void TFormPodpisz3::Step(int delta) {
    Session().NoteActivity();
    // There is no bounds check here; ShowTask ignores an index that is out of range.
    ShowTask(current_ + delta);
    PaintScreen();
    FlipScreen();
}

void TFormPodpisz3::Stop() {
    // A letter held at the stop goes home before the summary covers the board.
    board_->CancelDrag();
    Session().End();
}

void TFormPodpisz3::FormClose() {
    FreeTasks();
    // Only clears the drawn words when a catalogue is present.
    if (HasWords()) Words().ClearDrawn();
}

void TFormPodpisz3::FormDblClick() {
    // The position comes from the last mouse down, since the double click handler gets no point.
    if (!pictureRect_.Contains(lastMouseX_, lastMouseY_)) return;
    // Only a solved task can be scrambled again.
    if (current_ >= tasks_.Count() || !tasks_[current_].Solved) return;
    STask& task = tasks_[current_];
    // The board gathers the blocks first; the table is then shuffled and laid out again in the
    // loose row, as when the task was built.
    board_->GatherBlocks();
    task.Table->Shuffle();
    LayOutLooseRow(*task.Table, rows_);
    board_->RepaintBoard();
}

void TFormPodpisz3::FormMouseDown(plat::MouseButton, int x, int y) {
    Session().NoteActivity();
    lastMouseX_ = x;
    // Kept for FormDblClick.
    lastMouseY_ = y;
}
