// The Polish words and numbers of the page: plural forms, durations, shares, grouped counts.
#include "report/ReportText.h"

#include <gtest/gtest.h>

#include "content/Maski.h"

namespace {

TEST(ReportText, NounsTakeTheFormTheirNumberAsks) {
    const struct {
        int64_t n;
        const char* text;
    } cases[] = {{1, "1 zapis"},    {2, "2 zapisy"},   {4, "4 zapisy"},    {5, "5 zapisów"},
                 {12, "12 zapisów"}, {14, "14 zapisów"}, {22, "22 zapisy"}, {112, "112 zapisów"},
                 {0, "0 zapisów"},  {21, "21 zapisów"}, {10004, "10\u00A0004 zapisy"}};
    // Only 1 takes the singular. Endings 2 to 4 take zapisy, except 12 to 14, and everything else,
    // 0, 21 and 112 included, takes zapisów. 10004 ends in 4 and is grouped with a no-break space.
    for (const auto& c : cases) EXPECT_EQ(report::CountedNoun(c.n, "zapis", "zapisy", "zapisów"), c.text);
}

TEST(ReportText, DurationsSharesAndCounts) {
    EXPECT_EQ(report::Duration(0), "0 s");
    EXPECT_EQ(report::Duration(59), "59 s");
    EXPECT_EQ(report::Duration(125), "2 min 5 s");
    // From an hour up the seconds are dropped: 3 h 4 min 59 s shows as 3 godz. 4 min. Numbers up
    // to 9999 stay ungrouped.
    EXPECT_EQ(report::Duration(3600 * 3 + 4 * 60 + 59), "3 godz. 4 min");
    EXPECT_EQ(report::Percent(2, 3), "67%");
    EXPECT_EQ(report::Percent(1, 8), "13%");  // 12.5 rounds up
    EXPECT_EQ(report::Percent(0, 0), "–");
    EXPECT_EQ(report::OneDecimal(1.25), "1,3");
    EXPECT_EQ(report::OneDecimal(0), "0,0");
    EXPECT_EQ(report::Number(9999), "9999");
    EXPECT_EQ(report::Number(1234567), "1\u00A0234\u00A0567");
    EXPECT_EQ(report::PhonemeList(0x0F01), "SZ, Ś, Ź, Ć, DŹ");
    EXPECT_EQ(report::PositionList(0x7000), "nagłos, śródgłos, wygłos");
    EXPECT_EQ(report::PositionList(0), "");
    EXPECT_EQ(PhonemeLetters(GL_DZZ), "DŻ");
}


TEST(ReportText, AmountsAreTheMenusWordsAndAStrangeValueStaysANumber) {
    // Levels 1 to 3 take words, while 0, 7 and -1 are printed as they are.
    const std::pair<int16_t, const char*> cases[] = {{1, "mało"}, {2, "średnio"}, {3, "dużo"}, {0, "0"}, {7, "7"}, {-1, "-1"}};
    for (const auto& [poziom, shown] : cases) EXPECT_EQ(report::AmountName(poziom), shown) << poziom;
}

}  // namespace
