/*
 * Shows a full-screen list of the model words under row and group headings, each word marked own
 * voice or synthesis. A side panel shows the selected word's large picture, the status text and
 * the buttons the current take allows. Input goes through Press, which starts, stops, plays, keeps
 * or drops a take in take_; take_ calls TakeFinished when a recording ends. selected_ is changed
 * only in Select and first_ only in ScrollTo, and Select scrolls to keep the selection in view.
 * ownVoices_ is filled from disk once and then updated by KeepTake and RestoreSynthesis.
 */
#include "recording/TFormMojGlos.h"

#include <algorithm>

#include "app/CDisplay.h"
#include "app/TFormPytanie.h"
#include "content/OwnVoice.h"
#include "content/WordPictures.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Keys.h"
#include "recording/OwnVoiceStore.h"

namespace {

constexpr plat::Colour kBackground = plat::MakeColour(238, 244, 250);
constexpr plat::Colour kInk = plat::MakeColour(30, 40, 60);
constexpr plat::Colour kRowHeading = plat::MakeColour(40, 80, 150);
constexpr plat::Colour kGroupHeading = plat::MakeColour(214, 226, 242);
constexpr plat::Colour kSelected = plat::MakeColour(255, 226, 150);
constexpr plat::Colour kOwnMark = plat::MakeColour(20, 130, 60);
constexpr plat::Colour kSynthMark = plat::MakeColour(110, 110, 120);
constexpr plat::Colour kButtonFace = plat::MakeColour(60, 120, 200);
constexpr plat::Colour kTrack = plat::MakeColour(210, 218, 230);
constexpr plat::Colour kThumb = plat::MakeColour(120, 140, 170);
constexpr const char* kCaption = "Mój głos";
constexpr const char* kErrorCaption = "Błąd podczas próby nagrania";
constexpr int kWheelLines = 3;

const char* ButtonText(TFormMojGlos::Button button) {
    switch (button) {
        case TFormMojGlos::Button::Record: return "Nagraj";
        case TFormMojGlos::Button::Listen: return "Odsłuchaj";
        case TFormMojGlos::Button::Keep: return "Zachowaj";
        case TFormMojGlos::Button::RecordAgain: return "Nagraj ponownie";
        case TFormMojGlos::Button::Restore: return "Przywróć syntezę";
        case TFormMojGlos::Button::Stop: return "Zatrzymaj";
        case TFormMojGlos::Button::Close: return "Zamknij";
    }
    return "";
}

plat::Font MakeFont(const char* name, int height, plat::Colour colour, bool bold = false) {
    plat::Font font;
    font.Name = name;
    font.Height = height;
    font.Color = colour;
    font.Bold = bold;
    return font;
}

}  // namespace

// Places in screen coordinates, from the graphics set's size and offset: the 1024x768 set is the
// 800x600 one scaled by 1.28.
struct TFormMojGlos::Geometry {
    int x0, y0, w, h;
    int line, picture;
    plat::Rect title, list, bar, panelPicture;
    int panelX, panelWidth, wordY, markY, statusY, buttonsY, buttonHeight, buttonStep, closeY;

    explicit Geometry(const CDisplay& d)
        : x0(d.OffsetX), y0(d.OffsetY), w(d.SetWidth), h(d.SetHeight) {
        // k scales a length given for the 800-wide set to this set's width, truncating. At w =
        // 1024, k(40) = 51 and k(6) = 7, so line is 51 and picture is 44.
        const auto k = [this](int v) { return v * w / 800; };
        line = k(40);
        picture = line - k(6);
        title = plat::Rect::FromSize(x0 + k(20), y0 + k(12), k(440), k(40));
        const int listTop = y0 + k(60);
        // The list holds whole lines only. At 1024x768 that is (768 − 25 − 76) / 51 = 13 lines,
        // 663 pixels high; at 800x600 it is (600 − 20 − 60) / 40 = 13 as well.
        const int rows = (y0 + h - k(20) - listTop) / line;
        list = plat::Rect::FromSize(x0 + k(20), listTop, k(440), rows * line);
        // The scroll bar sits just right of the list and is exactly as tall.
        bar = plat::Rect::FromSize(list.Right + k(4), listTop, k(22), rows * line);
        panelX = x0 + k(510);
        panelWidth = w - k(530);
        panelPicture = plat::Rect::FromSize(panelX, y0 + k(60), k(240), k(180));
        wordY = y0 + k(250);
        markY = y0 + k(286);
        statusY = y0 + k(316);
        buttonsY = y0 + k(384);
        buttonHeight = k(36);
        buttonStep = k(44);
        closeY = y0 + h - k(20) - buttonHeight;
    }
};

