/*
 * Runs the diver game as a form. The idle handler calls Frame, which waits on the clock, runs at
 * most one scheduled step and then redraws the diver and pipes. A game or stage goes blank, then
 * Uncover after 35 frames, then Restart after 24 more, which walks him in and unpauses. Arrow keys
 * build a Scene from the pipes and hand it to DiverJump::Decide, and the form carries out the
 * decided move. Walking out through the exit ends a stage: the last one posts the stop, and the
 * others blank the pipes and schedule the next stage.
 */
#include "games/diver/TFormZuvad.h"


#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "app/Program.h"
#include "content/CSlowa.h"
#include "gfx/CTByteBitmap.h"
#include "gfx/CTransFont.h"
#include "gfx/Resample.h"
#include "gfx/controls/CPrzyciskW.h"
#include "play/CUstGry.h"
#include "platform/Keys.h"

namespace {

// All of these are counts of frames, except kHintMs.
constexpr int kBlankAtStart = 35;
constexpr int kBlankBetweenStages = 49;
constexpr int kNextStageAfter = 25;
constexpr int kUncoverAfter = 35;
constexpr int kRestartAfter = 24;
constexpr int kHintMs = 3000;
constexpr int kVerticalLineSpacing = 9;
constexpr plat::Colour kNameColour = plat::MakeColour(146, 84, 26);

}  // namespace

TFormZuvad::TFormZuvad(const GameServices& services)
    : GameForm("Gadulinki", services), layout_(Screen()), clock_(Runtime().Clock()) {
    // The frame period comes from the layout's set.
    clock_.SetPeriod(layout_.FramePeriodMs);

    actStop.Name = "actStop";
    actStop.OnExecute = [this] { Stop(); };
    actPomoc.Name = "actPomoc";
    actPomoc.OnExecute = [this] { Help(); };
    actNowaGra.Name = "actNowaGra";
    actNowaGra.OnExecute = [this] { NewGame(); };

    plat::Canvas& work = ScreenBuffer().GetCanvas();
    plat::Canvas* clean = &Background().GetCanvas();
    stopButton_ = std::make_unique<CPrzyciskW>(*this, "stop", GetCanvas(), work, clean, layout_.StopButton.X,
                                               layout_.StopButton.Y, &actStop);
    MarkStopControl(*stopButton_);
    helpButton_ = std::make_unique<CPrzyciskW>(*this, "pomoc", GetCanvas(), work, clean, layout_.HelpButton.X,
                                               layout_.HelpButton.Y, &actPomoc);
    BuildPipes();
    OnKeyDown = [this](int& key, plat::ShiftState) { FormKeyDown(key); };
    OnKeyUp = [this](int& key, plat::ShiftState) { FormKeyUp(key); };
}

TFormZuvad::~TFormZuvad() {
    // The handler is taken off only if it was installed, so the runtime never calls Frame on a
    // destroyed form.
    if (idleInstalled_) Runtime().SetIdle(nullptr);
}

void TFormZuvad::BuildPipes() {
    for (int i = 0; i < kPipes; ++i) {
        // Without words, no catalogue is passed, so the pipes load and speak nothing.
        pipes_[i] = std::make_unique<CZuvadRura>(ScreenBuffer(), Background(), Screen(), HasWords() ? &Words() : nullptr,
                                                 layout_.PipeLeft[i], layout_.PipeTop, layout_.PipeHeight,
                                                 layout_.RaftWidth, layout_.RaftHeight);
        pipes_[i]->OnRiderLost = [this](CZuvadRura&) { RiderLost(); };
    }
}

std::array<CZuvadRura*, TFormZuvad::kPipes> TFormZuvad::PipeList() const {
    return {pipes_[0].get(), pipes_[1].get(), pipes_[2].get(), pipes_[3].get()};
}

void TFormZuvad::MakeGameBitmaps() {
    // His twenty frames are the largest pictures of the program after the backgrounds.
    diver_ = std::make_unique<CZuvadGad>(ScreenBuffer(), Background(), Screen());
    diver_->MinY = layout_.DiverMinY;
    // This keeps his bottom edge at or above DiverMaxYPlusHeight.
    diver_->MaxY = layout_.DiverMaxYPlusHeight - diver_->Height;
}

