// The full-screen window of the odd-one-out game: the background, one task's row of pictures and
// five buttons (stop, help, previous, say all, next). It turns clicks into moves, counts them
// for the statistics, and at stop hands over to the summary, whose answer starts another game or
// closes the form and gives the menu back.
#pragma once

#include <memory>
#include <string>

#include "games/oddoneout/COddOneOutHost.h"
#include "games/oddoneout/CgraNiep_Karty.h"
#include "play/GameForm.h"
#include "play/GameReadiness.h"
#include "platform/Action.h"

class CPrzyciskW;
class CZoom;

class TFormRoZidAdavor2 : public GameForm, private COddOneOutHost {
public:
    // Reads the pictures of the run's graphics set; throws CBlad code 1 when one is missing.
    explicit TFormRoZidAdavor2(const GameServices& services);
    ~TFormRoZidAdavor2() override;

    plat::Action A_NowaGra;
    plat::Action A_Stop;
    plat::Action A_Pomoc;
    plat::Action A_Nastepny;
    plat::Action A_Powiedz;
    plat::Action A_Poprzedni;

    // The game's own readiness check with the odd-one-out settings (the menu runs it before
    // showing the form); the game keeps the playable combinations it finds.
    bool CanStart();
    // The same check with the words found and needed, for the menu's notice.
    GameReadiness Readiness();

    // Rebuilds the screen in the work bitmap.
    void Redraw();

    CgraNiep_Karty& Game() const { return *game_; }
    CZoom& Zoom() const { return *zoom_; }
    CPrzyciskW& StopButton() const { return *stopButton_; }
    CPrzyciskW& HelpButton() const { return *helpButton_; }
    CPrzyciskW& PreviousButton() const { return *previousButton_; }
    CPrzyciskW& NextButton() const { return *nextButton_; }
    CPrzyciskW& SayButton() const { return *sayButton_; }

private:
    void BuildActions();
    void MakeButtons();
    void NewGame();
    void Stop();
    void Help();
    void SayAll();
    void Previous();
    void Next();
    void RedrawAndRepaint();

    // GameForm
    plat::Action& NewGameAction() override { return A_NowaGra; }
    plat::Action& StopAction() override { return A_Stop; }
    bool IsCompleted() const override { return game_ && game_->AllSolved(); }
    std::string BackgroundPath() const override;
    // The zoom with its frame, made at the first show.
    void MakeGameBitmaps() override;
    void FormClose() override;
    void FormMouseDown(plat::MouseButton button, int x, int y) override;

    // COddOneOutHost
    plat::Canvas& WindowCanvas() override { return GetCanvas(); }
    plat::Bitmap& WorkBitmap() override { return ScreenBuffer(); }
    void SayWord(const CSlowa::SPaczka& word, bool wait) override;
    void PlayFeedback(int kind) override;
    void Pause(int ms) override;

    std::unique_ptr<CPrzyciskW> stopButton_;
    std::unique_ptr<CPrzyciskW> helpButton_;
    std::unique_ptr<CPrzyciskW> previousButton_;
    std::unique_ptr<CPrzyciskW> nextButton_;
    std::unique_ptr<CPrzyciskW> sayButton_;
    std::unique_ptr<CZoom> zoom_;
    std::unique_ptr<CgraNiep_Karty> game_;
};
