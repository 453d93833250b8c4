// "Powiedz": one card per word with its large picture and the word in letters (the practised ones
// red, hidden for children who do not read yet). The model word is heard when the card opens and
// on "posłuchaj"; "nagraj" records the child's attempt and plays it back, "odsłuchaj" plays it
// again; the therapist scores with "dobrze", "prawie" and "źle" (keys 1, 2, 3), which keeps the
// attempt and shows the next card; Backspace takes the last score back. The game ends when every
// card is scored, or on the stop button or Esc.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/say/AttemptTake.h"
#include "games/say/SayLayout.h"
#include "games/say/SayRound.h"
#include "play/AttemptStore.h"
#include "play/GameForm.h"
#include "play/GameReadiness.h"
#include "platform/Action.h"

class CPrzyciskC;

class TFormPowiedz : public GameForm {
public:
    // Throws CBlad code 1 when a picture is missing.
    explicit TFormPowiedz(const GameServices& services);
    ~TFormPowiedz() override;

    plat::Action A_Stop;
    plat::Action A_NowaGra;
    plat::Action A_Posluchaj;
    plat::Action A_Nagraj;
    plat::Action A_Odsluchaj;
    plat::Action A_Dobrze;
    plat::Action A_Prawie;
    plat::Action A_Zle;
    plat::Action A_Litery;

    // Whether the chosen sounds and positions have any word.
    GameReadiness Readiness();
    // While the menu shows the tab: the screen made and the card's fonts opened, so that the
    // start shows the first card at once. Cheap once done.
    void PrepareFirstCard();

    // What the screen shows, for the tests and the screenshots.
    const SayRound& Round() const { return round_; }
    const SayLayout& Layout() const { return layout_; }
    const std::string& NoticeText() const { return notice_; }
    bool LettersShown() const;
    bool TakeRecording() const { return take_.Recording(); }
    const std::filesystem::path& TakeFile() const { return take_.File(); }
    CPrzyciskC& Button(plat::Action& action);

private:
    void NewGame();
    void Stop();
    void ScoreCard(AttemptScore score);
    void UndoScore();
    void ToggleRecording();
    void ToggleLetters();
    void ShowCard(bool sayWord);
    void OpenStore();
    std::filesystem::path TakePath() const;
    bool Recorded() const;
    void ShowButtons();

    void PaintScreen();
    void PaintCounter(plat::Canvas& canvas);
    void PaintNotice(plat::Canvas& canvas);
    void PaintWord(plat::Canvas& canvas);
    void PaintCaptions(plat::Canvas& canvas);
    void OpenFonts();

    // GameForm
    plat::Action& NewGameAction() override { return A_NowaGra; }
    plat::Action& StopAction() override { return A_Stop; }
    bool IsCompleted() const override { return round_.Finished(); }
    std::string BackgroundPath() const override { return layout_.background; }
    void FormClose() override;
    void FormKeyPress(char32_t& key) override;

    SayLayout layout_;
    SayRound round_;
    AttemptTake take_;
    std::unique_ptr<AttemptStore> store_;
    std::unique_ptr<plat::Bitmap> picture_;
    std::string notice_;
    std::string takeError_;
    bool fontsOpen_ = false;
    struct ButtonSlot {
        plat::Action* Action = nullptr;
        std::unique_ptr<CPrzyciskC> Button;
        const char* Caption = "";
    };
    std::vector<ButtonSlot> buttons_;
};
