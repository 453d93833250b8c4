#include "menu/TFormMain.h"

#include <exception>
#include <utility>

#include "app/CDisplay.h"
#include "app/Feedback.h"
#include "app/Program.h"
#include "gfx/CBlad.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CObiektGraficzny.h"
#include "gfx/controls/CPrzyciskP.h"
#include "gfx/controls/CScrollBar.h"
#include "play/CUstGry.h"
#include "menu/GameRegistry.h"
#include "menu/RecordingsPanel.h"
#include "play/SettingsRules.h"
#include "platform/Application.h"
#include "platform/Keys.h"

namespace {

plat::Font HeadingFont() {
    plat::Font font;
    font.Name = "Arial Black";
    font.Height = 13;
    return font;
}

// The recordings panel places the headings over its columns; until then they stay hidden, and
// they get their font and text when the recordings tab first shows them.
std::unique_ptr<plat::Label> MakeHeading(plat::Form& owner) {
    auto label = std::make_unique<plat::Label>(owner);
    label->SetTransparent(true);
    label->Hide();
    return label;
}

}  // namespace

TFormMain::TFormMain(const RecordingsMaker& makeRecordings) : layout_(Display()) {
    plat::App().SetTitle("Mowiaki");
    SetCaption("Gadulinki");
    const CDisplay& display = Display();
    SetBounds(0, 0, display.ScreenWidth, display.ScreenHeight);
    // Everything is composed from pictures: erasing first would only flicker, and the screen-sized
    // background covers the whole form.
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    SetOpaque(true);
    try {
        LoadPictures();
        CreateCaptions();
        GetCanvas().BrushPattern = background_.get();
        CreateButtons();
        CreateCheckButtons();
        busy_ = false;
        vL_Nazwisko = MakeHeading(*this);
        vL_Data = MakeHeading(*this);
        makeRecordings_ = makeRecordings;
        MakeRecordings();
        CreateChildLine();
    } catch (const CBlad&) {
        throw;
    } catch (const std::exception&) {
        throw CBlad(CBlad::kMissingResources);
    }
    BindActions();
    OnPaint = [this] { FormPaint(); };
    OnActivate = [this] { FormActivate(); };
    // The wheel is not marked as handled, so it goes on as the form framework would send it.
    OnMouseWheelUp = [this](plat::ShiftState, plat::Point, bool&) { WheelScroll(true); };
    OnMouseWheelDown = [this](plat::ShiftState, plat::Point, bool&) { WheelScroll(false); };
    // The scroll buttons have no action: releasing a mouse button over them scrolls.
    upButton_->OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int x, int y) {
        if (recordings_ && upButton_->ClientRect().Contains(x, y)) recordings_->ScrollUp();
    };
    downButton_->OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int x, int y) {
        if (recordings_ && downButton_->ClientRect().Contains(x, y)) recordings_->ScrollDown();
    };
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) {
        SetHeight(1);
        // Leaving the program while a sound runs keeps what was recorded so far.
        if (recorder_) recorder_->Close();
        busy_ = false;
    };
    // Esc leaves the program even while a name field of the recordings tab has the focus.
    KeyPreview = true;
    OnKeyPress = [this](char32_t& key) { FormKeyPress(key); };
    OnKeyDown = [this](int& key, plat::ShiftState shift) { FormKeyDown(key, shift); };
}

TFormMain::~TFormMain() {
    // The recorder goes first: its end must not reach a half-destroyed menu.
    recorder_.reset();
    recordings_.reset();
    catalogue_.reset();
    // The canvas must not keep pointing at a background that is gone.
    GetCanvas().BrushPattern = nullptr;
}

void TFormMain::LoadPictures() {
    background_ = std::make_unique<plat::Bitmap>();
    Display().LoadBackground(*background_, layout_.BackgroundPath());
    // The strip shows one tab's picture at a time: each is decoded when its tab is first shown,
    // but a missing one still stops start-up.
    for (int tab = 1; tab <= TFormMainLayout::kTabCount; ++tab) RequirePictureFile(layout_.TabPicturePath(tab));
    g_Menu = std::make_unique<plat::PaintBox>(*this);
    const plat::Point strip = layout_.TabStrip();
    const plat::Bitmap& first = TabPicture(1);
    g_Menu->SetBounds(strip.X, strip.Y, first.Width(), first.Height());
    g_Menu->OnMouseDown = [this](plat::MouseButton, plat::ShiftState, int, int y) { g_MenuMouseDown(y); };
}

