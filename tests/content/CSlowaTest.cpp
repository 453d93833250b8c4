/*
 * Tests CSlowa, the catalogue of built-in words, and its helpers SplitLetters and LetterToGlyph.
 * Words flow two ways: filtering by sound and position masks followed by DrawWords, or BuildPool
 * followed by PickWords and PickWord, which pick without repeats until the pool runs dry. Used
 * marks and loaded pictures live on the catalogue entries themselves, so the tests also check
 * which calls clear them. Further tests cover picture and sound loading, the word-file check and
 * the global instance.
 */
#include "content/CSlowa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ContentFixtures.h"
#include "content/CBitmapy.h"
#include "gfx/Jpeg.h"
#include "play/CUstGry.h"
#include "platform/Bitmap.h"
#include "platform/Random.h"
#include "support/HeadlessApp.h"

namespace {

using contenttest::ProgramFolder;

// One case's sound and position masks, held as int so the table can list OR-ed constants. They are
// cast to uint16_t when copied into the settings.
struct Masks {
    int Gloski;
    int Pozycja;
};

// Copies the names out of a list in its own order, so a whole list can be compared with one
// EXPECT_EQ.
std::vector<std::string> FilteredNames(const CSlowa& slowa) {
    std::vector<std::string> names;
    for (int i = 0; i < slowa.FilteredCount(); ++i) names.push_back(slowa.Filtered(i).name);
    return names;
}

std::vector<std::string> DrawnNames(const CSlowa& slowa) {
    std::vector<std::string> names;
    for (int i = 0; i < slowa.DrawnCount(); ++i) names.push_back(slowa.Drawn(i).name);
    return names;
}

// A nonzero from skips earlier picks, so the picks of one call can be checked on their own.
std::vector<std::string> PickedNames(const CSlowa& slowa, int from = 0) {
    std::vector<std::string> names;
    for (int i = from; i < slowa.PickedCount(); ++i) names.push_back(slowa.Picked(i).name);
    return names;
}

// True when no name repeats: sorting puts duplicates side by side, where adjacent_find sees them.
bool AllDifferent(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) == names.end();
}

// The five GL_S words at the start of a word. Their catalogue order is also alphabetical, so the
// filtered list compares with this directly and a sorted draw does too.
const std::vector<std::string> kS = {"samochod", "sanki", "sep", "slon", "sum"};

// The catalogue reseeds from the application clock; a headless application makes that the
// virtual clock, which stands still unless a test moves it.
class CSlowaTest : public ::testing::Test {
protected:
    // Declared before slowa, so the headless application with its virtual clock and sound log
    // exists before the catalogue is built and is destroyed after it.
    testsupport::HeadlessApp app;
    CSlowa slowa{OriginalWords()};
};

TEST_F(CSlowaTest, BuiltInWordsCarryTheirFlagsLettersAndSounds) {
    const CSlowa::SPaczka& samochod = slowa.Entry(0);
    EXPECT_EQ(samochod.name, "samochod");
    EXPECT_EQ(samochod.flags, 0x1010);
    EXPECT_EQ(samochod.letters, "_s,a,m,o,ch,ó,d,");
    EXPECT_EQ(samochod.soundFile, "Data/Smd/samochod.pw");
    EXPECT_EQ(slowa.Entry(3).flags, 0x1100);
    EXPECT_EQ(slowa.Entry(7).flags, 0x1001);
    EXPECT_EQ(slowa.Entry(14).name, "swieca");
    EXPECT_EQ(slowa.Entry(14).letters, "_ś,w,i,e,c,a,");
    // Entry is bounds-checked: index 14 is the last built-in word and 15 throws.
    EXPECT_THROW(slowa.Entry(15), std::out_of_range);
}

