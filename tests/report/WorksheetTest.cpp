// The printable worksheet: which words a choice puts on the page (against the word table), the
// practised letters in red, twelve cards to a sheet, the pictures carried inside the page, the
// sound and position names the command line takes, and what a choice without words shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>

#include "support/StatFixtures.h"
#include "gfx/Jpeg.h"
#include "report/WordPictureData.h"
#include "report/Worksheet.h"
#include "report/WorksheetChoice.h"
#include "report/WorksheetPage.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace reporttest {
namespace {

namespace fs = std::filesystem;

// The texts of every match of the pattern's first group, in order.
std::vector<std::string> AllOf(const std::string& html, const std::string& pattern) {
    // Only group 1 of each match is kept, so every pattern given here needs one capture group.
    // Lazy patterns keep each match to a single element.
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

// A word as a reader sees it: the red letters are spans inside it, not spaces.
std::string WithoutTags(const std::string& html) { return std::regex_replace(html, std::regex("<[^>]*>"), ""); }

// The words under the cards.
std::vector<std::string> CardWords(const std::string& html) {
    std::vector<std::string> words;
    // Tags are stripped, so "<span class=\"mark\">s</span>owa" is compared as "sowa".
    for (const std::string& caption : AllOf(html, "<figcaption>(.*?)</figcaption>")) words.push_back(WithoutTags(caption));
    return words;
}

std::vector<std::string> Headings(const std::string& html) { return AllOf(html, "<h1>(.*?)</h1>"); }

// The sections in their order: a section of more than twelve words repeats its heading on each
// of its sheets.
std::vector<std::string> Sections(const std::string& html) {
    std::vector<std::string> sections = Headings(html);
    // std::unique drops only neighbouring repeats. The repeated heading on the consecutive sheets
    // of one section collapses to one, while the same title in two separate places would stay
    // twice.
    sections.erase(std::unique(sections.begin(), sections.end()), sections.end());
    return sections;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search resumes one past each hit, so overlapping parts count: "aa" in "aaa" is 2.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::unique_ptr<plat::Bitmap> Picture(int width, int height, plat::Colour colour) {
    auto b = std::make_unique<plat::Bitmap>(width, height, plat::PixelFormat::Bgr24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b->SetPixel(x, y, colour);
    return b;
}

// A data folder with a large JPEG for "sowa", only a small BMP for "ser" and nothing for "sok".
class PictureFolder {
public:
    // ser.xji holds eight bytes that are no JPEG, so the lookup for "ser" must pass over it and
    // use ser.xbi. The encoded bytes of sowa are kept in jpeg for a byte-exact comparison.
    PictureFolder() {
        fs::create_directories(temp / "Data/exio400j");
        fs::create_directories(temp / "Data/exio200b");
        jpeg = EncodeJpeg(*Picture(40, 30, plat::Colour(0x2080F0)), 90);
        WriteBytes(temp / "Data/exio400j/sowa.xji", jpeg);
        testsupport::WriteBmp(*Picture(15, 20, plat::Colour(0x30C040)), temp / "Data/exio200b/ser.xbi");
        WriteBytes(temp / "Data/exio400j/ser.xji", {'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'});
    }
    const fs::path& Dir() const { return temp.Path(); }

    testsupport::TempDir temp;
    std::vector<uint8_t> jpeg;
};

// Each digit adds 6 bits, and a byte is emitted once 8 or more are held. Decoding stops at the
// first character outside the alphabet, '=' padding included. Example "TQ==": T=19, Q=16 gives
// 19·64+16 = 1232 with 12 bits held, and 1232>>4 = 77, which is 'M'.
std::vector<uint8_t> FromBase64(const std::string& text) {
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int held = 0;
    for (char c : text) {
        const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        // std::strchr finds the terminator when asked for '\0', which would count as digit 64,
        // hence the check on c.
        const char* at = c ? std::strchr(digits, c) : nullptr;
        if (!at) break;
        bits = (bits << 6) | static_cast<uint32_t>(at - digits);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out.push_back(static_cast<uint8_t>(bits >> held));
        }
    }
    return out;
}

// The expected words are worked out here from the word table itself, by sound in menu order, then
// position in the order nagłos, śródgłos, wygłos, then table order. Sheets per cell are the card
// count rounded up to whole sheets, so 13 words at 12 cards to a sheet give 2. Each sheet carries
// one heading and one copy of the advice.
TEST(WorksheetWords, EachChoiceShowsTheTablesWordsOfEverySoundAndPositionInTheMenusOrder) {
    const struct {
        const char* sounds;
        const char* positions;
        std::vector<std::string> headings;
    } cases[] = {
        {"SZ", "śródgłos", {"Głoska SZ w środku wyrazu"}},
        {"ś,s", "wygłos,nagłos",
         {"Głoska S na początku wyrazu", "Głoska S na końcu wyrazu", "Głoska Ś na początku wyrazu",
          "Głoska Ś na końcu wyrazu"}},
        {"Ć", "nagłos,śródgłos,wygłos",
         {"Głoska Ć na początku wyrazu", "Głoska Ć w środku wyrazu", "Głoska Ć na końcu wyrazu"}},
        {"dź,Ż", "śródgłos", {"Głoska Ż w środku wyrazu", "Głoska DŹ w środku wyrazu"}},
    };
    // The menu's sound order. The case "ś,s" with "wygłos,nagłos" expects S before Ś and nagłos
    // before wygłos, whatever order they are typed in.
    const uint16_t soundOrder[] = {GL_S, GL_Z, GL_C, GL_DZ, GL_SZ, GL_ZZ, GL_CZ, GL_DZZ, GL_SS, GL_ZZZ, GL_CC, GL_DZZZ};
    for (const auto& c : cases) {
        uint16_t phonemes = 0, positions = 0;
        std::string error;
        ASSERT_TRUE(report::ParseSoundNames(c.sounds, phonemes, error)) << error;
        ASSERT_TRUE(report::ParsePositionNames(c.positions, positions, error)) << error;
        std::vector<std::string> expected;
        size_t sheets = 0;
        for (uint16_t sound : soundOrder)
            for (uint16_t position : {POS_NAGLOS, POS_SRODGLOS, POS_WYGLOS}) {
                size_t words = 0;
                for (const WordSource& w : WordTable())
                    if ((phonemes & sound) && (positions & position) && (w.Flags & sound) && (w.Flags & position)) {
                        expected.push_back(w.Word);
                        ++words;
                    }
                sheets += (words + report::kCardsPerSheet - 1) / report::kCardsPerSheet;
            }
        // Without this guard an empty choice would pass the comparisons below with nothing on the
        // page.
        ASSERT_FALSE(expected.empty()) << c.sounds;
        const report::WorksheetContent choice{phonemes, positions, report::WorksheetSections(phonemes, positions)};
        // With the day and the pictures left default, only the words, headings and advice are
        // checked.
        const std::string html = report::WorksheetHtml(choice, {}, {});
        EXPECT_EQ(CardWords(html), expected) << c.sounds << " " << c.positions;
        EXPECT_EQ(Sections(html), c.headings) << c.sounds << " " << c.positions;
        EXPECT_EQ(Headings(html).size(), sheets) << c.sounds << " " << c.positions;
        EXPECT_EQ(Count(html, report::kWorksheetAdvice), sheets);
    }
}

TEST(WorksheetWords, EveryWordOfTheTableReadsAsWrittenWithItsPractisedLettersInRed) {
    for (const WordSource& w : WordTable()) {
        const std::string marked = report::MarkedWord(w.Letters);
        EXPECT_EQ(WithoutTags(marked), w.Word) << w.Key;
        std::string red;
        // The red letters are taken straight from the letters field: each comma-separated group
        // that starts with '_' is practised, and its text goes in without the underscore. For
        // "m,a,_s,ł,o," that is "s".
        for (std::string letters = w.Letters; !letters.empty();) {
            const size_t comma = letters.find(',');
            if (letters.front() == '_') red += letters.substr(1, comma - 1);
            // The last group may have no trailing comma; then find gives npos, substr takes the
            // rest and the whole remainder is erased.
            letters.erase(0, comma == std::string::npos ? letters.size() : comma + 1);
        }
        ASSERT_FALSE(red.empty()) << w.Key;
        std::string shownRed;
        for (const std::string& part : AllOf(marked, "<span class=\"mark\">(.*?)</span>")) shownRed += part;
        EXPECT_EQ(shownRed, red) << w.Key;
    }
    EXPECT_EQ(report::MarkedWord("m,a,_s,ł,o,"), "ma<span class=\"mark\">s</span>ło");
    EXPECT_EQ(report::MarkedWord("_ci,o,_ci,a,"), "<span class=\"mark\">ci</span>o<span class=\"mark\">ci</span>a");
    // Text inside a mark is HTML-escaped, so letters can never open a tag of their own.
    EXPECT_EQ(report::MarkedWord("_<b>,"), "<span class=\"mark\">&lt;b&gt;</span>");
}

TEST(WorksheetWords, TwelveCardsFillASheetAndTheThirteenthStartsTheNext) {
    // Thirteen cards for S nagłos; "sum" carries GL_SZ only, so the GL_S choice leaves it out and
    // the split is 12 + 1.
    std::vector<WordSource> words(13, WordSource{"sowa", "sowa", POS_NAGLOS | GL_S, "_s,o,w,a,", ""});
    words.push_back({"sum", "sum", POS_NAGLOS | GL_SZ, "_s,u,m,", ""});  // another sound: not on the sheet
    const report::WorksheetContent choice{GL_S, POS_NAGLOS, report::WorksheetSections(GL_S, POS_NAGLOS, words)};
    const std::string html = report::WorksheetHtml(choice, {}, {});
    const auto sheets = AllOf(html, "(<section class=\"sheet\">.*?</section>)");
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(Count(sheets[0], "class=\"card\""), 12u);
    EXPECT_EQ(Count(sheets[1], "class=\"card\""), 1u);
    EXPECT_NE(sheets[0].find("strona 1 z 2"), std::string::npos);
    EXPECT_NE(sheets[1].find("strona 2 z 2"), std::string::npos);
    // Printed: a card is never cut, a sheet is an A4 page of its own.
    EXPECT_NE(html.find("@page { size: A4;"), std::string::npos);
    EXPECT_NE(html.find(".card { break-inside: avoid;"), std::string::npos);
    EXPECT_NE(html.find(".sheet + .sheet { break-before: page;"), std::string::npos);
}

TEST(WorksheetWords, AChoiceWithoutWordsSaysSoOnThePageAndACardlessSectionIsNamed) {
    const report::LocalTime day{2026, 12, 17, 9, 0, 0, 0};
    // The table has no Z or DZ word at wygłos, so this page shows no cards, only the day, the
    // title and the explanation of why.
    const report::WorksheetContent voiced{GL_Z | GL_DZ, POS_WYGLOS, report::WorksheetSections(GL_Z | GL_DZ, POS_WYGLOS)};
    const std::string empty = PageText(report::WorksheetHtml(voiced, day, {}));
    EXPECT_NE(empty.find("Głoski Z i DZ na końcu wyrazu"), std::string::npos) << empty;
    EXPECT_NE(empty.find("17.12.2026"), std::string::npos);
    EXPECT_NE(empty.find("Program nie ma wyrazów z wybranymi głoskami"), std::string::npos);
    EXPECT_NE(empty.find("nie brzmią na końcu wyrazu: „wąż” i „nóż” kończą się na SZ"), std::string::npos);

    // S at wygłos has words and Z has none, so S gets the one section and Z is named in the line
    // about sections without cards.
    const report::WorksheetContent mixed{GL_S | GL_Z, POS_WYGLOS, report::WorksheetSections(GL_S | GL_Z, POS_WYGLOS)};
    const std::string page = report::WorksheetHtml(mixed, day, {});
    EXPECT_EQ(Sections(page), std::vector<std::string>{"Głoska S na końcu wyrazu"});
    EXPECT_NE(PageText(page).find("Bez kart, bo program nie ma takich wyrazów: Z na końcu wyrazu."), std::string::npos);
    EXPECT_NE(PageText(page).find("Karty pracy Mowiaki: Głoski S i Z na końcu wyrazu · 17.12.2026"), std::string::npos);
}

TEST(WorksheetNames, SoundsAndPositionsAreTakenByTheirNamesInEitherCase) {
    const struct {
        const char* list;
        uint16_t mask;
    } sounds[] = {
        {"S", GL_S},         {"sz", GL_SZ},  {"ż", GL_ZZ},     {"Ż", GL_ZZ},
        {"dŹ", GL_DZZZ},     {"Dż", GL_DZZ}, {"ć,Ś", GL_CC | GL_SS}, {" s , z ,", GL_S | GL_Z},
        {"C,CZ,DZ", GL_C | GL_CZ | GL_DZ},
        // As typed without Polish letters.
        {"si,ZI,Ci", GL_SS | GL_ZZZ | GL_CC}, {"dzi", GL_DZZZ}, {"rz", GL_ZZ}, {"DRZ,dz", GL_DZZ | GL_DZ},
    };
    // Each name is also accepted in plain Latin letters: "si", "zi", "ci", "dzi", "rz" and "drz"
    // map to the same bits as Ś, Ź, Ć, DŹ, Ż and DŻ.
    for (const auto& c : sounds) {
        uint16_t mask = 0;
        std::string error;
        EXPECT_TRUE(report::ParseSoundNames(c.list, mask, error)) << c.list << ": " << error;
        EXPECT_EQ(mask, c.mask) << c.list;
    }
    const struct {
        const char* list;
        uint16_t mask;
    } positions[] = {{"nagłos", POS_NAGLOS},   {"ŚRÓDGŁOS", POS_SRODGLOS}, {"Wygłos,nagłos", POS_WYGLOS | POS_NAGLOS},
                     {"srodglos", POS_SRODGLOS}, {"NAGLOS,wyglos", POS_NAGLOS | POS_WYGLOS}};
    for (const auto& c : positions) {
        uint16_t mask = 0;
        std::string error;
        EXPECT_TRUE(report::ParsePositionNames(c.list, mask, error)) << c.list << ": " << error;
        EXPECT_EQ(mask, c.mask) << c.list;
    }

    const struct {
        const char* list;
        bool sound;
        const char* says;
    } wrong[] = {
        {"SS", true, "nieznana głoska \"SS\"; do wyboru: S, Z, C, DZ, SZ, Ż, CZ, DŻ, Ś, Ź, Ć, DŹ"},
        {"ś,x", true, "nieznana głoska \"x\""},
        {"", true, "pusta lista"},
        {" , ", true, "pusta lista"},
        {"nagl", false, "nieznana pozycja \"nagl\"; do wyboru: nagłos, śródgłos, wygłos"},
        {"sj", true, "nieznana głoska \"sj\""},
    };
    for (const auto& c : wrong) {
        // The mask starts at 7 so the test can see that a failed parse leaves it as it was.
        // rfind(says, 0) == 0 checks only that the message begins with the expected text.
        uint16_t mask = 7;
        std::string error;
        EXPECT_FALSE(c.sound ? report::ParseSoundNames(c.list, mask, error) : report::ParsePositionNames(c.list, mask, error));
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_EQ(mask, 7) << "a wrong list changes nothing";
    }
}

TEST(WorksheetNames, TitlesNameTheSoundsAndPositionsInPolish) {
    EXPECT_EQ(report::ChoiceTitle(GL_SZ, POS_SRODGLOS), "Głoska SZ w środku wyrazu");
    EXPECT_EQ(report::ChoiceTitle(GL_SS, POS_NAGLOS), "Głoska Ś na początku wyrazu");
    // Sounds are named in menu order and not in the order the bits are given, with "i" before the
    // last name, as in "S, SZ i Ś".
    EXPECT_EQ(report::ChoiceTitle(GL_SS | GL_S | GL_SZ, POS_WYGLOS | POS_NAGLOS),
              "Głoski S, SZ i Ś na początku i na końcu wyrazu");
    EXPECT_EQ(report::ChoiceTitle(GL_DZZ | GL_ZZ, POS_ALL), "Głoski Ż i DŻ na początku, w środku i na końcu wyrazu");
}

TEST(WorksheetPictures, TheLargeJpegGoesInAsItIsTheSmallBmpAsAJpegAndNoPictureLeavesTheWord) {
    PictureFolder folder;
    // A usable large JPEG is embedded byte for byte as it is.
    EXPECT_EQ(report::WordPictureDataUri(folder.Dir(), "sowa"), "data:image/jpeg;base64," + report::Base64(folder.jpeg));
    // ser's large file is no JPEG: its small picture is converted instead, at its own size.
    const std::string ser = report::WordPictureDataUri(folder.Dir(), "ser");
    ASSERT_TRUE(ser.starts_with("data:image/jpeg;base64,"));
    // Twenty-three is the length of "data:image/jpeg;base64,".
    const std::vector<uint8_t> bytes = FromBase64(ser.substr(23));
    plat::Bitmap decoded;
    ASSERT_TRUE(DecodeJpeg(bytes.data(), bytes.size(), decoded));
    EXPECT_EQ(decoded.Width(), 15);
    EXPECT_EQ(decoded.Height(), 20);
    // No picture at all gives an empty string rather than a broken image.
    EXPECT_EQ(report::WordPictureDataUri(folder.Dir(), "sok"), "");

    EXPECT_EQ(report::Base64({}), "");
    EXPECT_EQ(report::Base64({'M'}), "TQ==");
    EXPECT_EQ(report::Base64({'M', 'a'}), "TWE=");
    // Three bytes give four digits, and a leftover byte gives two digits and "==". So "Ma" is
    // "TWE=", and "Man" plus 0xFF is "TWFu" then "/w==".
    EXPECT_EQ(report::Base64({'M', 'a', 'n', 0xFF}), "TWFu/w==");
}

// The whole page as written: only data: pictures, no address or path of any kind.
TEST(WorksheetPictures, TheWrittenPageRefersToNothingOutsideItself) {
    TimeZone utc("UTC");
    PictureFolder folder;
    const std::vector<WordSource> words = {{"sowa", "sowa", POS_NAGLOS | GL_S, "_s,o,w,a,", ""},
                                           {"ser", "ser", POS_NAGLOS | GL_S, "_s,e,r,", ""},
                                           {"sok", "sok", POS_NAGLOS | GL_S, "_s,o,k,", ""}};
    report::WorksheetRequest request;
    request.Phonemes = GL_S;
    request.Positions = POS_NAGLOS;
    request.Words = words;
    request.DataDir = folder.Dir();
    request.StatFile = folder.Dir() / "prgst3.stt";
    request.NowUnixMs = kNow;
    const fs::path page = folder.Dir() / "karty.html";
    const report::WorksheetOutcome outcome = report::WriteWorksheet(request, page);
    ASSERT_TRUE(outcome.Written) << outcome.Error;
    // Three cards but only two src attributes below, because "sok" has no picture in the folder.
    EXPECT_EQ(outcome.Cards, 3);
    EXPECT_EQ(outcome.Page, page);
    const std::string html = ReadText(page);
    EXPECT_EQ(CardWords(html), (std::vector<std::string>{"sowa", "ser", "sok"}));
    // The group takes each src value up to its first ':' or quote, so a value with no scheme would
    // show up here as something other than "data".
    EXPECT_EQ(AllOf(html, "src=\"([^:\"]*)").size(), 2u);
    for (const std::string& scheme : AllOf(html, "src=\"([^:\"]*)")) EXPECT_EQ(scheme, "data");
    for (const char* outside : {"http", "file:", "url(", "@import", "<script", "<link", "href"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    // Neither the data folder's path nor its subfolder names may leak into the page.
    EXPECT_EQ(html.find(folder.Dir().string()), std::string::npos);
    EXPECT_EQ(html.find("exio"), std::string::npos);
    EXPECT_NE(PageText(html).find("Głoska S na początku wyrazu Karty pracy Mowiaki · 01.06.2026"), std::string::npos);
    EXPECT_NE(html.find(report::kWorksheetAdvice), std::string::npos);
}

}  // namespace
}  // namespace reporttest
