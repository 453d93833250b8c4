/*
 * Hosts the memory game on a full-screen form. The constructor checks the frame picture, wires the
 * four actions to the form's methods and places the help and stop buttons on the back buffer. Each
 * NewGame draws words for the level's pairs and loads their pictures at card size. It then builds
 * a graMemory that calls back through CMemoryHost for drawing, speech, pauses and fades, begins
 * the session and repaints. Help rations hints by a count and a minimum spacing. Stop and
 * FormClose both stop the game so its timers do nothing more.
 */
#include "games/memory/TFormVovore2.h"

#include <stdexcept>

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "app/Program.h"
#include "content/CSlowa.h"
#include "games/memory/MemoryLayout.h"
#include "gfx/controls/CPrzyciskC.h"
#include "play/CUstGry.h"
#include "platform/Clock.h"

TFormVovore2::TFormVovore2(const GameServices& services) : GameForm("Gadulinki", services) {
    const CDisplay& display = Screen();
    RequirePictureFile(memory::PictureFramePath(display));
    BuildActions();
    plat::Canvas& buffer = ScreenBuffer().GetCanvas();
    const plat::Point help = memory::HelpButtonPlace(display);
    helpButton_ = std::make_unique<CPrzyciskC>(*this, "pomoc", buffer, help.X, help.Y, &A_Pomoc);
    const plat::Point stop = memory::StopButtonPlace(display);
    stopButton_ = std::make_unique<CPrzyciskC>(*this, "stop", buffer, stop.X, stop.Y, &A_Stop);
    MarkStopControl(stopButton_->GetImage());
}

TFormVovore2::~TFormVovore2() {
    // The cards' hit areas live on this form: they go before it.
    game_.reset();
}

void TFormVovore2::BuildActions() {
    A_Stop.Name = "A_Stop";
    A_Stop.OnExecute = [this] { Stop(); };
    A_NowaGra.Name = "A_NowaGra";
    A_NowaGra.OnExecute = [this] { NewGame(); };
    A_Pomoc.Name = "A_Pomoc";
    A_Pomoc.OnExecute = [this] { Help(); };
    A_EkranPaint.Name = "A_EkranPaint";
    A_EkranPaint.OnExecute = [this] { PaintScreen(); };
}

std::string TFormVovore2::BackgroundPath() const { return memory::BackgroundPath(Screen()); }

void TFormVovore2::MakeGameBitmaps() {
    const CDisplay& display = Screen();
    fade_ = std::make_unique<WordPictureFade>(memory::PictureFramePath(display), memory::WordPictureCorner(display));
}

void TFormVovore2::NewGame() {
    // Hints and the help button are restored first, so every game starts with kHintsPerGame hints
    // even if the last one used them all.
    hintsLeft_ = kHintsPerGame;
    helpButton_->GetImage().Show();
    // The old game goes before new words are drawn, taking its cards' hit areas off the form.
    game_.reset();

    const int pairs = memory::PairsForLevel(GameSettings().Poziom);
    CSlowa& slowa = Words();
    slowa.DrawWords(pairs);
    const plat::Size card = memory::CardSize(Screen());
    slowa.LoadDrawnPictures(card.Width, card.Height);
    try {
        CMemoryHost& host = *this;
        game_ = std::make_unique<graMemory>(host, slowa, Screen(), pairs, &Session());
    } catch (const std::runtime_error& error) {
        // Only a damaged settings record gets here: say so and give the menu back.
        Runtime().ShowError(this, error.what(), "Mowiaki - Błąd");
        // Close is posted rather than called, so it runs after NewGame has returned; no session is
        // begun on this path.
        Runtime().Post([this] { Close(); });
        return;
    }
    Session().Begin(GameSettings());
    A_EkranPaint.Execute();
}

void TFormVovore2::PaintScreen() {
    plat::Canvas& buffer = ScreenBuffer().GetCanvas();
    // The whole client area is rebuilt from the clean background, then buttons, then card backs.
    // With no game (before the first deal or after a failed one) only background and buttons show.
    buffer.CopyRect(ClientArea(), Background().GetCanvas(), ClientArea());
    helpButton_->Draw();
    stopButton_->Draw();
    if (game_) game_->DrawAllBacks(buffer);
    Repaint();
}

void TFormVovore2::Help() {
    plat::Clock& clock = Runtime().Clock();
    // For example, a hint at 10000 ms sets the next allowed time to 10600; a press at 10300 does
    // nothing and uses no hint.
    if (hintsLeft_ == 0 || clock.NowMs() < nextHintTime_ || !game_ || !game_->InputEnabled()) return;
    Session().NoteActivity();
    game_->Hint();
    nextHintTime_ = clock.NowMs() + kHintSpacingMs;
    --hintsLeft_;
    // After the last hint the button is hidden and the whole screen rebuilt, which takes its
    // picture out of the back buffer.
    if (hintsLeft_ == 0) {
        helpButton_->GetImage().Hide();
        A_EkranPaint.Execute();
    }
}

// Once stopped, the game's pending timers do nothing more, so its end can never come back as a
// second record or a summary over the menu.
void TFormVovore2::Stop() {
    if (game_) game_->Stop();
    Session().End();
}

void TFormVovore2::FormClose() {
    // Unlike Stop, closing does not end the session; the words are released only when the form has
    // any.
    if (game_) game_->Stop();
    if (HasWords()) Words().ReleaseAll();
}

bool TFormVovore2::HasEnoughWords() { return graMemory::HasEnoughWords(Words(), GameSettings()); }

GameReadiness TFormVovore2::Readiness() {
    const bool ready = HasEnoughWords();
    return GameReadiness{ready, Words().FilteredCount(), graMemory::WordsNeeded(GameSettings())};
}

void TFormVovore2::SpeakWord(const std::string& name) { PlayWordFile(name, true); }

void TFormVovore2::Pause(int ms) { Runtime().Pause(ms); }

WordPictureFade::Surfaces TFormVovore2::FadeSurfaces() {
    // The pause callback captures the runtime by reference, so fades pause the same way as Pause
    // below.
    return WordPictureFade::Surfaces{Background(), GetCanvas(), ScreenBuffer().GetCanvas(),
                                     [&runtime = Runtime()](int ms) { runtime.Pause(ms); }};
}

// fade_ is made in MakeGameBitmaps, so both fades need that to have run first.
void TFormVovore2::ShowWordPicture(const std::string& name) { fade_->FadeIn(name, FadeSurfaces()); }

void TFormVovore2::HideWordPicture(const std::string& name) { fade_->FadeOut(name, FadeSurfaces()); }