TFormMojGlos::TFormMojGlos(std::span<const WordSource> words)
    : g_(std::make_unique<Geometry>(Display())), lines_(BuildVoiceWordList(words)) {
    SetCaption(kCaption);
    SetBounds(0, 0, Display().ScreenWidth, Display().ScreenHeight);
    SetOpaque(true);
    SetColor(plat::kBlack);
    // The background is never erased on its own; Paint covers the whole client area itself.
    OnEraseBackground = [](plat::Canvas&, bool& handled) { handled = true; };
    OnPaint = [this] { Paint(); };
    OnMouseDown = [this](plat::MouseButton button, plat::ShiftState, int x, int y) {
        if (button == plat::MouseButton::Left) MouseDown(x, y);
    };
    OnMouseWheel = [this](plat::ShiftState, int delta, plat::Point, bool& handled) {
        // One wheel notch moves the view kWheelLines lines, upward for a positive delta; ScrollTo
        // clamps the result.
        ScrollTo(first_ + (delta > 0 ? -kWheelLines : kWheelLines));
        handled = true;
    };
    KeyPreview = true;
    OnKeyDown = [this](int& key, plat::ShiftState) { KeyDown(key); };
    take_.OnFinished = [this] { TakeFinished(); };
    // Which words have an own recording is read from disk only here. Later changes are recorded by
    // KeepTake and RestoreSynthesis.
    for (const VoiceListLine& line : lines_)
        if (line.Word && HasOwnVoice(line.Word->Key)) ownVoices_.insert(line.Word->Key);
    // The first word line gets the selection, so the headings above it are skipped.
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].Type == VoiceListLine::WordLine) {
            Select(static_cast<int>(i));
            break;
        }
    }
}

TFormMojGlos::~TFormMojGlos() = default;

// --- what is shown ---

std::vector<TFormMojGlos::Button> TFormMojGlos::Buttons() const {
    const WordSource* word = SelectedWord();
    if (!word) return {Button::Close};
    // The take's state decides first, so while a take is recording or waiting, the choices for an
    // idle word are not offered. The order of the returned list is the order in which the buttons
    // are stacked in the panel.
    switch (take_.GetState()) {
        case VoiceTake::State::Recording: return {Button::Stop, Button::Close};
        case VoiceTake::State::Taken: return {Button::Listen, Button::Keep, Button::RecordAgain, Button::Close};
        case VoiceTake::State::Rejected: return {Button::RecordAgain, Button::Listen, Button::Close};
        case VoiceTake::State::Idle: break;
    }
    if (HasOwn(word->Key)) return {Button::Record, Button::Listen, Button::Restore, Button::Close};
    return {Button::Record, Button::Listen, Button::Close};
}

plat::Rect TFormMojGlos::ButtonRect(Button button) const {
    // Close has a fixed place at the panel's bottom. Every other button is placed by its index
    // among the shown buttons, so a hidden one gets an empty rectangle.
    if (button == Button::Close) return plat::Rect::FromSize(g_->panelX, g_->closeY, g_->panelWidth, g_->buttonHeight);
    const std::vector<Button> shown = Buttons();
    const auto at = std::find(shown.begin(), shown.end(), button);
    if (at == shown.end()) return {};
    const int index = static_cast<int>(at - shown.begin());
    return plat::Rect::FromSize(g_->panelX, g_->buttonsY + index * g_->buttonStep, g_->panelWidth, g_->buttonHeight);
}

int TFormMojGlos::VisibleLines() const { return g_->list.Height() / g_->line; }

plat::Rect TFormMojGlos::LineRect(int line) const {
    // Lines scrolled out of view, or past the last line, get an empty rectangle.
    if (line < first_ || line >= first_ + VisibleLines() || line >= static_cast<int>(lines_.size())) return {};
    return plat::Rect::FromSize(g_->list.Left, g_->list.Top + (line - first_) * g_->line, g_->list.Width(), g_->line);
}

const WordSource* TFormMojGlos::SelectedWord() const {
    return selected_ >= 0 ? lines_[static_cast<size_t>(selected_)].Word : nullptr;
}

const plat::Bitmap& TFormMojGlos::SmallPicture(const std::string& key) {
    std::unique_ptr<plat::Bitmap>& picture = smallPictures_[key];
    // Each small picture is loaded the first time it is painted and kept after that. It is 4:3 in
    // shape and as high as picture.
    if (!picture) picture = LoadSmallWordPicture(key, g_->picture * 4 / 3, g_->picture, 1);
    return *picture;
}

