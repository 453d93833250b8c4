/*
 * Measures and draws text with SDL_ttf for the canvas, mapping the font names in a Font onto
 * installed font files. Impl caches the chosen file per lowercased name and bold flag, and caches
 * open fonts per file, size and style. Each font is measured on accented and descending letters so
 * its line box holds them, and the extra room above becomes a pad applied when drawing. Draw
 * renders white text, keeps only its alpha, and hands that mask to the canvas in the font's
 * colour. WrapText builds lines from Extent, and the Canvas methods at the end place them.
 */
#include "platform/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/TextCodec.h"

namespace plat {

namespace {

std::string Lower(std::string s) {
    // tolower on each byte, so only ASCII letters change; names compare without regard to case.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The installed faces that stand in for the Windows ones, regular and bold.
struct FaceFiles {
    std::vector<std::string> regular;
    std::vector<std::string> bold;
};

// Each list gives full paths to try first, then bare file names to search for. Unrecognised names
// get the default sans pair.
FaceFiles FacesFor(const std::string& windowsName) {
    const std::string name = Lower(windowsName);
    const std::string roboto = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    if (name == "arial black") {
        // Already the heaviest weight: bold changes nothing, as with the Windows face.
        return {{roboto + "Roboto-Black.ttf", "Roboto-Black.ttf"}, {roboto + "Roboto-Black.ttf", "Roboto-Black.ttf"}};
    }
    if (name == "tahoma") {
        return {{dejavu + "DejaVuSansCondensed.ttf", "DejaVuSansCondensed.ttf"},
                {dejavu + "DejaVuSansCondensed-Bold.ttf", "DejaVuSansCondensed-Bold.ttf"}};
    }
    if (name == "ms sans serif") {
        return {{"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                 "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", "LiberationSans-Regular.ttf"},
                {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                 "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", "LiberationSans-Bold.ttf"}};
    }
    return {{dejavu + "DejaVuSans.ttf", "DejaVuSans.ttf"}, {dejavu + "DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"}};
}

// A candidate is a full path, or a bare file name looked for under /usr/share/fonts.
std::string Locate(const std::vector<std::string>& candidates) {
    namespace fs = std::filesystem;
    // Filesystem errors land in ec instead of throwing; an unreadable tree just ends the search.
    std::error_code ec;
    // All full paths are checked before any tree walk.
    for (const auto& c : candidates)
        if (c.front() == '/' && fs::is_regular_file(c, ec)) return c;
    for (const auto& c : candidates) {
        if (c.front() == '/') continue;
        // One walk of the font tree per bare name, stopping at the first exact file-name match.
        for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == c) return it->path().string();
        }
    }
    return {};
}

// Letters that reach furthest above and below the line in Polish text.
constexpr const char* kTallLetters = "ŚĆŹŻŃÓĄĘŁÉÁÖÜÅ";
constexpr const char* kDeepLetters = "gjpqyąęĄĘ";

}  // namespace

struct TextRenderer::Impl {
    struct OpenFont {
        TTF_Font* font = nullptr;
        int ascent = 0;  // above the top of the box to the baseline, accents included
        int descent = 0;
        int pad = 0;     // how far SDL_ttf's own box starts below ours
    };
    // False when SDL_ttf could not start; Get then returns null and measuring falls back to
    // Font.Height.
    bool ready = false;
    // Keyed by file, clamped size and style flags.
    std::map<std::tuple<std::string, int, int>, OpenFont> fonts;
    // Keyed by lowercased name and bold flag. Empty results are stored too, so a missing face is
    // not searched for again.
    std::map<std::pair<std::string, bool>, std::string> files;

    std::string FileFor(const Font& f) {
        const auto key = std::make_pair(Lower(f.Name), f.Bold);
        auto it = files.find(key);
        if (it != files.end()) return it->second;
        const FaceFiles faces = FacesFor(f.Name);
        std::string file = Locate(f.Bold ? faces.bold : faces.regular);
        // Bold falls back to the regular file, then to two common faces; the result can still be
        // empty.
        if (file.empty() && f.Bold) file = Locate(faces.regular);
        if (file.empty()) file = Locate({"DejaVuSans.ttf", "LiberationSans-Regular.ttf"});
        files[key] = file;
        return file;
    }

