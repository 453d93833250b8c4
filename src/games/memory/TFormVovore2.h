// The full-screen window of the memory game: the background, the help and stop buttons, the
// cards, and the large picture of each found word. Each showing starts a new game; the stop
// action writes the statistics record and shows the summary, whose answer starts another game or
// closes the form and gives the menu back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/memory/CMemoryHost.h"
#include "games/memory/WordPictureFade.h"
#include "games/memory/graMemory.h"
#include "play/GameForm.h"
#include "play/GameReadiness.h"
#include "platform/Action.h"

class CPrzyciskC;

class TFormVovore2 : public GameForm, private CMemoryHost {
public:
    static constexpr int kHintsPerGame = 3;
    static constexpr int kHintSpacingMs = 600;

    // Reads the pictures of the run's graphics set; throws CBlad code 1 when one is missing.
    explicit TFormVovore2(const GameServices& services);
    ~TFormVovore2() override;

    plat::Action A_Stop;
    plat::Action A_NowaGra;
    plat::Action A_Pomoc;
    plat::Action A_EkranPaint;

    // The fades of a found word's large picture.
    void ShowWordPicture(const std::string& name) override;
    void HideWordPicture(const std::string& name) override;

    // The memory game's own readiness check: at least 4 x Poziom words of its settings pass the
    // catalogue's filter (which leaves the filtered list for the deal).
    bool HasEnoughWords();
    // The same check with the words found and needed, for the menu's notice.
    GameReadiness Readiness();

    // The game in progress (null before the first showing); tests read the deal from it.
    graMemory* Game() const { return game_.get(); }
    int HintsLeft() const { return hintsLeft_; }
    CPrzyciskC& HelpButton() const { return *helpButton_; }
    CPrzyciskC& StopButton() const { return *stopButton_; }
    const plat::Rect& PictureRect() const { return fade_->Place(); }

private:
    void BuildActions();
    void NewGame();
    void PaintScreen();
    void Help();
    void Stop();

    // GameForm
    plat::Action& NewGameAction() override { return A_NowaGra; }
    plat::Action& StopAction() override { return A_Stop; }
    bool IsCompleted() const override { return game_ && game_->IsFinished(); }
    std::string BackgroundPath() const override;
    void MakeGameBitmaps() override;
    void FormClose() override;

    // CMemoryHost
    plat::Form& CardForm() override { return *this; }
    plat::Canvas& BackBuffer() override { return ScreenBuffer().GetCanvas(); }
    plat::Canvas& BackgroundCanvas() override { return Background().GetCanvas(); }
    plat::Canvas& WindowCanvas() override { return GetCanvas(); }
    void RepaintFromBackBuffer() override { Repaint(); }
    void SpeakWord(const std::string& name) override;
    void Pause(int ms) override;
    void RepaintScreen() override { A_EkranPaint.Execute(); }
    void StopGame() override { A_Stop.Execute(); }
    WordPictureFade::Surfaces FadeSurfaces();

    std::unique_ptr<WordPictureFade> fade_;  // pictureFrame, pictureWork and pictureRect
    int64_t nextHintTime_ = 0;
    int hintsLeft_ = kHintsPerGame;
    // The game after the buttons, as it is made later and its cards' hit areas stack above them.
    std::unique_ptr<CPrzyciskC> helpButton_;
    std::unique_ptr<CPrzyciskC> stopButton_;
    std::unique_ptr<graMemory> game_;
};