void TFormMain::ShowHeadings() {
    for (auto [heading, caption] : {std::pair{vL_Nazwisko.get(), "Imię i Nazwisko"}, std::pair{vL_Data.get(), "Data"}}) {
        if (heading->Caption().empty()) {
            heading->SetFont(HeadingFont());
            heading->SetCaption(caption);
        }
        heading->Show();
    }
}

const plat::Bitmap& TFormMain::TabPicture(int tab) {
    std::unique_ptr<plat::Bitmap>& picture = tabPictures_.at(static_cast<size_t>(tab - 1));
    if (!picture) {
        auto decoded = std::make_unique<plat::Bitmap>();
        LoadJpegBitmap(*decoded, layout_.TabPicturePath(tab));
        picture = std::move(decoded);
    }
    return *picture;
}

CTransBitmap& TFormMain::PleaseWait() {
    // Only a game being prepared shows it. A missing sprite only draws nothing; the menu works
    // without it.
    if (!pleaseWaitLoaded_) {
        pleaseWaitLoaded_ = true;
        pleaseWait_.LoadFromJpegPair(TFormMainLayout::kPleaseWaitOverBlack, TFormMainLayout::kPleaseWaitOverWhite);
    }
    return pleaseWait_;
}

void TFormMain::CreateCaptions() {
    captionTasks_ = std::make_unique<CObiektGraficzny>(layout_.CaptionTasksPicture());
    captionPositions_ = std::make_unique<CObiektGraficzny>(layout_.CaptionPositionsPicture());
    captionPhonemes_ = std::make_unique<CObiektGraficzny>(layout_.CaptionPhonemesPicture());
    const int phonemesWidth = captionPhonemes_->GetWidth();
    const plat::Point tasks = layout_.CaptionTasks(phonemesWidth);
    const plat::Point phonemes = layout_.CaptionPhonemes(phonemesWidth);
    const plat::Point positions = layout_.CaptionPositions(captionPositions_->GetWidth());
    captionTasks_->SetPosition(tasks.X, tasks.Y);
    captionPhonemes_->SetPosition(phonemes.X, phonemes.Y);
    captionPositions_->SetPosition(positions.X, positions.Y);
    // Kept so that the recordings tab can take the captions off the screen again.
    plat::Canvas& clean = background_->GetCanvas();
    for (CObiektGraficzny* caption : {captionTasks_.get(), captionPositions_.get(), captionPhonemes_.get()})
        caption->SaveBackground(clean);
}

void TFormMain::CreateButtons() {
    plat::Canvas& screen = GetCanvas();
    plat::Canvas& clean = background_->GetCanvas();
    auto make = [&](const TFormMainLayout::SButton& b, plat::Action* action) {
        return std::make_unique<CPrzyciskP>(*this, b.picture, screen, clean, b.place.X, b.place.Y, action);
    };
    aboutButton_ = make(layout_.About(), &A_Oprogramie);
    exitButton_ = make(layout_.Exit(), &A_Stop);
    startButton_ = make(layout_.Start(), &A_Start);
    worksheetButton_ = make(layout_.Worksheet(), &A_KartyPracy);
    recordButton_ = make(layout_.Record(), &A_Rec_Rec);
    playButton_ = make(layout_.Play(), &A_Rec_Play);
    recStopButton_ = make(layout_.RecStop(), &MPStop);
    // The scroll buttons have no action: the recordings panel scrolls on their release.
    upButton_ = make(layout_.Up(), nullptr);
    downButton_ = make(layout_.Down(), nullptr);
    recordingsBar_ = std::make_unique<CScrollBar>(*this, 0, 0, screen, clean);
}