void TFormZuvad::Prepare() { game_.Prepare(Words(), GameSettings()); }

bool TFormZuvad::HasEnoughWords() { return game_.HasEnoughWords(Words(), GameSettings()); }

GameReadiness TFormZuvad::Readiness() {
    const bool ready = HasEnoughWords();
    return GameReadiness{ready, game_.FullestPhonemeWords(), CNurGra::kMinWords};
}

// --- showing and closing -------------------------------------------------------------------

void TFormZuvad::GameShown() {
    Runtime().SetIdle([this](bool& done) {
        Frame();
        done = false;
    });
    idleInstalled_ = true;
}

void TFormZuvad::FormClose() {
    Runtime().SetIdle(nullptr);
    idleInstalled_ = false;
    // Closing releases every raft picture and then all the catalogue's graphics.
    for (CZuvadRura* pipe : PipeList()) pipe->ReleasePictures();
    if (HasWords()) Words().ReleaseAll();
}

// --- the frame -------------------------------------------------------------------------------

void TFormZuvad::Frame() {
    clock_.Wait();
    // The slot is cleared before RunStep, because each step may schedule the next. For example,
    // Schedule(kUncover, 35) runs Uncover in the 35th frame after it.
    if (pendingAction_ != kNone && --pendingFrames_ <= 0) {
        const int step = pendingAction_;
        pendingAction_ = kNone;
        RunStep(step);
    }
    // Everything is erased from the background before anything moves.
    diver_->RestoreBackground();
    for (CZuvadRura* pipe : PipeList()) pipe->RestoreWindow();
    for (CZuvadRura* pipe : PipeList()) pipe->Update();
    // He is steered only on a platform, unpaused and not gliding. Up wins over down.
    if (!paused_ && !diver_->Riding && diver_->Steps <= 0) {
        if (upHeld_)
            diver_->MoveVertical(-kSteerStep);
        else if (downHeld_)
            diver_->MoveVertical(kSteerStep);
    }
    diver_->Step();
    // Rafts are drawn before the diver so that he is on top; the screen then gets the pipe windows
    // and his own rectangles.
    for (CZuvadRura* pipe : PipeList()) pipe->DrawRafts();
    diver_->Draw();
    plat::Canvas& window = GetCanvas();
    for (CZuvadRura* pipe : PipeList()) pipe->PresentWindow(window);
    diver_->Present(window);
}

void TFormZuvad::Schedule(int step, int frames) {
    // There is only one slot; a new schedule replaces a pending one.
    pendingAction_ = step;
    pendingFrames_ = frames;
}

void TFormZuvad::RunStep(int step) {
    switch (step) {
        case kNextStage: NextStage(); break;
        case kUncover: Uncover(); break;
        case kRestart: Restart(); break;
        default: break;
    }
}

// --- a game and its stages -------------------------------------------------------------------

void TFormZuvad::NewGame() {
    ShowPleaseWait();
    // Pictures of the old rafts are released before the picks are reset and the new game is built.
    for (CZuvadRura* pipe : PipeList()) pipe->ReleasePictures();
    Words().ResetPicked();
    Session().Begin(GameSettings());
    for (CZuvadRura* pipe : PipeList()) pipe->Detach();
    game_.BuildGame(Words(), GameSettings().Poziom, GameSettings().Pozycja);
    game_.SetupStage(PipeList());
    for (CZuvadRura* pipe : PipeList()) pipe->Blank(kBlankAtStart);

    CZuvadGad& diver = *diver_;
    diver.VX = diver.VY = 0;
    diver.Steps = 0;
    diver.OnArrive = nullptr;
    diver.Riding = false;
    // He is hidden and parked wholly outside the set, paused until Restart's walk arrives.
    diver.X = -diver.Width;
    diver.Y = -diver.Height;
    diver.Visible = false;
    position_ = kLeftPlatform;
    previousRaft_ = nullptr;
    upHeld_ = downHeld_ = leftLatch_ = rightLatch_ = false;
    paused_ = true;
    Schedule(kUncover, kUncoverAfter);
    PaintScreen();
    Repaint();
}