TEST_F(CSlowaTest, EveryLetterOfEveryWordHasAGlyph) {
    std::set<std::string> glyphs;
    for (int i = 0; i < CBitmapy::kLiczbaGlosek; ++i) glyphs.insert(CBitmapy::GlyphName(i));
    for (int i = 0; i < kOriginalWordCount; ++i) {
        const MyArray<std::string> letters = SplitLetters(slowa.Entry(i).letters);
        ASSERT_GT(letters.Count(), 0);
        // The first letter of each word carries a leading '_'. LetterToGlyph turns that into a
        // glyph name ending in "_red".
        EXPECT_EQ(letters[0].front(), '_') << slowa.Entry(i).name;
        for (const std::string& letter : letters) {
            // Every letter must map to one of CBitmapy's 73 glyph names.
            EXPECT_TRUE(glyphs.count(LetterToGlyph(letter))) << slowa.Entry(i).name << " " << letter;
        }
    }
}

TEST_F(CSlowaTest, FilterKeepsCatalogueOrder) {
    const struct {
        Masks masks;
        std::vector<std::string> names;
    } cases[] = {
        {{GL_S, POS_NAGLOS}, kS},
        {{GL_S | GL_SZ, POS_NAGLOS}, {"samochod", "sanki", "sep", "slon", "sum", "szachy", "szalik",
                                      "szampan", "szelki", "szuflada"}},
        {{GL_SS, POS_NAGLOS | POS_WYGLOS}, {"siatka", "siekiera", "slimak", "sruba", "swieca"}},
        {{GL_S, POS_SRODGLOS}, {}},
        {{GL_S, POS_WYGLOS}, {}},
        {{GL_ZZZ, POS_NAGLOS}, {}},
        {{0, POS_NAGLOS}, {}},
    };
    for (const auto& c : cases) {
        // Each case gets fresh settings with only Gloski and Pozycja set, so no case's values
        // carry into the next.
        CUstGry settings(CUstGry::kVovore2, "Vovore2");
        settings.Gloski = static_cast<uint16_t>(c.masks.Gloski);
        settings.Pozycja = static_cast<uint16_t>(c.masks.Pozycja);
        slowa.FilterBySettings(settings);
        EXPECT_EQ(FilteredNames(slowa), c.names) << std::hex << c.masks.Gloski << " " << c.masks.Pozycja;
    }
    for (int i = 0; i < slowa.FilteredCount(); ++i) {
        EXPECT_FALSE(slowa.Filtered(i).picture);
        EXPECT_FALSE(slowa.Filtered(i).IsUsed());
    }
}

TEST_F(CSlowaTest, DrawingAllFiveGivesEachOnceMarked) {
    slowa.FilterByMasks(GL_S, POS_NAGLOS);
    // Drawing all five filtered words yields the five in some order, and each drawn word and each
    // filtered word is marked used.
    ASSERT_TRUE(slowa.DrawWords(5));
    std::vector<std::string> drawn = DrawnNames(slowa);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, kS);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(slowa.Drawn(i).IsUsed());
        EXPECT_TRUE(slowa.Filtered(i).IsUsed());
    }
    EXPECT_THROW(slowa.Drawn(5), std::out_of_range);
}

TEST_F(CSlowaTest, DrawingMoreThanFilteredDrawsNothing) {
    slowa.FilterByMasks(GL_S, POS_NAGLOS);
    ASSERT_TRUE(slowa.DrawWords(3));
    // Asking for more words than were filtered fails as a whole. The draw list is emptied and the
    // marks left by the earlier draw of three are cleared as well.
    EXPECT_FALSE(slowa.DrawWords(6));
    EXPECT_EQ(slowa.DrawnCount(), 0);
    for (int i = 0; i < slowa.FilteredCount(); ++i) EXPECT_FALSE(slowa.Filtered(i).IsUsed());

    // A draw of zero succeeds and draws nothing.
    EXPECT_TRUE(slowa.DrawWords(0));
    EXPECT_EQ(slowa.DrawnCount(), 0);
}

