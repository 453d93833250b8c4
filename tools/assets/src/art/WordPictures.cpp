// The pictures of every word of the word table: one subject drawn on a soft ground, landscape for
// the large file and portrait for the small one (cards and rafts crop to portrait anyway), and a
// contact sheet per graphics set that shows every word at the size of a card, for review.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "Art.h"
#include "BmpWriter.h"
#include "Colours.h"
#include "ContactSheet.h"
#include "GraphicsSet.h"
#include "JpegOutput.h"
#include "Picture.h"
#include "SvgRenderer.h"
#include "content/WordTable.h"

namespace assets {

namespace {

constexpr std::string_view kOwn = "own:";

// The card sizes of the odd-one-out game, the largest cards the games show.
struct CardSize {
    unsigned Set;
    int Width, Height;
    const char* Sheet;
};
const CardSize kCards[] = {{kSet800, 70, 95, "contact-sheet-words-800x600.png"},
                           {kSet1024, 93, 126, "contact-sheet-words-1024x768.png"}};

void Ground(cairo_t* cr, int width, int height) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(width / 2.0, height * 0.45, 0, width / 2.0,
                                                        height * 0.45, 0.75 * std::max(width, height));
    cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.992, 0.965);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.87, 0.93, 0.97);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // A soft shadow for the subject to stand on.
    cairo_save(cr);
    cairo_translate(cr, width / 2.0, height * 0.9);
    cairo_scale(cr, width * 0.36, height * 0.05);
    cairo_pattern_t* shadow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0.3, 0.35, 0.4, 0.25);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0.3, 0.35, 0.4, 0);
    cairo_set_source(cr, shadow);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    cairo_restore(cr);
}

std::string SubjectOf(const Studio& studio, const WordSource& word) {
    const std::string_view picture = word.Picture;
    if (!picture.starts_with(kOwn)) return studio.Icons.Document(word.Picture);
    // Our own drawings are SVG files named after the picture, for what no icon set draws well.
    const std::filesystem::path file = studio.Drawings / (std::string(picture.substr(kOwn.size())) + ".svg");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream svg;
    if (!in || !(svg << in.rdbuf())) {
        throw std::runtime_error("no own drawing " + file.string() + " for " + word.Key);
    }
    return svg.str();
}

void DrawWord(const std::string& subject, const Picture& picture, double margin) {
    Ground(picture.Cr(), picture.Width(), picture.Height());
    const double side = std::min(picture.Width(), picture.Height()) - 2 * margin;
    RenderSvg(picture.Cr(), subject, (picture.Width() - side) / 2, (picture.Height() - side) / 2, side, side);
}

// The small picture as a card shows it: the middle cut to the card's proportions, scaled, and a
// black outline.
std::unique_ptr<plat::Bitmap> AsCard(const Picture& small, int width, int height) {
    Picture card(width, height);
    cairo_t* cr = card.Cr();
    const double scale = static_cast<double>(height) / small.Height();
    cairo_save(cr);
    cairo_translate(cr, (width - small.Width() * scale) / 2, 0);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, small.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return card.Flatten(plat::kWhite);
}

std::string PhonemeOf(int32_t flags) {
    static const char* const kNames[12] = {"SZ", "Ż", "CZ", "DŻ", "S", "Z", "C", "DZ", "Ś", "Ź", "Ć", "DŹ"};
    for (int bit = 0; bit < 12; ++bit) {
        if (flags & (1 << bit)) return kNames[bit];
    }
    return "?";
}

// "łyżka SZ ś": the word, its phoneme and the first letters of its positions (nagłos, śródgłos,
// wygłos).
std::string CardLabel(const WordSource& word) {
    std::string label = std::string(word.Word) + " " + PhonemeOf(word.Flags) + " ";
    if (word.Flags & POS_NAGLOS) label += "n";
    if (word.Flags & POS_SRODGLOS) label += "ś";
    if (word.Flags & POS_WYGLOS) label += "w";
    return label;
}

// The naming test: every card of the larger set, numbered in a fixed shuffled order so that
// neighbours give no hint, on pages a person (or a reviewer who must not see the words) can name
// one by one; key.tsv turns the numbers back into words.
class NamingTest {
public:
    void Add(const WordSource& word, std::unique_ptr<plat::Bitmap> card) {
        cards_.push_back(Card{&word, std::move(card)});
    }

    void Write(const std::filesystem::path& folder, TextPainter& text) {
        std::filesystem::create_directories(folder);
        // A smaller table makes fewer pages: the pages of an earlier run must not pass for this one's.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("sheet-")) std::filesystem::remove(entry.path());
        std::vector<size_t> order(cards_.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), std::mt19937(20261217));
        std::ofstream key(folder / "key.tsv", std::ios::binary | std::ios::trunc);
        key << "number\tkey\tword\n";
        constexpr size_t kPerPage = 30;
        for (size_t first = 0; first < order.size(); first += kPerPage) {
            ContactSheet page(1100);  // ten cards a row: a page is seen whole, at its size
            const size_t last = std::min(order.size(), first + kPerPage);
            for (size_t n = first; n < last; ++n) {
                const Card& card = cards_[order[n]];
                page.Add(std::to_string(n + 1), kSet1024, *card.Image);
                key << n + 1 << '\t' << card.Word->Key << '\t' << card.Word->Word << '\n';
            }
            const size_t number = first / kPerPage + 1;
            page.Write(folder / ("sheet-" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".png"),
                       kSet1024, "Co to jest? (" + std::to_string(first + 1) + "-" + std::to_string(last) + ")",
                       text);
        }
        if (!key.flush()) throw std::runtime_error("cannot write " + (folder / "key.tsv").string());
    }

private:
    struct Card {
        const WordSource* Word;
        std::unique_ptr<plat::Bitmap> Image;
    };
    std::vector<Card> cards_;
};

}  // namespace

void MakeWordPictures(Studio& studio) {
    NamingTest naming;
    ContactSheet cards;
    for (const WordSource& word : WordTable()) {
        const std::string subject = SubjectOf(studio, word);
        Picture large(400, 300);
        DrawWord(subject, large, 18);
        studio.Out.File(std::string("Data/exio400j/") + word.Key + ".xji", EncodeXji(*large.Flatten(plat::kWhite), 92));
        Picture small(150, 200);
        DrawWord(subject, small, 6);
        studio.Out.File(std::string("Data/exio200b/") + word.Key + ".xbi", EncodeBmp24(*small.Flatten(plat::kWhite)));
        for (const CardSize& size : kCards) cards.Add(CardLabel(word), size.Set, *AsCard(small, size.Width, size.Height));
        naming.Add(word, AsCard(small, kCards[1].Width, kCards[1].Height));
    }
    naming.Write(studio.Out.Root() / "naming-test", studio.Text);
    for (const CardSize& size : kCards) {
        cards.Write(studio.Out.Root() / size.Sheet, size.Set,
                    "Mowiaki: every word picture at card size (" + std::to_string(size.Width) + "x" +
                        std::to_string(size.Height) + ")",
                    studio.Text);
    }
}

}  // namespace assets