    OpenFont* Get(const Font& f) {
        if (!ready) return nullptr;
        const std::string file = FileFor(f);
        if (file.empty()) return nullptr;
        // Clamped to 1..500, so Height 0 opens a one-pixel font.
        const int size = std::clamp(f.Height, 1, 500);
        int style = (f.Italic ? TTF_STYLE_ITALIC : 0) | (f.Underline ? TTF_STYLE_UNDERLINE : 0);
        // The heaviest face named here is never emboldened.
        if (f.Bold && Lower(f.Name) != "arial black") {
            Font regular = f;
            regular.Bold = false;
            if (FileFor(regular) == file) style |= TTF_STYLE_BOLD;  // no bold file: embolden
        }
        const auto key = std::make_tuple(file, size, style);
        auto it = fonts.find(key);
        if (it != fonts.end()) return &it->second;
        OpenFont of;
        of.font = TTF_OpenFont(file.c_str(), size);
        if (!of.font) return nullptr;
        TTF_SetFontStyle(of.font, style);
        TTF_SetFontKerning(of.font, 1);
        of.ascent = TTF_FontAscent(of.font);
        // SDL_ttf gives descent as a negative number; it is negated so both values are distances
        // from the baseline.
        of.descent = -TTF_FontDescent(of.font);
        int maxTop = of.ascent, maxBottom = of.descent;
        MeasureExtremes(of.font, maxTop, maxBottom);
        // With ascent 20 and an accented capital reaching 24, pad is 4 and the line grows by 4;
        // Draw moves the glyphs down 4 so the baseline matches.
        of.pad = maxTop - of.ascent;
        of.ascent = maxTop;
        of.descent = maxBottom;
        // std::map keeps element addresses stable, so returned pointers stay valid as fonts are
        // added.
        return &fonts.emplace(key, of).first->second;
    }