TEST_F(CSlowaTest, DrawsWithinOneSecondRepeatAndTheNextSecondDiffers) {
    slowa.FilterByMasks(GL_S | GL_SS | GL_SZ, POS_NAGLOS);
    // Fifteen words (five each of S, Ś and SZ) allow enough orderings of ten that a new seed is
    // expected to change the draw.
    ASSERT_TRUE(slowa.DrawWords(10));
    const std::vector<std::string> first = DrawnNames(slowa);

    // Other users of the generator in between do not matter: every draw reseeds.
    for (int i = 0; i < 17; ++i) plat::RuntimeRandom().Uniform(100);
    app.Clock().Advance(999);
    // DrawWords reseeds from the clock, and here 999 ms later is still the same second, so the
    // same ten come out in the same order.
    ASSERT_TRUE(slowa.DrawWords(10));
    EXPECT_EQ(DrawnNames(slowa), first);

    app.Clock().Advance(1);
    // One more millisecond reaches the next second, giving a new seed and a different draw.
    ASSERT_TRUE(slowa.DrawWords(10));
    EXPECT_NE(DrawnNames(slowa), first);
}

TEST_F(CSlowaTest, FilteringAgainDropsTheDrawnWordsAndTheirPictures) {
    // Makes a fresh temporary folder current while the pictures are loaded.
    ProgramFolder folder;
    slowa.FilterByMasks(GL_S, POS_NAGLOS);
    ASSERT_TRUE(slowa.DrawWords(2));
    // Pictures are made at the requested size, 62 x 84 here.
    ASSERT_TRUE(slowa.LoadDrawnPictures(62, 84));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(slowa.Drawn(i).picture);
        EXPECT_EQ(slowa.Drawn(i).picture->Width(), 62);
        EXPECT_EQ(slowa.Drawn(i).picture->Height(), 84);
    }
    // Filtering again empties the draw list. The SZ filter yields five words.
    slowa.FilterByMasks(GL_SZ, POS_NAGLOS);
    EXPECT_EQ(slowa.DrawnCount(), 0);
    EXPECT_EQ(slowa.FilteredCount(), 5);
}

TEST_F(CSlowaTest, PoolHoldsReferencesToTheEntries) {
    // The pool stores references into the catalogue rather than copies, so pool slot 9 and entry
    // 11 are the same object. CountInPool counts only pooled entries matching both masks.
    EXPECT_EQ(slowa.BuildPool(GL_S | GL_SZ, POS_NAGLOS), 10);
    EXPECT_EQ(&slowa.Pool(0), &slowa.Entry(0));
    EXPECT_EQ(&slowa.Pool(9), &slowa.Entry(11));
    EXPECT_EQ(slowa.CountInPool(GL_SZ, POS_NAGLOS), 5);
    EXPECT_EQ(slowa.CountInPool(GL_SS, POS_NAGLOS), 0);
    EXPECT_EQ(slowa.CountInPool(GL_S, POS_WYGLOS), 0);
    EXPECT_THROW(slowa.Pool(10), std::out_of_range);
}

TEST_F(CSlowaTest, PicksRestartWhenThePoolRunsOutWithinACall) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // Seeding the shared generator for each of twenty runs varies which word is left unmarked
        // after the first call.
        plat::RuntimeRandom().Seed(seed);
        slowa.BuildPool(GL_S, POS_NAGLOS);
        // ResetPicked only empties the picked list. The marks were cleared by the BuildPool just
        // before it.
        slowa.ResetPicked();
        slowa.PickWords(4, GL_S, POS_NAGLOS);
        ASSERT_EQ(slowa.PickedCount(), 4);
        EXPECT_TRUE(AllDifferent(PickedNames(slowa)));

        // One unmarked word left: the call takes it, runs out, clears the marks and starts afresh.
        slowa.PickWords(3, GL_S, POS_NAGLOS);
        ASSERT_EQ(slowa.PickedCount(), 7);
        // The three picks of the second call must differ from each other, so after the restart the
        // word just taken must not come straight back.
        EXPECT_TRUE(AllDifferent(PickedNames(slowa, 4))) << "seed " << seed;
    }
}