void TFormZuvad::PaintScreen() {
    // The buffer is rebuilt from the background over the client area before the buttons and labels
    // are drawn over it.
    ScreenBuffer().GetCanvas().CopyRect(ClientArea(), Background().GetCanvas(), ClientArea());
    stopButton_->DrawNormal();
    helpButton_->DrawNormal();
    DrawLabels();
}

void TFormZuvad::DrawLabels() {
    if (!game_.HasStage()) return;
    CTransFont& font = SharedFont();
    const plat::Rect all{0, 0, ClientWidth(), ClientHeight()};
    for (int i = 0; i < kPipes; ++i) {
        const std::string name = PhonemeName(game_.Record(i).Phoneme);
        int x = layout_.NamePlace[i].X;
        // Two-character names move left by half the advance of the font's 'D' sign. For example,
        // glyph 20, Before 1 and After 1 give 11 pixels.
        if (name.size() == 2) {
            const CTransFont::CSign& d = font.GetSign(font.Map()['D']);
            x -= ((d.Glyph ? d.Glyph->Width() : 0) + d.Before + d.After) / 2;
        }
        font.DrawText(ScreenBuffer(), plat::Rect{x, layout_.NamePlace[i].Y, all.Right, all.Bottom}, 255, kNameColour, name);
    }
    // The shared font's spacing is shrunk for the one-letter-per-line labels and must be restored
    // below.
    font.LineSpacing -= kVerticalLineSpacing;
    const auto label = [&](plat::Point at, const char* text) {
        font.DrawText(ScreenBuffer(), plat::Rect{at.X, at.Y, all.Right, all.Bottom}, 255, kNameColour, text);
    };
    // "\xC4" is the arrow of the font's character map.
    if (game_.StageIndex == 0)
        label(layout_.StartLabel, "S\nT\nA\nR\nT");
    else
        label(layout_.LeftArrow, "\xC4");
    if (game_.IsLastStage())
        label(layout_.EndLabel, "K\nO\nN\nI\nE\nC");
    else
        label(layout_.RightArrow, "\xC4");
    font.LineSpacing += kVerticalLineSpacing;
}

void TFormZuvad::NextStage() {
    // The new stage is painted into the buffer, but only the label areas go to the window; the
    // pipes reach the screen in the following frames.
    Schedule(kUncover, kUncoverAfter);
    for (CZuvadRura* pipe : PipeList()) pipe->ReleasePictures();
    ++game_.StageIndex;
    game_.SetupStage(PipeList());
    PaintScreen();
    plat::Canvas& window = GetCanvas();
    for (const plat::Rect& area : layout_.LabelAreas) window.CopyRect(area, ScreenBuffer().GetCanvas(), area);
    // This extra Wait makes the next Frame's period count from after the repaint.
    clock_.Wait();
}

void TFormZuvad::Uncover() {
    // This ends both the starting blank and any hint.
    for (CZuvadRura* pipe : PipeList()) pipe->HighlightTimer = 0;
    Schedule(kRestart, kRestartAfter);
}

void TFormZuvad::Restart() {
    CZuvadGad& diver = *diver_;
    diver.Visible = true;
    position_ = kLeftPlatform;
    // He starts just left of EntryX with the clip starting at EntryX, so he seems to walk in from
    // behind it. His arrival unpauses the game.
    diver.X = layout_.EntryX - diver.Width;
    diver.Y = layout_.StartY;
    const plat::Rect clip{layout_.EntryX, layout_.WholeSet.Top, layout_.WholeSet.Right, layout_.WholeSet.Bottom};
    diver.StartMove(kWalkFrames, layout_.StartX, layout_.StartY, clip, [this](CZuvadGad&) { paused_ = false; });
    paused_ = true;
}

void TFormZuvad::ExitWalk() {
    const plat::Rect clip{layout_.WholeSet.Left, layout_.WholeSet.Top, layout_.GoneX, layout_.WholeSet.Bottom};
    // The target GoneX + 1 lies past the clip's right edge, so he ends wholly hidden; his arrival
    // ends the stage.
    diver_->StartMove(kWalkFrames, layout_.GoneX + 1, layout_.EndY, clip, [this](CZuvadGad&) { StageDone(); });
}

