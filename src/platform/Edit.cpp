/*
 * Keeps the text as UTF-8 and the caret and scroll position as character indexes, turned into byte
 * offsets by ByteOffset for slicing and measuring. Paint first moves scroll_ so the caret shows,
 * then draws the run from scroll_ up to LastShown and, when focused, a one-pixel caret. Clicks map
 * to the nearest character boundary by measuring prefixes, and every text change goes through
 * Changed, which invalidates and raises OnChange.
 */
#include "platform/Edit.h"

#include <algorithm>

#include "platform/CanvasStateSaver.h"
#include "platform/TextCodec.h"
#include "platform/TextRenderer.h"

namespace plat {

namespace {

constexpr int kPadding = 3;

// Byte offset of the character with index n (or the end).
size_t ByteOffset(const std::string& s, int n) {
    size_t pos = 0;
    // Stops at the end of the string, so an index past the last character gives s.size().
    for (int i = 0; i < n && pos < s.size(); ++i) DecodeUtf8(s, pos);
    return pos;
}

int CharCount(const std::string& s) {
    int n = 0;
    for (size_t pos = 0; pos < s.size(); ++n) DecodeUtf8(s, pos);
    return n;
}

std::string Slice(const std::string& s, int from, int to) {
    const size_t a = ByteOffset(s, from), b = ByteOffset(s, to);
    return s.substr(a, b - a);
}

// The text is always whole UTF-8 characters (SetText and typing make it so).
size_t PreviousStart(const std::string& s, size_t pos) {
    // Steps back over continuation bytes to the start of the previous character; pos must be above
    // 0.
    do --pos;
    while (pos > 0 && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80);
    return pos;
}

int CharWidth(TextRenderer& r, const Font& font, const std::string& s, size_t from, size_t to) {
    return r.Extent(font, s.substr(from, to - from)).Width;
}

}  // namespace

Edit::Edit(Form& owner) : Control(owner) { SetBounds(0, 0, 121, 21); }

int Edit::Length() const { return CharCount(text_); }

void Edit::SetText(const std::string& utf8) {
    std::string text;
    // Keeps whole characters only, and no more than MaxLength of them.
    size_t pos = 0;
    int count = 0;
    while (pos < utf8.size() && (maxLength_ == 0 || count < maxLength_)) {
        AppendUtf8(text, DecodeUtf8(utf8, pos));
        ++count;
    }
    caret_ = count;
    scroll_ = 0;
    // The same text only repaints and raises no OnChange.
    if (text == text_) {
        Invalidate();
        return;
    }
    text_ = std::move(text);
    Changed();
}

void Edit::SetMaxLength(int characters) { maxLength_ = std::max(0, characters); }

void Edit::SetCaretPos(int characters) {
    caret_ = std::clamp(characters, 0, Length());
    Invalidate();
}

void Edit::SetFont(const plat::Font& font) {
    font_ = font;
    Invalidate();
}

void Edit::SetColor(Colour colour) {
    color_ = colour;
    Invalidate();
}

void Edit::SetBorderVisible(bool value) {
    border_ = value;
    Invalidate();
}

void Edit::SetReadOnly(bool value) { readOnly_ = value; }

void Edit::Changed() {
    Invalidate();
    if (OnChange) {
        // The handler runs from a copy, so it may reassign or clear OnChange while it runs.
        const auto handler = OnChange;
        handler();
    }
}

void Edit::Paint(Canvas& canvas) {
    const CanvasStateSaver keep(canvas);
    canvas.BrushColour = color_;
    canvas.Brush = BrushStyle::Solid;
    canvas.BrushPattern = nullptr;
    canvas.FillRect(ClientRect());
    if (border_) canvas.FrameRect(ClientRect(), MakeColour(122, 122, 122));

    TextRenderer& r = TextRenderer::Instance();
    // At least one pixel of room, even in a control narrower than its padding.
    const int room = std::max(1, Width() - 2 * kPadding);
    KeepCaretInView(room);
    const int lineHeight = r.LineHeight(font_);
    const int y = (Height() - lineHeight) / 2;
    r.Draw(canvas, kPadding, y, font_, Slice(text_, scroll_, LastShown(room)));
    if (Focused()) {
        const int x = kPadding + r.Extent(font_, Slice(text_, scroll_, caret_)).Width;
        canvas.BrushColour = font_.Color;
        // The caret is one pixel wide and kept one pixel inside the top and bottom edges.
        canvas.FillRect(Rect{x, std::max(1, y), x + 1, std::min(Height() - 1, y + lineHeight)});
    }
}

// Time and measuring stay in proportion to what is shown, however long the text: the scroll
// position is found by stepping back from the caret one character at a time.
void Edit::KeepCaretInView(int room) {
    TextRenderer& r = TextRenderer::Instance();
    // A caret left of the scroll position becomes the first shown character.
    scroll_ = std::min(scroll_, caret_);
    size_t pos = ByteOffset(text_, caret_);
    int first = caret_;
    // Steps back from the caret no further than the current scroll position, so scroll_ stays put
    // while the caret is in view. With 10-pixel characters, room 50, caret 8 and scroll_ 0, five
    // characters fit (width 50), the sixth makes 60 and the loop stops with first = 3.
    for (int width = 0; first > scroll_; --first) {
        const size_t previous = PreviousStart(text_, pos);
        width += CharWidth(r, font_, text_, previous, pos);
        if (width > room) break;
        pos = previous;
    }
    scroll_ = first;
    // Kerning may make the run a little wider than its characters: the run's own width decides.
    while (scroll_ < caret_ && r.Extent(font_, Slice(text_, scroll_, caret_)).Width > room) ++scroll_;
}

// One past the last character that shows (partly) from scroll_ on.
int Edit::LastShown(int room) const {
    TextRenderer& r = TextRenderer::Instance();
    size_t pos = ByteOffset(text_, scroll_);
    int last = scroll_;
    // The test comes before each character is added, so the first one that crosses the room still
    // counts: with room 50 and 10-pixel characters this returns scroll_ + 6.
    for (int width = 0; pos < text_.size() && width <= room; ++last) {
        const size_t start = pos;
        DecodeUtf8(text_, pos);
        width += CharWidth(r, font_, text_, start, pos);
    }
    return last;
}

void Edit::WndProc(Message& m) {
    if (m.Type == MessageType::LButtonDown && Enabled()) {
        SetFocus();
        // The caret goes to the character boundary nearest the click.
        TextRenderer& r = TextRenderer::Instance();
        const int end = LastShown(std::max(1, Width() - 2 * kPadding));
        const size_t from = ByteOffset(text_, scroll_);
        size_t pos = from;
        int best = scroll_, bestDistance = 1 << 30;
        // Tries every boundary from scroll_ to end; on a tie the earlier one stays, as the test is
        // strict.
        for (int i = scroll_; i <= end; ++i) {
            const int x = kPadding + r.Extent(font_, text_.substr(from, pos - from)).Width;
            const int d = std::abs(x - m.X);
            if (d < bestDistance) best = i, bestDistance = d;
            if (pos < text_.size()) DecodeUtf8(text_, pos);
        }
        caret_ = best;
        Invalidate();
    }
    Control::WndProc(m);
}

void Edit::KeyDown(int& key, ShiftState) {
    const int n = Length();
    switch (key) {
        case VK_LEFT: caret_ = std::max(0, caret_ - 1); break;
        case VK_RIGHT: caret_ = std::min(n, caret_ + 1); break;
        case VK_HOME: caret_ = 0; break;
        case VK_END: caret_ = n; break;
        case VK_DELETE:
            if (!readOnly_ && caret_ < n) {
                // Removes the character after the caret; the caret does not move.
                text_ = Slice(text_, 0, caret_) + Slice(text_, caret_ + 1, n);
                Changed();
            }
            break;
        // Other keys leave the caret alone and skip the repaint.
        default: return;
    }
    Invalidate();
}

void Edit::KeyPress(char32_t& key) {
    if (key == 8) {
        if (!readOnly_ && caret_ > 0) {
            text_ = Slice(text_, 0, caret_ - 1) + Slice(text_, caret_, Length());
            --caret_;
            Changed();
        }
        // Backspace sets key to 0 whether or not it removed anything.
        key = 0;
        return;
    }
    if (key < 32 || key == 127) return;  // Enter, Esc, Tab: not text
    // Values past U+10FFFF and surrogates are not characters and are dropped.
    if (key > 0x10FFFF || (key >= 0xD800 && key <= 0xDFFF)) return;
    // A full or read-only field ignores the character and leaves key as it was.
    if (readOnly_ || (maxLength_ > 0 && Length() >= maxLength_)) return;
    std::string typed;
    AppendUtf8(typed, key);
    text_ = Slice(text_, 0, caret_) + typed + Slice(text_, caret_, Length());
    ++caret_;
    key = 0;
    Changed();
}

void Edit::FocusChanged(bool) { Invalidate(); }

}  // namespace plat
