// The word table every part of the program and the data pack are built from: the original
// fifteen words unchanged, every word well-formed for the games, and every cell of phoneme and
// position that spoken Polish has filled.
#include "content/WordTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>
#include <string>

#include "content/CBitmapy.h"
#include "content/CSlowa.h"

namespace {

// Older statistics and recordings refer to these words by their place in the catalogue.
TEST(WordTable, TheFifteenOriginalWordsComeFirstAndUnchanged) {
    const struct {
        const char* key;
        int32_t flags;
        const char* letters;
    } originals[kOriginalWordCount] = {
        {"samochod", 0x1010, "_s,a,m,o,ch,ó,d,"}, {"sanki", 0x1010, "_s,a,n,k,i,"},
        {"sep", 0x1010, "_s,ę,p,"},               {"siatka", 0x1100, "_si,a,t,k,a,"},
        {"siekiera", 0x1100, "_si,e,k,i,e,r,a,"}, {"slon", 0x1010, "_s,ł,o,ń,"},
        {"sum", 0x1010, "_s,u,m,"},               {"szachy", 0x1001, "_sz,a,ch,y,"},
        {"szalik", 0x1001, "_sz,a,l,i,k,"},       {"szampan", 0x1001, "_sz,a,m,p,a,n,"},
        {"szelki", 0x1001, "_sz,e,l,k,i,"},       {"szuflada", 0x1001, "_sz,u,f,l,a,d,a,"},
        {"slimak", 0x1100, "_ś,l,i,m,a,k,"},      {"sruba", 0x1100, "_ś,r,u,b,a,"},
        {"swieca", 0x1100, "_ś,w,i,e,c,a,"},
    };
    const auto table = WordTable();
    ASSERT_GE(table.size(), static_cast<size_t>(kOriginalWordCount));
    for (int i = 0; i < kOriginalWordCount; ++i) {
        EXPECT_STREQ(table[i].Key, originals[i].key) << i;
        EXPECT_EQ(table[i].Flags, originals[i].flags) << i;
        EXPECT_STREQ(table[i].Letters, originals[i].letters) << i;
    }
}

TEST(WordTable, EveryWordIsWellFormedForTheGames) {
    std::set<std::string> glyphs;
    for (int i = 0; i < CBitmapy::kLiczbaGlosek; ++i) glyphs.insert(CBitmapy::GlyphName(i));
    std::set<std::string> keys, pictures;
    for (const WordSource& word : WordTable()) {
        SCOPED_TRACE(word.Key);
        const std::string key = word.Key;
        EXPECT_TRUE(keys.insert(key).second) << "the key is used twice";
        EXPECT_TRUE(pictures.insert(word.Picture).second) << "the picture is used twice";
        for (char c : key) EXPECT_TRUE(c >= 'a' && c <= 'z') << "a file key is plain lower-case letters";
        EXPECT_EQ(std::popcount(static_cast<unsigned>(word.Flags & GL_ALL)), 1);
        const int positions = std::popcount(static_cast<unsigned>(word.Flags & POS_ALL));
        EXPECT_TRUE(positions == 1 || positions == 2);
        EXPECT_EQ(word.Flags & ~(GL_ALL | POS_ALL), 0);
        const MyArray<std::string> letters = SplitLetters(word.Letters);
        ASSERT_GT(letters.Count(), 0);
        int red = 0;
        for (const std::string& letter : letters) {
            EXPECT_TRUE(glyphs.count(LetterToGlyph(letter))) << letter;
            red += letter.front() == '_';
        }
        EXPECT_GE(red, 1) << "the practised letter is shown in red";
        EXPECT_STRNE(word.Word, "");
    }
}

// Fifteen words in a cell let every game run on that one sound and position at every amount of
// tasks (the scribe game takes 15 at "dużo"). Where spoken Polish has fewer words a child of four
// to six knows and names from a picture, the cell holds those that passed the naming test
// (tools/assets/naming/results.tsv), and the table below says how many, so that no cell quietly
// loses a word. Voiced phonemes never end a spoken word.
TEST(WordTable, EveryCellHoldsTheWordsTheGamesNeed) {
    const int positions[] = {POS_NAGLOS, POS_SRODGLOS, POS_WYGLOS};
    const std::map<int, int> fewer = {
        {GL_Z | POS_NAGLOS, 14},   {GL_C | POS_NAGLOS, 6},     {GL_DZ | POS_NAGLOS, 5},
        {GL_DZ | POS_SRODGLOS, 3}, {GL_CZ | POS_NAGLOS, 9},    {GL_CZ | POS_WYGLOS, 8},
        {GL_DZZ | POS_NAGLOS, 3},  {GL_DZZ | POS_SRODGLOS, 1}, {GL_SS | POS_WYGLOS, 4},
        {GL_ZZZ | POS_NAGLOS, 5},  {GL_ZZZ | POS_SRODGLOS, 5}, {GL_CC | POS_NAGLOS, 6},
        {GL_CC | POS_SRODGLOS, 11}, {GL_CC | POS_WYGLOS, 9},   {GL_DZZZ | POS_NAGLOS, 8},
        {GL_DZZZ | POS_SRODGLOS, 4},
    };
    std::map<int, int> cells;
    for (const WordSource& word : WordTable())
        for (int position : positions)
            if (word.Flags & position) ++cells[(word.Flags & GL_ALL) | position];
    for (int phoneme = 1; phoneme <= GL_DZZZ; phoneme <<= 1) {
        for (int position : positions) {
            const int cell = phoneme | position;
            SCOPED_TRACE(::testing::Message() << "phoneme " << phoneme << " position " << position);
            if ((phoneme & GL_VOICED) && position == POS_WYGLOS)
                EXPECT_EQ(cells[cell], 0);
            else
                EXPECT_GE(cells[cell], fewer.count(cell) ? fewer.at(cell) : 15);
        }
    }
}

}  // namespace