void TFormZuvad::StageDone() {
    paused_ = true;
    diver_->Visible = false;
    if (game_.IsLastStage()) {
        game_.Completed = true;
        StopAtGameEnd();
        return;
    }
    // The pipes stay blank while the next stage is set up after 25 frames.
    for (CZuvadRura* pipe : PipeList()) pipe->Blank(kBlankBetweenStages);
    Schedule(kNextStage, kNextStageAfter);
}

// The end arrives in the middle of a frame; the summary it shows runs frames of its own, so it is
// shown from the message loop once this frame is over.
void TFormZuvad::StopAtGameEnd() {
    // Life() is captured, so the posted call does nothing once the form is gone or hidden.
    Runtime().Post([this, life = Life()] {
        if (!life.expired() && Visible()) actStop.Execute();
    });
}

void TFormZuvad::Help() {
    Session().AddHint();
    // The hint lasts 3000 ms in frames: 75 at a 40 ms period, 58 at 51 ms.
    for (CZuvadRura* pipe : PipeList()) pipe->HighlightHint(kHintMs / clock_.Period());
}

void TFormZuvad::Stop() {
    upHeld_ = downHeld_ = false;
    Session().End();
}

// --- keys and mouse --------------------------------------------------------------------------

void TFormZuvad::FormKeyDown(int& key) {
    switch (key) {
        // Up and down are held states. Left and right are latched until key-up, so auto-repeat
        // gives one jump per press.
        case plat::VK_UP: upHeld_ = true; break;
        case plat::VK_DOWN: downHeld_ = true; break;
        case plat::VK_LEFT:
            if (!leftLatch_) {
                leftLatch_ = true;
                Jump(DiverJump::Key::Left);
            }
            break;
        case plat::VK_RIGHT:
            if (!rightLatch_) {
                rightLatch_ = true;
                Jump(DiverJump::Key::Right);
            }
            break;
        default: break;
    }
}

void TFormZuvad::FormKeyUp(int& key) {
    Session().NoteActivity();
    switch (key) {
        case plat::VK_UP: upHeld_ = false; break;
        case plat::VK_DOWN: downHeld_ = false; break;
        case plat::VK_LEFT: leftLatch_ = false; break;
        case plat::VK_RIGHT: rightLatch_ = false; break;
        default: break;
    }
}

// A key counts as the child's activity when it is released.
void TFormZuvad::FormKeyPress(char32_t& key) { StopOnEscape(key); }

void TFormZuvad::FormMouseDown(plat::MouseButton button, int x, int y) {
    Session().NoteActivity();
    // Only the right button speaks; each pipe checks whether the point is in its window.
    if (button != plat::MouseButton::Right) return;
    for (CZuvadRura* pipe : PipeList()) pipe->PlayWordAt(x, y);
}

// --- jumping ---------------------------------------------------------------------------------

bool TFormZuvad::JumpBlocked() const {
    if (paused_ || diver_->Steps > 0) return true;
    // On a pipe, he cannot jump until that pipe has finished landing him.
    return position_ >= 0 && position_ < kPipes && !pipes_[position_]->RiderSettled;
}

bool TFormZuvad::InControl() const { return !JumpBlocked(); }

bool TFormZuvad::ExitReachable() const {
    // He must be on the right platform with his Y between EndY - 60 and EndY + 70, in raw pixels.
    return position_ == kRightPlatform && layout_.EndY - DiverLayout::kExitAbove <= diver_->Y &&
           diver_->Y <= layout_.EndY + DiverLayout::kExitBelow;
}

DiverJump::Scene TFormZuvad::JumpScene() {
    const bool onPipe = position_ >= 0 && position_ < kPipes;
    DiverJump::Scene scene;
    scene.Position = position_;
    scene.Busy = JumpBlocked();
    // The check looks kSafeFrames ahead, the time a wrong jump needs to return.
    scene.AboutToFall = onPipe && pipes_[position_]->WillLoseRider(kSafeFrames);
    scene.ExitReachable = ExitReachable();
    for (int i = 0; i < kPipes; ++i) {
        // The pipe he rides reports NoRaft, since LandingRaft refuses while it has a rider.
        const CZuvadRura::STratwa* raft = pipes_[i]->LandingRaft(*diver_);
        scene.Landings[i] = !raft ? DiverJump::Landing::NoRaft
                            : raft->Correct ? DiverJump::Landing::Correct
                                            : DiverJump::Landing::Wrong;
    }
    return scene;
}