TEST_F(CSlowaTest, SevenPicksFromFiveAreFiveDifferentThenTwoDifferent) {
    slowa.BuildPool(GL_S, POS_NAGLOS);
    // Seven from five: the first five use up the pool in some order, then the marks are cleared
    // and two more come without repeating each other.
    slowa.PickWords(7, GL_S, POS_NAGLOS);
    ASSERT_EQ(slowa.PickedCount(), 7);
    std::vector<std::string> picked = PickedNames(slowa);
    const std::vector<std::string> lastTwo(picked.begin() + 5, picked.end());
    picked.resize(5);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, kS);
    EXPECT_TRUE(AllDifferent(lastTwo));
}

TEST_F(CSlowaTest, PicksOnlyFromThePoolAndTheGivenMasks) {
    slowa.BuildPool(GL_SS | GL_SZ, POS_NAGLOS);
    slowa.PickWords(3, GL_SZ, POS_NAGLOS);
    slowa.PickWords(2, GL_S, POS_NAGLOS);  // S is not pooled: no candidate, no change
    ASSERT_EQ(slowa.PickedCount(), 3);
    // Only the sound bits selected by GL_ALL are compared, so each pick must be an SZ word.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(slowa.Picked(i).flags & GL_ALL, GL_SZ);
}

TEST_F(CSlowaTest, PickWordAppendsOneOrNothing) {
    slowa.BuildPool(GL_S | GL_SZ, POS_NAGLOS);
    slowa.PickWords(4, GL_S, POS_NAGLOS);
    // PickWord returns the new entry's index in the picked list, which is 4 after four earlier
    // picks.
    EXPECT_EQ(slowa.PickWord(GL_SZ, POS_NAGLOS), 4);
    EXPECT_EQ(slowa.Picked(4).flags & GL_ALL, GL_SZ);
    // The one S word left unused is the one PickWord must take.
    const int index = slowa.PickWord(GL_S, POS_NAGLOS);
    EXPECT_EQ(index, 5);
    std::vector<std::string> s = PickedNames(slowa);
    s.erase(s.begin() + 4);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, kS);

    // With no pooled word matching the masks, PickWord returns -1 and appends nothing. The count
    // stays at six.
    EXPECT_EQ(slowa.PickWord(GL_SS, POS_NAGLOS), -1);
    EXPECT_EQ(slowa.PickWord(GL_S, POS_WYGLOS), -1);
    EXPECT_EQ(slowa.PickedCount(), 6);
}

TEST_F(CSlowaTest, PickWordStartsOverWhenAllAreUsed) {
    slowa.BuildPool(GL_S, POS_NAGLOS);
    slowa.PickWords(5, GL_S, POS_NAGLOS);
    // With all five marked, PickWord clears the marks and picks again, leaving exactly one entry
    // marked.
    EXPECT_EQ(slowa.PickWord(GL_S, POS_NAGLOS), 5);
    int used = 0;
    for (int i = 0; i < slowa.PoolCount(); ++i) used += slowa.Pool(i).IsUsed();
    EXPECT_EQ(used, 1);
}

TEST_F(CSlowaTest, ResetPickedKeepsTheMarksAndBuildPoolClearsThem) {
    slowa.BuildPool(GL_S, POS_NAGLOS);
    slowa.PickWords(3, GL_S, POS_NAGLOS);
    const std::vector<std::string> first = PickedNames(slowa);
    // Emptying the list keeps the three words marked, so the next two picks must come from the
    // other two.
    slowa.ResetPicked();
    EXPECT_EQ(slowa.PickedCount(), 0);
    slowa.PickWords(2, GL_S, POS_NAGLOS);
    for (const std::string& name : PickedNames(slowa)) {
        EXPECT_EQ(std::count(first.begin(), first.end(), name), 0) << name;
    }
    // BuildPool, by contrast, clears every pooled word's mark.
    slowa.BuildPool(GL_S, POS_NAGLOS);
    for (int i = 0; i < slowa.PoolCount(); ++i) EXPECT_FALSE(slowa.Pool(i).IsUsed());
}

