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

plat::Font MakeFont(int height, plat::Colour colour, bool bold = true) {
    plat::Font font;
    font.Name = "Tahoma";
    font.Height = height;
    font.Color = colour;
    font.Bold = bold;
    return font;
}

void TextCentred(plat::Canvas& canvas, int cx, int y, const std::string& text) {
    const plat::Size size = canvas.TextExtent(text);
    canvas.TextOut(cx - size.Width / 2, y, text);
}

struct Piece {
    std::string Text;
    bool Practised;
};

// The word's letters with the practised ones marked ("_s,a,m," gives s red, then a and m).
std::vector<Piece> WordPieces(const std::string& letters) {
    std::vector<Piece> pieces;
    const MyArray<std::string> split = SplitLetters(letters);
    for (int i = 0; i < split.Count(); ++i) {
        const std::string& letter = split[i];
        const bool practised = !letter.empty() && letter[0] == '_';
        pieces.push_back({practised ? letter.substr(1) : letter, practised});
    }
    return pieces;
}

}  // namespace

// Opening a font at a size reads and measures it: done once for each size the card uses.
void TFormPowiedz::OpenFonts() {
    if (std::exchange(fontsOpen_, true)) return;
    plat::Bitmap scratch(1, 1);
    plat::Canvas& canvas = scratch.GetCanvas();
    for (const plat::Font& font : {MakeFont(layout_.K(30), kInk), MakeFont(layout_.K(13), kWarning),
                                   MakeFont(layout_.word.Height() * 3 / 4, kInk), MakeFont(layout_.K(15), kInk)}) {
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
    canvas.TextFont = MakeFont(layout_.K(30), kInk);
    canvas.TextOut(layout_.counter.Left, layout_.counter.Top,
                   std::to_string(shown) + " / " + std::to_string(round_.CardCount()));
}

void TFormPowiedz::PaintNotice(plat::Canvas& canvas) {
    const std::string& text = takeError_.empty() ? notice_ : takeError_;
    if (text.empty()) return;
    canvas.TextFont = MakeFont(layout_.K(13), kWarning);
    canvas.TextRectWrapped(layout_.notice, text, 2);
}

void TFormPowiedz::PaintWord(plat::Canvas& canvas) {
    // After the last score the last card stays in view under the summary.
    const SayCard* card = round_.Current();
    if (!card && !round_.ScoredCards().empty()) card = &round_.ScoredCards().back().Card;
    if (!card || !LettersShown()) return;
    const std::vector<Piece> pieces = WordPieces(Words().Entry(card->Entry).letters);
    // The largest size at which the whole word fits its line.
    int height = layout_.word.Height() * 3 / 4;
    int width = 0;
    for (; height > 12; height -= 2) {
        canvas.TextFont = MakeFont(height, kInk);
        width = 0;
        for (const Piece& p : pieces) width += canvas.TextExtent(p.Text).Width;
        if (width <= layout_.word.Width()) break;
    }
    int x = layout_.word.Left + (layout_.word.Width() - width) / 2;
    const int y = layout_.word.Top + (layout_.word.Height() - canvas.TextExtent("Ag").Height) / 2;
    for (const Piece& p : pieces) {
        canvas.TextFont = MakeFont(height, p.Practised ? kPractised : kInk);
        canvas.TextOut(x, y, p.Text);
        x += canvas.TextExtent(p.Text).Width;
    }
}

void TFormPowiedz::PaintCaptions(plat::Canvas& canvas) {
    for (ButtonSlot& slot : buttons_) {
        const plat::Image& image = slot.Button->GetImage();
        if (!image.Visible() || *slot.Caption == '\0') continue;
        const bool recording = slot.Action == &A_Nagraj && take_.Recording();
        canvas.TextFont = MakeFont(layout_.K(15), recording ? kRecording : kInk);
        TextCentred(canvas, image.Left() + image.Width() / 2, image.Top() + image.Height() + layout_.captionGap,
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