void TFormZuvad::Jump(DiverJump::Key key) {
    const DiverJump::Decision decision = DiverJump::Decide(JumpScene(), key);
    switch (decision.What) {
        case DiverJump::Move::ToPlatform:
            // Pipe 0 leads to the left platform at StartX, and the last pipe to the right one at
            // EndX, keeping his clamped height.
            if (decision.Pipe == 0)
                JumpToPlatform(0, kLeftPlatform, layout_.StartX);
            else
                JumpToPlatform(decision.Pipe, kRightPlatform, layout_.EndX);
            break;
        case DiverJump::Move::Exit:
            // An empty Clip means no clipping. His arrival at the exit starts the walk out.
            diver_->StartMove(kJumpFrames, layout_.ExitX, layout_.EndY, plat::Rect{}, [this](CZuvadGad&) { ExitWalk(); });
            break;
        case DiverJump::Move::OntoRaft:
            // Nothing has changed since JumpScene, so this finds the same non-null raft that
            // Decide judged.
            JumpOnto(decision.Pipe, *pipes_[decision.Pipe]->LandingRaft(*diver_));
            break;
        case DiverJump::Move::WrongRaft:
            JumpWrong(decision.Pipe, *pipes_[decision.Pipe]->LandingRaft(*diver_));
            break;
        case DiverJump::Move::None:
        case DiverJump::Move::Blocked: break;
    }
}

void TFormZuvad::JumpToPlatform(int pipe, int position, int x) {
    pipes_[pipe]->Detach();
    position_ = position;
    diver_->StartMove(kJumpFrames, x, diver_->ClampedY(), layout_.PipeBand, nullptr);
}

void TFormZuvad::JumpOnto(int neighbour, CZuvadRura::STratwa& raft) {
    // The current pipe is detached first, then the new one. PlayCurrentWord then speaks, because
    // that pipe now has its rider.
    if (position_ >= 0 && position_ < kPipes) pipes_[position_]->Detach();
    position_ = neighbour;
    pipes_[neighbour]->AttachTo(*diver_, &raft, pipes_[neighbour]->JumpFrames);
    pipes_[neighbour]->PlayCurrentWord();
    Session().AddCorrect();
}

void TFormZuvad::JumpWrong(int neighbour, CZuvadRura::STratwa& raft) {
    const bool onPipe = position_ >= 0 && position_ < kPipes;
    // No pipe takes him and position_ is unchanged; the raft he left is kept for the way back
    // after the landing.
    previousRaft_ = onPipe ? pipes_[position_]->Detach() : nullptr;
    const plat::Point target = pipes_[neighbour]->LandingPoint(raft, kJumpFrames);
    diver_->StartMoveHotspot(kJumpFrames, target.X, target.Y, layout_.PipeBand, [this](CZuvadGad&) { WrongLanding(); });
    Session().AddWrong();
}

void TFormZuvad::WrongLanding() {
    PlayFeedback(1, false);
    CZuvadGad& diver = *diver_;
    // He goes back to his platform, or is re-attached to the raft he left; AttachTo ignores a null
    // raft.
    if (position_ == kLeftPlatform)
        diver.StartMove(kReturnFrames, layout_.StartX, diver.ClampedY(), layout_.PipeBand, nullptr);
    else if (position_ == kRightPlatform)
        diver.StartMove(kReturnFrames, layout_.EndX, diver.ClampedY(), layout_.PipeBand, nullptr);
    else
        pipes_[position_]->AttachTo(diver, previousRaft_, kReturnFrames);
}

void TFormZuvad::RiderLost() {
    paused_ = true;
    Session().AddWrong();
    // LetRiderGo has already started the carry-out glide, so Restart runs once he is out of the
    // window; the game stays paused until then.
    diver_->OnArrive = [this](CZuvadGad&) { Restart(); };
}
