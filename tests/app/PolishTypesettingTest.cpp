// A one-letter word stays on the line of the word after it.
#include <gtest/gtest.h>

#include "app/PolishTypesetting.h"

namespace {

TEST(PolishTypesetting, OneLetterWordsAreBoundToTheNextWordAndNothingElseChanges) {
    const std::pair<const char*, const char*> cases[] = {
        {"szumiące i ciszące", "szumiące i\u00A0ciszące"},
        {"W domu i w szkole", "W\u00A0domu i\u00A0w\u00A0szkole"},  // at the start, and two in a row
        {"o kocie a u psa z nosem", "o\u00A0kocie a\u00A0u\u00A0psa z\u00A0nosem"},
        {"(i tak)", "(i\u00A0tak)"},
        {"kot i", "kot i"},            // nothing follows: nothing to bind
        {"ai bo ul. 5 x", "ai bo ul. 5 x"},  // longer words, a number, a last letter
        {"Ś i Ź", "Ś i\u00A0Ź"},
        {"", ""},
    };
    for (const auto& [text, set] : cases) EXPECT_EQ(KeepShortWordsWithNext(text), set) << text;
}

}  // namespace