TEST_F(CSlowaTest, PickedPicturesLoadOnceUntilReleaseAll) {
    ProgramFolder folder;
    slowa.BuildPool(GL_S, POS_NAGLOS);
    slowa.PickWords(2, GL_S, POS_NAGLOS);
    // Words that already have a picture keep it, so the first picture object and its width of 62
    // survive the later call at 100 x 100. Meanwhile the newly picked word at index 3 gets a width
    // of 100.
    ASSERT_TRUE(slowa.LoadPickedPictures(62, 84));
    const CJpegImage* first = slowa.Picked(0).picture.get();
    ASSERT_TRUE(first);

    slowa.PickWords(2, GL_S, POS_NAGLOS);
    ASSERT_TRUE(slowa.LoadPickedPictures(100, 100));
    EXPECT_EQ(slowa.Picked(0).picture.get(), first);
    EXPECT_EQ(slowa.Picked(0).picture->Width(), 62);
    EXPECT_EQ(slowa.Picked(3).picture->Width(), 100);

    // ReleaseAll empties the picked list and clears the picture and the used mark of every
    // catalogue entry.
    slowa.ReleaseAll();
    EXPECT_EQ(slowa.PickedCount(), 0);
    for (int i = 0; i < kOriginalWordCount; ++i) {
        EXPECT_FALSE(slowa.Entry(i).picture);
        EXPECT_FALSE(slowa.Entry(i).IsUsed());
    }
}

TEST_F(CSlowaTest, SmallPictureIsLoadedOnce) {
    ProgramFolder folder;
    CSlowa::SPaczka& word = slowa.Entry(2);
    // The small picture is also made only once: a later call with another size keeps the 40 x 30
    // one.
    slowa.LoadSmallPicture(word, 40, 30);
    const plat::Bitmap* first = word.smallPicture.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 40);
    slowa.LoadSmallPicture(word, 80, 60);
    EXPECT_EQ(word.smallPicture.get(), first);
}

TEST_F(CSlowaTest, WordSounds) {
    ProgramFolder folder;
    // Only sanki gets a sound file, 700 ms long; sep has none.
    contenttest::WriteWave(folder.Path() / "Data/Smd/sanki.pw", 700);
    const CSlowa::SPaczka& sanki = slowa.Entry(1);
    const CSlowa::SPaczka& sep = slowa.Entry(2);

    const int64_t start = app.Clock().NowMs();
    // PlayWord waits for the sound, so the virtual clock moves on by its 700 ms.
    slowa.PlayWord(sanki);
    EXPECT_EQ(app.Clock().NowMs(), start + 700);
    slowa.PlayWordIfPresent(sep, true);   // missing: not even tried
    slowa.PlayWordAsync(sanki);
    slowa.PlayWordIfPresent(sanki, false);
    slowa.PlayWord(sep);                  // tried, plays nothing

    // The skipped call for the missing sep file adds no record. The four records are the blocking
    // sanki play, the asynchronous one, the present-file one, and the direct sep attempt marked
    // not played.
    const auto& log = app.Sounds();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].Path, "Data/Smd/sanki.pw");
    EXPECT_TRUE(log[0].Wait);
    EXPECT_FALSE(log[1].Wait);
    EXPECT_TRUE(log[2].Played);
    EXPECT_EQ(log[3].Path, "Data/Smd/sep.pw");
    EXPECT_FALSE(log[3].Played);
}

