// The full-screen window of the scribe game: the word's picture, its answer row and its loose
// letters on the board, and the stop, help, next and previous buttons. Each showing starts a new
// game of 5, 10 or 15 words; the stop action writes the statistics record and shows the summary,
// whose answer starts another game or closes the form and gives the menu back.
#pragma once

#include <memory>
#include <string>

#include "games/scribe/CKompTable.h"
#include "games/scribe/ScribeTasks.h"
#include "gfx/containers/MyArray.h"
#include "play/GameForm.h"
#include "play/GameReadiness.h"
#include "platform/Action.h"
#include "platform/Bitmap.h"

class CPrzyciskW;

class TFormPodpisz3 : public GameForm {
public:
    using STask = ScribeTask;

    static constexpr int kHelpFirstPauseMs = 200;
    static constexpr int kHelpPauseMs = 1000;

    // Reads the pictures of the run's graphics set; throws CBlad code 1 when one is missing.
    explicit TFormPodpisz3(const GameServices& services);
    ~TFormPodpisz3() override;

    plat::Action actPomoc;
    plat::Action actStop;
    plat::Action actNowaGra;
    plat::Action actNastepny;
    plat::Action actPoprzedni;

    // Called by the menu before it shows the form: the game's size from the scribe settings and
    // the catalogue filtered by them; then whether the catalogue can fill a game.
    void Prepare();
    bool HasEnoughWords() const;
    // The same check with the words found and needed, for the menu's notice.
    GameReadiness Readiness() const;

    // What a test reads of the game on screen.
    int TaskCount() const { return taskCount_; }
    int Current() const { return current_; }
    const MyArray<STask>& Tasks() const { return tasks_; }
    CKompTable& Board() const { return *board_; }
    CPrzyciskW& StopButton() const { return *stopButton_; }
    CPrzyciskW& HelpButton() const { return *helpButton_; }
    CPrzyciskW& NextButton() const { return *nextButton_; }
    CPrzyciskW& PrevButton() const { return *prevButton_; }
    const plat::Rect& PictureRect() const { return pictureRect_; }
    // Every task of the game solved at least once.
    bool AllSolved() const;

private:
    void BuildActions();
    void NewGame();
    void BuildTasks();
    void FreeTasks();
    void ShowTask(int index);
    void PaintScreen();
    void FlipScreen();
    void Help();
    void Step(int delta);
    void Stop();
    void BoxDrop(CTableBox& box, bool correct);
    void WordCompleted(STask& task);
    STask* TaskOf(const CTableBox& box);

    // GameForm
    plat::Action& NewGameAction() override { return actNowaGra; }
    plat::Action& StopAction() override { return actStop; }
    bool IsCompleted() const override { return AllSolved(); }
    std::string BackgroundPath() const override;
    // The picture's frame mask and place, made at the first show.
    void MakeGameBitmaps() override;
    void FormClose() override;
    void FormMouseDown(plat::MouseButton button, int x, int y) override;
    void FormDblClick();

    int taskCount_ = 5;
    int current_ = 0;
    ScribeRows rows_;
    plat::Bitmap frameMask_;
    plat::Rect pictureRect_;
    int lastMouseX_ = -1;
    int lastMouseY_ = -1;
    // The tasks before the board, which borrows their tables: the board goes first.
    MyArray<STask> tasks_;
    std::unique_ptr<CPrzyciskW> stopButton_;
    std::unique_ptr<CPrzyciskW> helpButton_;
    std::unique_ptr<CPrzyciskW> nextButton_;
    std::unique_ptr<CPrzyciskW> prevButton_;
    std::unique_ptr<CKompTable> board_;
};