// --- painting ---

void TFormMojGlos::Paint() {
    plat::Canvas& canvas = GetCanvas();
    canvas.Brush = plat::BrushStyle::Solid;
    canvas.BrushColour = plat::kBlack;
    // The whole screen is cleared to black first and only the set's area is filled, so space
    // around a set smaller than the screen stays black.
    canvas.FillRect(ClientRect());
    canvas.BrushColour = kBackground;
    canvas.FillRect(plat::Rect::FromSize(g_->x0, g_->y0, g_->w, g_->h));
    // A clear brush draws text without a filled box behind it.
    canvas.Brush = plat::BrushStyle::Clear;
    canvas.TextFont = MakeFont("Arial Black", g_->title.Height() * 3 / 4, kRowHeading);
    canvas.TextOut(g_->title.Left, g_->title.Top, kCaption);
    PaintList(canvas);
    PaintScrollBar(canvas);
    PaintPanel(canvas);
}

void TFormMojGlos::PaintList(plat::Canvas& canvas) {
    canvas.Brush = plat::BrushStyle::Solid;
    canvas.BrushColour = plat::kWhite;
    canvas.FillRect(g_->list);
    const int pad = g_->line / 8;
    for (int i = first_; i < first_ + VisibleLines() && i < static_cast<int>(lines_.size()); ++i) {
        const VoiceListLine& line = lines_[static_cast<size_t>(i)];
        const plat::Rect r = LineRect(i);
        canvas.Brush = plat::BrushStyle::Solid;
        // Headings always get their colour band; word lines get one only when selected.
        if (line.Type != VoiceListLine::WordLine || i == selected_) {
            canvas.BrushColour = line.Type == VoiceListLine::RowHeading ? kRowHeading
                                 : line.Type == VoiceListLine::GroupHeading ? kGroupHeading
                                                                     : kSelected;
            canvas.FillRect(r);
        }
        canvas.Brush = plat::BrushStyle::Clear;
        const int textHeight = g_->line * 9 / 20;
        if (line.Type != VoiceListLine::WordLine) {
            canvas.TextFont = MakeFont("Arial Black", textHeight, line.Type == VoiceListLine::RowHeading ? plat::kWhite : kInk);
            // textHeight × 4 / 3 is taken as the text's line height when centring it vertically in
            // the row.
            canvas.TextOut(r.Left + pad * 2, r.Top + (g_->line - textHeight * 4 / 3) / 2, line.Text);
            continue;
        }
        const plat::Bitmap& picture = SmallPicture(line.Word->Key);
        canvas.Draw(r.Left + pad, r.Top + (g_->line - picture.Height()) / 2, picture);
        canvas.TextFont = MakeFont("Tahoma", textHeight, kInk, true);
        canvas.TextOut(r.Left + pad * 2 + picture.Width(), r.Top + (g_->line - textHeight * 4 / 3) / 2, line.Text);
        const bool own = HasOwn(line.Word->Key);
        const std::string mark = own ? "własny głos" : "synteza";
        canvas.TextFont = MakeFont("Tahoma", textHeight * 4 / 5, own ? kOwnMark : kSynthMark, own);
        // The mark is measured first so that it ends pad × 2 from the row's right edge.
        const plat::Size size = canvas.TextExtent(mark);
        canvas.TextOut(r.Right - size.Width - pad * 2, r.Top + (g_->line - size.Height) / 2, mark);
    }
    canvas.FrameRect(g_->list, kThumb);
}

void TFormMojGlos::PaintScrollBar(plat::Canvas& canvas) {
    canvas.Brush = plat::BrushStyle::Solid;
    canvas.BrushColour = kTrack;
    canvas.FillRect(g_->bar);
    const plat::Rect thumb = ThumbRect();
    if (thumb.IsEmpty()) return;
    canvas.BrushColour = kThumb;
    canvas.FillRect(thumb);
}

plat::Rect TFormMojGlos::ThumbRect() const {
    const int count = static_cast<int>(lines_.size());
    const int visible = VisibleLines();
    // When every line fits, there is no thumb.
    if (count <= visible) return {};
    const int track = g_->bar.Height();
    const int thumb = std::max(g_->line / 2, track * visible / count);
    // The thumb is at least half a line tall and moves in proportion to first_. With 40 lines, 13
    // shown and a 663-pixel track, it is max(25, 215) = 215 high. At first_ = 27 its top is 448
    // below the track's top, so its bottom meets the track's end.
    const int top = g_->bar.Top + (track - thumb) * first_ / (count - visible);
    return plat::Rect{g_->bar.Left + 2, top, g_->bar.Right - 2, top + thumb};
}

