// The list of the "Mój głos" form: rows of sounds, then phoneme and position groups in the menu's
// order, a word practised in two places under both, and no heading without words under it.
#include <gtest/gtest.h>

#include "recording/VoiceWordList.h"

namespace {

TEST(VoiceWordList, GroupsByRowPhonemeAndPosition) {
    const WordSource words[] = {
        {"szafa", "szafa", GL_SZ | POS_NAGLOS, "_sz,a,f,a,", "wardrobe"},
        {"ciuchcia", "ciuchcia", GL_CC | POS_NAGLOS | POS_SRODGLOS, "_ci,u,ch,_ci,a,", "locomotive"},
        {"sowa", "sowa", GL_S | POS_NAGLOS, "_s,o,w,a,", "owl"},
        {"kosz", "kosz", GL_SZ | POS_WYGLOS, "k,o,_sz,", "basket"},
    };
    std::vector<std::string> shown;
    for (const VoiceListLine& line : BuildVoiceWordList(words))
        shown.push_back((line.Type == VoiceListLine::WordLine ? "  " : "") + line.Text);
    EXPECT_EQ(shown, (std::vector<std::string>{"S Z C DZ", "S – nagłos", "  sowa",
                                               "SZ Ż CZ DŻ", "SZ – nagłos", "  szafa", "SZ – wygłos", "  kosz",
                                               "Ś Ź Ć DŹ", "Ć – nagłos", "  ciuchcia", "Ć – śródgłos", "  ciuchcia"}));
}

}  // namespace