TEST(CSlowaFiles, CheckWordFilesLooksInTheProgramFolder) {
    testsupport::TempDir program;
    ProgramFolder elsewhere;  // the current folder holds nothing
    CSlowa slowa{OriginalWords()};
    auto write = [&](const std::string& relative) {
        std::filesystem::create_directories((program / relative).parent_path());
        std::ofstream(program / relative) << "x";
    };
    for (int i = 0; i < kOriginalWordCount; ++i) {
        const std::string name = slowa.Entry(i).name;
        if (name != "sum") write("Data/exio400j/" + name + ".xji");
        if (name != "sum" && name != "samochod") write("Data/exio200b/" + name + ".xbi");
    }

    EXPECT_FALSE(slowa.CheckWordFiles(program.Path()));
    std::vector<std::string> missing{"kept"};
    EXPECT_FALSE(slowa.CheckWordFiles(program.Path(), &missing));
    EXPECT_EQ(missing, (std::vector<std::string>{"kept", "Data/exio200b/samochod.xbi",
                                                  "Data/exio400j/sum.xji", "Data/exio200b/sum.xbi"}));

    write("Data/exio400j/sum.xji");
    write("Data/exio200b/sum.xbi");
    write("Data/exio200b/samochod.xbi");
    missing.clear();
    EXPECT_TRUE(slowa.CheckWordFiles(program.Path(), &missing));
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(slowa.CheckWordFiles(program.Path()));
    // The empty current folder fails the check once its path is passed in.
    EXPECT_FALSE(slowa.CheckWordFiles(elsewhere.Path()));
}

TEST(CSlowaInstance, CreatedAndDestroyedByStartUp) {
    DestroySlowa();
    EXPECT_FALSE(HasSlowa());
    // Without an instance, Slowa() throws logic_error; CreateSlowa builds one from the built-in
    // words.
    EXPECT_THROW(Slowa(), std::logic_error);
    CreateSlowa();
    EXPECT_EQ(Slowa().Entry(0).name, "samochod");
    DestroySlowa();
    EXPECT_FALSE(HasSlowa());
}

// Each letter must end with a comma: empty items are dropped and text after the last comma is
// ignored.
TEST(SplitLetters, Cases) {
    const struct {
        std::string text;
        std::vector<std::string> letters;
    } cases[] = {
        {"_sz,a,ch,y,", {"_sz", "a", "ch", "y"}},
        {"_s,a,m,o,ch,ó,d,", {"_s", "a", "m", "o", "ch", "ó", "d"}},
        {"a,,b,", {"a", "b"}},
        {",a,", {"a"}},
        {"a,b", {"a"}},  // text after the last comma is not a letter
        {"abc", {}},
        {"", {}},
        {",,,", {}},
    };
    for (const auto& c : cases) {
        const MyArray<std::string> letters = SplitLetters(c.text);
        EXPECT_EQ(std::vector<std::string>(letters.begin(), letters.end()), c.letters) << c.text;
        // The returned array is sized exactly to its letter count.
        EXPECT_EQ(letters.Capacity(), letters.Count());
    }
}

TEST(SplitLetters, KeepsAtMost255CharactersAfterEachLetter) {
    std::string text = "x,";
    for (int i = 0; i < 127; ++i) text += "ś,";  // 254 characters after the first comma
    text += "ż,ą,";                                // ż ends at 255; its comma is cut off
    // Scanning stops 255 characters after the first comma, so ż loses its closing comma and
    // neither ż nor ą is kept. That leaves x followed by 127 ś.
    const MyArray<std::string> letters = SplitLetters(text);
    ASSERT_EQ(letters.Count(), 128);
    EXPECT_EQ(letters[127], "ś");
}

TEST(LetterToGlyph, Cases) {
    // Polish letters map to ASCII glyph names, and a leading '_' becomes a "_red" suffix. Anything
    // not in the mapping, such as a capital, a doubled letter or the empty string, comes back
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"_ś", "ss_red"}, {"dź", "dzzz"}, {"ż", "zz"},   {"ch", "ch"},   {"_s", "s_red"},
        {"ą", "aa"},      {"ę", "ee"},    {"ć", "cc"},   {"ń", "nn"},    {"ź", "zzz"},
        {"ó", "oo"},      {"ł", "ll"},    {"dż", "dzz"}, {"_dż", "dzz_red"}, {"si", "si"},
        {"", ""},         {"Ś", "Ś"},     {"śś", "śś"},
    };
    for (const auto& [letter, glyph] : cases) EXPECT_EQ(LetterToGlyph(letter), glyph) << letter;
}

}  // namespace