void TFormMojGlos::PaintPanel(plat::Canvas& canvas) {
    const WordSource* word = SelectedWord();
    if (word) {
        // The large picture is reloaded only when the selected word changes, not on every paint.
        if (largePictureKey_ != word->Key) {
            largePicture_ = LoadWordPicture(word->Key, g_->panelPicture.Width(), g_->panelPicture.Height());
            largePictureKey_ = word->Key;
        }
        canvas.Draw(g_->panelPicture.Left, g_->panelPicture.Top, *largePicture_);
        canvas.FrameRect(g_->panelPicture, kInk);
        canvas.Brush = plat::BrushStyle::Clear;
        canvas.TextFont = MakeFont("Arial Black", g_->line * 3 / 4, kInk);
        canvas.TextOut(g_->panelX, g_->wordY, word->Word);
        const bool own = HasOwn(word->Key);
        canvas.TextFont = MakeFont("Tahoma", g_->line / 2, own ? kOwnMark : kSynthMark, true);
        canvas.TextOut(g_->panelX, g_->markY, own ? "Gry mówią: własny głos" : "Gry mówią: synteza");
        canvas.TextFont = MakeFont("Tahoma", g_->line * 2 / 5, kInk);
        // The status text wraps within the space between the status line and the first button.
        canvas.TextRectWrapped(plat::Rect::FromSize(g_->panelX, g_->statusY, g_->panelWidth, g_->buttonsY - g_->statusY),
                               status_, 0);
    }
    for (Button button : Buttons()) PaintButton(canvas, button);
}

void TFormMojGlos::PaintButton(plat::Canvas& canvas, Button button) {
    const plat::Rect r = ButtonRect(button);
    canvas.Brush = plat::BrushStyle::Solid;
    canvas.BrushColour = button == Button::Close ? kSynthMark : kButtonFace;
    canvas.FillRect(r);
    canvas.Brush = plat::BrushStyle::Clear;
    canvas.TextFont = MakeFont("Arial Black", r.Height() / 2, plat::kWhite);
    const plat::Size size = canvas.TextExtent(ButtonText(button));
    canvas.TextOut(r.Left + (r.Width() - size.Width) / 2, r.Top + (r.Height() - size.Height) / 2, ButtonText(button));
}

// --- input ---

void TFormMojGlos::MouseDown(int x, int y) {
    for (Button button : Buttons()) {
        // Buttons are tested first, from the same list that is drawn, so a hidden button cannot be
        // pressed.
        if (ButtonRect(button).Contains(x, y)) {
            Press(button);
            return;
        }
    }
    if (g_->bar.Contains(x, y)) {
        const plat::Rect thumb = ThumbRect();
        const int thumbTop = thumb.IsEmpty() ? g_->bar.Top : thumb.Top;
        // A click above the thumb pages up; a click on or below it pages down. With no thumb every
        // click pages down, and ScrollTo keeps first_ at 0.
        ScrollTo(first_ + (y < thumbTop ? -VisibleLines() : VisibleLines()));
        return;
    }
    if (!g_->list.Contains(x, y)) return;
    const int line = first_ + (y - g_->list.Top) / g_->line;
    // Clicks on headings, or on the blank space below the last line, do nothing.
    if (line < static_cast<int>(lines_.size()) && lines_[static_cast<size_t>(line)].Type == VoiceListLine::WordLine) Select(line);
}

void TFormMojGlos::KeyDown(int& key) {
    switch (key) {
        case plat::VK_ESCAPE: Press(Button::Close); break;
        case plat::VK_UP: MoveSelection(-1); break;
        case plat::VK_DOWN: MoveSelection(1); break;
        case plat::VK_PRIOR: MoveSelection(-VisibleLines()); break;
        case plat::VK_NEXT: MoveSelection(VisibleLines()); break;
        // Only the keys handled here are set to 0, which marks them as used; other keys pass on
        // unchanged.
        default: return;
    }
    key = 0;
}

