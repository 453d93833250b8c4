// The card's drawing: everything goes into the screen buffer over the background, then on the screen.
#include <algorithm>
#include <utility>
#include <vector>

#include "content/CSlowa.h"
#include "games/say/TFormPowiedz.h"
#include "gfx/controls/CPrzyciskC.h"
#include "platform/Canvas.h"

namespace {

constexpr plat::Colour kInk = plat::MakeColour(40, 50, 80);
constexpr plat::Colour kPractised = plat::MakeColour(215, 20, 20);
constexpr plat::Colour kWarning = plat::MakeColour(170, 20, 20);
constexpr plat::Colour kRecording = plat::MakeColour(220, 30, 30);

// The card's four sizes of text, in one place for the drawing and for opening the fonts ahead.
plat::Font CardFont(int height, plat::Colour colour) {
    return plat::Font{.Name = "Tahoma", .Height = height, .Bold = true, .Color = colour};
}
plat::Font CounterFont(const SayLayout& l) { return CardFont(l.K(30), kInk); }
plat::Font NoticeFont(const SayLayout& l) { return CardFont(l.K(13), kWarning); }
plat::Font CaptionFont(const SayLayout& l, plat::Colour colour) { return CardFont(l.K(15), colour); }
// The word starts at this size and gets smaller until it fits its line.
int LargestWordHeight(const SayLayout& l) { return l.word.Height() * 3 / 4; }

}  // namespace

// Opening a font at a size reads and measures it: done once for each size the card uses.
void TFormPowiedz::OpenFonts() {
    if (std::exchange(fontsOpen_, true)) return;
    plat::Bitmap scratch(1, 1);
    plat::Canvas& canvas = scratch.GetCanvas();
    for (const plat::Font& font : {CounterFont(layout_), NoticeFont(layout_), CardFont(LargestWordHeight(layout_), kInk),
                                   CaptionFont(layout_, kInk)}) {
        canvas.TextFont = font;
        canvas.TextExtent("Ag");
    }
}

void TFormPowiedz::PaintScreen() {
    ShowButtons();
    plat::Canvas& buffer = ScreenBuffer().GetCanvas();
    buffer.CopyRect(ClientArea(), Background().GetCanvas(), ClientArea());
    buffer.Brush = plat::BrushStyle::Clear;
    PaintCounter(buffer);
    PaintNotice(buffer);
    if (picture_) buffer.Draw(layout_.picture.Left, layout_.picture.Top, *picture_);
    PaintWord(buffer);
    PaintCaptions(buffer);
    for (ButtonSlot& slot : buttons_) slot.Button->Draw();
    Repaint();
}

void TFormPowiedz::PaintCounter(plat::Canvas& canvas) {
    if (round_.CardCount() == 0) return;
    const int shown = std::min(round_.CurrentIndex() + 1, round_.CardCount());
    canvas.TextFont = CounterFont(layout_);
    canvas.TextOut(layout_.counter.Left, layout_.counter.Top,
                   std::to_string(shown) + " / " + std::to_string(round_.CardCount()));
}

void TFormPowiedz::PaintNotice(plat::Canvas& canvas) {
    const std::string& text = takeError_.empty() ? notice_ : takeError_;
    if (text.empty()) return;
    canvas.TextFont = NoticeFont(layout_);
    canvas.TextRectWrapped(layout_.notice, text, 2);
}

void TFormPowiedz::PaintWord(plat::Canvas& canvas) {
    // After the last score the last card stays in view under the summary.
    const SayCard* card = round_.Current();
    if (!card && !round_.ScoredCards().empty()) card = &round_.ScoredCards().back().Card;
    if (!card || !LettersShown()) return;
    const std::vector<WordLetter> pieces = WordLetters(Words().Entry(card->Entry).letters);
    // The largest size at which the whole word fits its line.
    int height = LargestWordHeight(layout_);
    int width = 0;
    for (; height > 12; height -= 2) {
        canvas.TextFont = CardFont(height, kInk);
        width = 0;
        for (const WordLetter& p : pieces) width += canvas.TextExtent(p.Text).Width;
        if (width <= layout_.word.Width()) break;
    }
    int x = layout_.word.Left + (layout_.word.Width() - width) / 2;
    const int y = layout_.word.Top + (layout_.word.Height() - canvas.TextExtent("Ag").Height) / 2;
    for (const WordLetter& p : pieces) {
        canvas.TextFont = CardFont(height, p.Practised ? kPractised : kInk);
        canvas.TextOut(x, y, p.Text);
        x += canvas.TextExtent(p.Text).Width;
    }
}

void TFormPowiedz::PaintCaptions(plat::Canvas& canvas) {
    for (ButtonSlot& slot : buttons_) {
        const plat::Image& image = slot.Button->GetImage();
        if (!image.Visible() || *slot.Caption == '\0') continue;
        const bool recording = slot.Action == &A_Nagraj && take_.Recording();
        canvas.TextFont = CaptionFont(layout_, recording ? kRecording : kInk);
        canvas.TextOutCentred(image.Left() + image.Width() / 2, image.Top() + image.Height() + layout_.captionGap,
                              recording ? "nagrywam…" : slot.Caption);
    }
    if (take_.Recording()) {
        const plat::Image& record = Button(A_Nagraj).GetImage();
        canvas.PenColour = kRecording;
        canvas.PenWidth = 3;
        canvas.Rectangle(plat::Rect{record.Left() - 4, record.Top() - 4, record.Left() + record.Width() + 4,
                                    record.Top() + record.Height() + 4});
        canvas.PenWidth = 1;
    }
}
