// The full-screen window of the diver game: four pipes of drifting rafts between two platforms,
// the diver steered with the arrow keys, stages planned by CNurGra. Its frame routine is the
// application's idle handler while the form is shown, so the rafts keep moving under the summary.
#pragma once

#include <array>
#include <memory>

#include "games/diver/CNurGra.h"
#include "games/diver/CSynchLoop.h"
#include "games/diver/CZuvadGad.h"
#include "games/diver/CZuvadRura.h"
#include "games/diver/DiverJump.h"
#include "games/diver/DiverLayout.h"
#include "play/GameForm.h"
#include "play/GameReadiness.h"
#include "platform/Action.h"

class CPrzyciskW;

class TFormZuvad : public GameForm {
public:
    using CNurGra = ::CNurGra;
    using SRuraWGrze = ::SRuraWGrze;

    static constexpr int kPipes = CNurGra::kPipes;
    static constexpr int kLeftPlatform = DiverJump::kLeftPlatform;
    static constexpr int kRightPlatform = DiverJump::kRightPlatform;
    static_assert(kPipes == DiverJump::kPipes);
    static constexpr int kJumpFrames = 10;
    static constexpr int kReturnFrames = 6;
    static constexpr int kWalkFrames = 20;
    static constexpr int kSafeFrames = 16;
    static constexpr int kSteerStep = 4;
    enum PendingStep { kNone = 0, kNextStage = 1, kUncover = 2, kRestart = 3 };

    // Reads the pictures of the run's graphics set; throws CBlad code 1 when that fails.
    explicit TFormZuvad(const GameServices& services);
    ~TFormZuvad() override;

    plat::Action actStop;
    plat::Action actPomoc;
    plat::Action actNowaGra;

    // The menu's checks before it shows the game.
    void Prepare();
    bool HasEnoughWords();
    // The same check with the words found and needed, for the menu's notice.
    GameReadiness Readiness();

    // One frame of the game (the idle handler while the form is shown).
    void Frame();

    // The game's state, for the tests that play it.
    const CNurGra& Game() const { return game_; }
    CZuvadGad& Diver() const { return *diver_; }
    CZuvadRura& Pipe(int i) const { return *pipes_[i]; }
    int Position() const { return position_; }
    bool Paused() const { return paused_; }
    const DiverLayout& Layout() const { return layout_; }
    int FramePeriod() const { return clock_.Period(); }
    CPrzyciskW& HelpButton() const { return *helpButton_; }
    CPrzyciskW& StopButton() const { return *stopButton_; }
    // True while the diver can be steered and can jump.
    bool InControl() const;
    bool ExitReachable() const;

private:
    void BuildPipes();

    // GameForm
    plat::Action& NewGameAction() override { return actNowaGra; }
    plat::Action& StopAction() override { return actStop; }
    bool IsCompleted() const override { return game_.Completed; }
    std::string BackgroundPath() const override { return layout_.BackgroundPath; }
    // The diver with his frames, made at the first show.
    void MakeGameBitmaps() override;
    void GameShown() override;
    void FormClose() override;
    void FormKeyPress(char32_t& key) override;
    void FormMouseDown(plat::MouseButton button, int x, int y) override;
    void FormKeyDown(int& key);
    void FormKeyUp(int& key);

    void NewGame();
    void PaintScreen();
    void DrawLabels();
    void Help();
    void Stop();
    void StopAtGameEnd();

    void Schedule(int step, int frames);
    void RunStep(int step);
    void NextStage();
    void Uncover();
    void Restart();

    void Jump(DiverJump::Key key);
    bool JumpBlocked() const;
    DiverJump::Scene JumpScene();
    void JumpToPlatform(int pipe, int position, int x);
    void JumpOnto(int neighbour, CZuvadRura::STratwa& raft);
    void JumpWrong(int neighbour, CZuvadRura::STratwa& raft);
    void WrongLanding();
    void RiderLost();
    void ExitWalk();
    void StageDone();

    std::array<CZuvadRura*, kPipes> PipeList() const;

    DiverLayout layout_;
    std::unique_ptr<CPrzyciskW> stopButton_;
    std::unique_ptr<CPrzyciskW> helpButton_;
    CNurGra game_;
    std::unique_ptr<CZuvadGad> diver_;
    std::array<std::unique_ptr<CZuvadRura>, kPipes> pipes_;
    CSynchLoop clock_;

    int position_ = kLeftPlatform;
    bool upHeld_ = false, downHeld_ = false;
    bool leftLatch_ = false, rightLatch_ = false;
    bool paused_ = false;
    CZuvadRura::STratwa* previousRaft_ = nullptr;
    int pendingAction_ = kNone;
    int pendingFrames_ = 0;
    bool idleInstalled_ = false;
};
