// The sibilant mirror ("Lusterko"), opened from the recordings tab: while the child holds S, SZ or
// Ś, a needle shows where the noise lies between SZ, Ś and S with the target marked, the sound's
// name and a smiley when it is like the target; a balloon rises while the sound is held on target,
// with a time to beat. The therapist chooses the sound and records the child's "wzorzec". Each
// showing is a game of its own in the statistics (right: holds that beat the time, wrong: holds
// that drifted to another sound).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "games/mirror/HoldGame.h"
#include "games/mirror/MirrorLayout.h"
#include "games/mirror/MirrorListener.h"
#include "play/CUstGry.h"
#include "play/GameForm.h"
#include "platform/Action.h"
#include "platform/Timer.h"

class CPrzyciskC;
class CTransBitmap;

class TFormLusterko : public GameForm {
public:
    static constexpr int kPollMs = 10;

    // wzorceFile: where the session's child keeps her wzorce. Throws CBlad code 1 when a picture is
    // missing.
    TFormLusterko(const GameServices& services, std::filesystem::path wzorceFile);
    ~TFormLusterko() override;

    plat::Action A_Stop;
    plat::Action A_NowaGra;

    // What the screen shows, for the tests and the screenshots.
    const HoldGame& Game() const { return game_; }
    sibilant::Place Target() const { return game_.Target(); }
    // The needle's position (0 SZ, 1 Ś, 2 S) while a sibilant is heard.
    std::optional<double> Needle() const { return needle_; }
    bool ShowsSmiley() const { return onTarget_; }
    const std::string& VerdictText() const { return verdict_; }
    const std::string& WzorzecText() const { return wzorzecStatus_; }
    const MirrorLayout& Layout() const { return layout_; }
    const sibilant::TargetSet& Targets() const { return listener_.Targets(); }
    bool Listening() const { return listening_; }

    // The help's one sentence on what the mirror judges.
    static const char* HelpText();

private:
    void NewGame();
    void Stop();
    void Poll();
    void Judge(const MirrorListener::Frame& frame);
    void ChooseTarget(sibilant::Place place);
    void RecordWzorzec();
    void FinishWzorzec(const sibilant::HeldSibilant& held);
    void LoadTargets();
    void MouseDown(int x, int y);

    void PaintScreen();
    void PaintBar(plat::Canvas& canvas);
    void PaintVerdict(plat::Canvas& canvas);
    void PaintTrack(plat::Canvas& canvas);
    void PaintScore(plat::Canvas& canvas);
    void PaintControls(plat::Canvas& canvas);
    void PaintHelp(plat::Canvas& canvas);
    // Puts the background back under a part and redraws it.
    void Refresh(const plat::Rect& part, void (TFormLusterko::*paint)(plat::Canvas&));

    // GameForm
    plat::Action& NewGameAction() override { return A_NowaGra; }
    plat::Action& StopAction() override { return A_Stop; }
    bool IsCompleted() const override { return game_.Right() > 0; }
    std::string BackgroundPath() const override { return layout_.background; }
    void FormClose() override;
    void FormMouseDown(plat::MouseButton button, int x, int y) override;

    MirrorLayout layout_;
    std::filesystem::path wzorceFile_;
    CUstGry settings_;
    HoldGame game_;
    MirrorListener listener_;
    plat::Timer pollTimer_;
    bool listening_ = false;
    std::optional<double> needle_;
    bool onTarget_ = false;
    std::optional<sibilant::Place> heard_;
    std::string verdict_;
    std::string wzorzecStatus_;
    int shownHeldMs_ = -1;  // what the balloon and the score show now
    int shownWrong_ = -1;
    std::unique_ptr<CTransBitmap> balloon_;
    std::unique_ptr<CTransBitmap> smiley_;
    std::unique_ptr<CPrzyciskC> stopButton_;
};