    static void MeasureExtremes(TTF_Font* font, int& top, int& bottom) {
        for (const char* letters : {kTallLetters, kDeepLetters}) {
            const std::string_view s(letters);
            size_t pos = 0;
            while (pos < s.size()) {
                const char32_t cp = DecodeUtf8(s, pos);
                int minx, maxx, miny, maxy, advance;
                // Letters the font lacks are skipped; DecodeUtf8 has already moved pos, so the
                // loop still ends.
                if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
                // maxy is the top ink row above the baseline, and +1 counts that row; -miny is the
                // depth below the baseline.
                top = std::max(top, maxy + 1);
                bottom = std::max(bottom, -miny);
            }
        }
    }
};

TextRenderer& TextRenderer::Instance() {
    // Created on first use and destroyed at program exit.
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::TextRenderer() : impl_(new Impl) {
    // FreeType alone: no video subsystem is needed, so text renders headless too.
    impl_->ready = TTF_WasInit() > 0 || TTF_Init() == 0;
}

TextRenderer::~TextRenderer() {
    // Every cached font is closed before SDL_ttf shuts down.
    for (auto& [key, f] : impl_->fonts) TTF_CloseFont(f.font);
    if (impl_->ready) TTF_Quit();
    delete impl_;
}

std::string TextRenderer::FontFile(const Font& font) { return impl_->FileFor(font); }

int TextRenderer::LineHeight(const Font& font) {
    Impl::OpenFont* f = impl_->Get(font);
    // With no usable font, a line is as tall as the requested height, at least 1.
    return f ? f->ascent + f->descent : std::max(1, font.Height);
}

Size TextRenderer::Extent(const Font& font, const std::string& utf8) {
    Impl::OpenFont* f = impl_->Get(font);
    if (!f) return Size{0, std::max(1, font.Height)};
    int w = 0, h = 0;
    // Empty text is 0 wide but keeps the full line height; a sizing failure also gives width 0.
    if (!utf8.empty() && TTF_SizeUTF8(f->font, utf8.c_str(), &w, &h) != 0) w = 0;
    return Size{w, f->ascent + f->descent};
}

void TextRenderer::Draw(Canvas& canvas, int x, int y, const Font& font, const std::string& utf8) {
    if (utf8.empty()) return;
    Impl::OpenFont* f = impl_->Get(font);
    if (!f) return;
    // White glyphs carry their shape only in alpha; the canvas applies the colour.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f->font, utf8.c_str(), white);
    if (!rendered) return;
    // After conversion the alpha sits in the top byte of each pixel, whatever format SDL_ttf
    // returned.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return;
    std::vector<uint8_t> alpha(static_cast<size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        // Rows are stepped by pitch, which can be wider than the visible pixels.
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
        for (int col = 0; col < argb->w; ++col) alpha[static_cast<size_t>(row) * argb->w + col] = static_cast<uint8_t>(src[col] >> 24);
    }
    SDL_UnlockSurface(argb);
    // The packed mask's stride is its width; pad lowers the glyphs into the taller box set up in
    // Get.
    canvas.DrawAlphaMask(x, y + f->pad, alpha.data(), argb->w, argb->h, argb->w, font.Color);
    SDL_FreeSurface(argb);
}

// Always returns at least one line, even for empty text. Each '\n' starts a paragraph, a trailing
// '\r' is dropped, and width <= 0 disables wrapping. "ab\n" gives "ab" and "".
std::vector<std::string> WrapText(const Font& font, const std::string& utf8, int width) {
    TextRenderer& r = TextRenderer::Instance();
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= utf8.size()) {
        size_t end = utf8.find('\n', start);
        if (end == std::string::npos) end = utf8.size();
        std::string paragraph = utf8.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        // Greedy fill: whole words while they fit; a word wider than the line is broken.
        std::string line;
        size_t pos = 0;
        while (pos < paragraph.size()) {
            // Only spaces split words. Two spaces in a row give an empty word, which adds a space
            // to the line.
            size_t wordEnd = paragraph.find(' ', pos);
            if (wordEnd == std::string::npos) wordEnd = paragraph.size();
            const std::string word = paragraph.substr(pos, wordEnd - pos);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (r.Extent(font, candidate).Width <= width || width <= 0) {
                line = candidate;
            } else if (!line.empty() && r.Extent(font, word).Width <= width) {
                lines.push_back(line);
                line = word;
            } else {
                if (!line.empty()) {
                    lines.push_back(line);
                    line.clear();
                }
                // A word too wide on its own is cut at code-point boundaries. Each piece keeps at
                // least one character, so the loop always advances.
                size_t p = 0;
                std::string piece;
                while (p < word.size()) {
                    size_t q = p;
                    DecodeUtf8(word, q);
                    const std::string next = piece + word.substr(p, q - p);
                    if (!piece.empty() && r.Extent(font, next).Width > width) {
                        lines.push_back(piece);
                        piece = word.substr(p, q - p);
                    } else {
                        piece = next;
                    }
                    p = q;
                }
                // The last piece stays open so the following words can join it.
                line = piece;
            }
            // Steps over the separating space; this goes past the end only after the paragraph's
            // last word.
            pos = wordEnd + 1;
        }
        lines.push_back(line);
        // Ends after a paragraph with no '\n' after it, so a text ending in '\n' yields a final
        // empty line.
        if (end >= utf8.size()) break;
        start = end + 1;
    }
    return lines;
}

void Canvas::TextOut(int x, int y, const std::string& utf8) {
    TextRenderer& r = TextRenderer::Instance();
    // Fills the full line box behind the text with the brush, with its pattern turned off and then
    // restored.
    if (Brush != BrushStyle::Clear) {
        const Size s = r.Extent(TextFont, utf8);
        const Bitmap* savedPattern = BrushPattern;
        BrushPattern = nullptr;
        FillRect(Rect::FromSize(x, y, s.Width, s.Height));
        BrushPattern = savedPattern;
    }
    r.Draw(*this, x, y, TextFont, utf8);
}

Size Canvas::TextExtent(const std::string& utf8) { return TextRenderer::Instance().Extent(TextFont, utf8); }

// Integer halving: width 11 puts x at cx-5, so the odd pixel falls right of cx.
void Canvas::TextOutCentred(int cx, int y, const std::string& utf8) { TextOut(cx - TextExtent(utf8).Width / 2, y, utf8); }

void Canvas::TextRectWrapped(const Rect& box, const std::string& utf8, int align) {
    TextRenderer& r = TextRenderer::Instance();
    // Drawing through a canvas clipped to the box keeps long lines inside it.
    const Rect clip = box.Offset(origin_.X, origin_.Y).Intersect(wholeBitmap_ ? Rect{0, 0, target_->Width(), target_->Height()} : clip_);
    Canvas boxed(*target_, origin_, clip, shape_);
    const int lineHeight = r.LineHeight(TextFont);
    int y = box.Top;
    for (const std::string& line : WrapText(TextFont, utf8, box.Width())) {
        const int w = r.Extent(TextFont, line).Width;
        int x = box.Left;
        // 1 aligns right and 2 centres; any other value keeps the left edge. Lines below the box
        // are still drawn but clipped by boxed.
        if (align == 1) x = box.Right - w;
        if (align == 2) x = box.Left + (box.Width() - w) / 2;
        r.Draw(boxed, x, y, TextFont, line);
        y += lineHeight;
    }
}

}  // namespace plat