void TFormMojGlos::Press(Button button) {
    const WordSource* word = SelectedWord();
    switch (button) {
        case Button::Record:
        case Button::RecordAgain: StartRecording(); break;
        case Button::Stop: take_.Finish(); break;
        case Button::Listen:
            // A finished good take plays itself. Otherwise, including for a rejected take, the
            // word's current sound file is played.
            if (take_.GetState() == VoiceTake::State::Taken) take_.Play();
            else if (word) plat::App().PlayWave(WordSoundPath(word->Key), false);
            break;
        case Button::Keep: KeepTake(); break;
        case Button::Restore: RestoreSynthesis(); break;
        case Button::Close:
            take_.Discard();
            plat::App().StopWave();
            // Close returns before Invalidate, after dropping any take and stopping playback.
            SetModalResult(plat::mrOk);
            Close();
            return;
    }
    Invalidate();
}

void TFormMojGlos::StartRecording() {
    plat::App().StopWave();
    std::string error;
    if (!take_.Start(&error)) {
        // A failed start clears the status, so the panel shows no recording prompt.
        status_.clear();
        ShowError(error);
        return;
    }
    status_ = "Nagrywanie… Powiedz słowo wyraźnie. Nagrywanie skończy się samo po chwili ciszy.";
}

void TFormMojGlos::TakeFinished() {
    // Runs when take_ reports the end of a recording. A usable take is played back at once, so it
    // is heard before it is kept.
    const PreparedWordVoice& take = take_.Prepared();
    switch (take.Fault) {
        case WordVoiceFault::None:
            status_ = "Posłuchaj nagrania. Zachowaj je albo nagraj ponownie.";
            take_.Play();
            break;
        case WordVoiceFault::Silent: status_ = "Nie słychać słowa. Sprawdź mikrofon i nagraj ponownie."; break;
        case WordVoiceFault::TooLong: status_ = "Nagranie jest za długie na jedno słowo. Nagraj ponownie."; break;
    }
    Invalidate();
}

void TFormMojGlos::KeepTake() {
    const WordSource* word = SelectedWord();
    if (!word) return;
    std::string error;
    if (!take_.Keep(word->Key, &error)) {
        ShowError(error + " Poprzedni głos słowa pozostaje bez zmian.");
        return;
    }
    // The mark changes at once through ownVoices_, without reading the folder again; Press
    // repaints afterwards.
    ownVoices_.insert(word->Key);
    status_ = "Zachowano. Gry mówią to słowo twoim głosem.";
}

void TFormMojGlos::RestoreSynthesis() {
    const WordSource* word = SelectedWord();
    if (!word) return;
    // The recording cannot be made again without the therapist: a slip of the hand must not lose it.
    TFormPytanie question(std::string("Czy usunąć własne nagranie słowa „") + word->Word +
                          "”? Gry będą mówić to słowo głosem syntezy.");
    // Nothing is removed unless Ask returns true.
    if (!question.Ask()) return;
    std::string error;
    if (!RemoveOwnVoice(word->Key, &error)) {
        ShowError(error);
        return;
    }
    // The word's mark goes back to synthesis only after its file is gone.
    ownVoices_.erase(word->Key);
    status_ = "Gry znów mówią to słowo głosem syntezy.";
}

void TFormMojGlos::ShowError(const std::string& text) {
    plat::App().MessageBox(this, text, kErrorCaption, plat::MessageBoxIcon::Error);
    Invalidate();
}

void TFormMojGlos::Select(int line) {
    // Selecting the line that is already selected keeps its take.
    if (line == selected_) return;
    // Another word's take would be kept under the wrong word: it is dropped.
    take_.Discard();
    status_.clear();
    selected_ = line;
    if (line < first_) ScrollTo(line);
    if (line >= first_ + VisibleLines()) ScrollTo(line - VisibleLines() + 1);
    Invalidate();
}

void TFormMojGlos::MoveSelection(int by) {
    const int count = static_cast<int>(lines_.size());
    int line = std::clamp(selected_ + by, 0, count - 1);
    const int step = by < 0 ? -1 : 1;
    // Headings are passed over; at either end the nearest word the other way is taken.
    while (line >= 0 && line < count && lines_[static_cast<size_t>(line)].Type != VoiceListLine::WordLine) line += step;
    // Running off either end while passing headings leaves the selection as it was.
    if (line < 0 || line >= count) return;
    Select(line);
}

void TFormMojGlos::ScrollTo(int first) {
    // last is the first line of a full final page: 40 lines with 13 shown give 27, and fewer lines
    // than fit give 0.
    const int last = std::max(0, static_cast<int>(lines_.size()) - VisibleLines());
    first = std::clamp(first, 0, last);
    // An unchanged position causes no repaint.
    if (first == first_) return;
    first_ = first;
    Invalidate();
}