void TFormMain::CreateCheckButtons() {
    plat::Canvas& screen = GetCanvas();
    auto make = [&](const TFormMainLayout::SCheck& c, plat::Action& action) {
        return std::make_unique<CCheckBut>(*this, c.picture, screen, c.place.X, c.place.Y, &action);
    };
    const auto levels = layout_.LevelChecks();
    plat::Action* levelActions[] = {&A_Malo, &A_Srednio, &A_Duzo};
    for (size_t i = 0; i < levels.size(); ++i) levelButtons_[i] = make(levels[i], *levelActions[i]);
    const auto phonemes = layout_.PhonemeChecks();
    plat::Action* phonemeActions[] = {&A_S, &A_Z, &A_C, &A_DZ};
    for (size_t i = 0; i < phonemes.size(); ++i) phonemeButtons_[i] = make(phonemes[i], *phonemeActions[i]);
    const auto positions = layout_.PositionChecks();
    plat::Action* positionActions[] = {&A_Naglos, &A_Srodglos, &A_Wyglos};
    for (size_t i = 0; i < positions.size(); ++i) positionButtons_[i] = make(positions[i], *positionActions[i]);
    const auto rows = layout_.RowChecks();
    plat::Action* rowActions[] = {&A_SzeregS, &A_SzeregSZ, &A_SzeregSS};
    for (size_t i = 0; i < rows.size(); ++i) rowButtons_[i] = make(rows[i], *rowActions[i]);
}

void TFormMain::BindActions() {
    A_Start.OnExecute = [this] { A_StartExecute(); };
    A_Stop.OnExecute = [this] { A_StopExecute(); };
    A_Oprogramie.OnExecute = [this] { A_OprogramieExecute(); };
    A_KartyPracy.OnExecute = [this] { A_KartyPracyExecute(); };
    A_Rec_Rec.OnExecute = [this] { A_Rec_RecExecute(); };
    A_Rec_Play.OnExecute = [this] { A_Rec_PlayExecute(); };
    MPStop.OnExecute = [this] { MPStopExecute(); };
    A_Zakladka.OnExecute = [this] { ShowTab(); };
    A_Malo.OnExecute = [this] { ChangeLevel(CUstGry::kMalo); };
    A_Srednio.OnExecute = [this] { ChangeLevel(CUstGry::kSrednio); };
    A_Duzo.OnExecute = [this] { ChangeLevel(CUstGry::kDuzo); };
    plat::Action* phonemeActions[] = {&A_S, &A_Z, &A_C, &A_DZ};
    for (int i = 0; i < 4; ++i) {
        phonemeActions[i]->Tag = i + 1;
        phonemeActions[i]->Category = "Gloski";
        phonemeActions[i]->OnExecute = [this, i] { ChangePhoneme(i); };
    }
    plat::Action* rowActions[] = {&A_SzeregS, &A_SzeregSZ, &A_SzeregSS};
    for (int row = 0; row < 3; ++row) rowActions[row]->OnExecute = [this, row] { ChangeRow(row); };
    plat::Action* positionActions[] = {&A_Naglos, &A_Srodglos, &A_Wyglos};
    for (int i = 0; i < 3; ++i) {
        const uint16_t bit = kMenuPositions[i];
        positionActions[i]->OnExecute = [this, bit] { ChangePosition(bit); };
    }
}

void TFormMain::FormPaint() {
    plat::Canvas& canvas = GetCanvas();
    canvas.Draw(0, 0, *background_);
    A_Zakladka.Execute();
    ApplyRecorderRule();
}

void TFormMain::FormShow() {
    if (shownBefore_) return;
    shownBefore_ = true;
    // The wait starts once the menu is on the screen: show it first, then let the splash go.
    auto life = Life();
    plat::App().Post([this, life] {
        if (life.expired()) return;
        Update();
        DestroySplashAfter(2000);
    });
}

void TFormMain::FormKeyPress(char32_t& key) {
    if (key != plat::kCharEscape) return;
    key = 0;
    if (std::exchange(swallowEscape_, false)) return;
    if (!leaving_) A_Stop.Execute();
}

void TFormMain::g_MenuMouseDown(int y) {
    if (busy_) return;
    const int16_t previous = currentTab_;
    const int tab = TabAt(y);
    if (tab != 0) currentTab_ = static_cast<int16_t>(tab);
    if (currentTab_ != previous) A_Zakladka.Execute();
}

CUstGry& TFormMain::CurrentSettings() const {
    const GameEntry* game = Games().ForTab(currentTab_);
    return game && game->Settings ? game->Settings() : UstZuvad();
}
