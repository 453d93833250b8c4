// The word list the therapist prints: UTF-8 names of phonemes and positions, and a word whose
// phoneme stands in two places on one line per place.
#include "report/WordList.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(WordList, OneTabSeparatedLinePerWordAndPosition) {
    const WordSource words[] = {
        {"lyzka", "łyżka", POS_SRODGLOS | GL_SZ, "ł,y,_ż,k,a,", "spoon"},
        {"ciuchcia", "ciuchcia", POS_NAGLOS | POS_SRODGLOS | GL_CC, "_ci,u,ch,_ci,a,", "locomotive"},
        {"labedz", "łabędź", POS_WYGLOS | GL_CC, "ł,a,b,ę,_dź,", "swan"},
        {"dzdzownica", "dżdżownica", POS_NAGLOS | POS_SRODGLOS | GL_DZZ, "_dż,_dż,o,w,n,i,c,a,", "worm"},
    };
    std::ostringstream out;
    // The therapist has recorded two of the words in her own voice.
    report::WriteWordList(out, words, [](const std::string& key) { return key == "ciuchcia" || key == "labedz"; });
    EXPECT_EQ(out.str(),
              "klucz\tsłowo\tgłoska\tpozycja\tlitery\tgłos\n"
              "lyzka\tłyżka\tSZ\tśródgłos\tł,y,_ż,k,a,\tsynteza\n"
              "ciuchcia\tciuchcia\tĆ\tnagłos\t_ci,u,ch,_ci,a,\twłasny\n"
              "ciuchcia\tciuchcia\tĆ\tśródgłos\t_ci,u,ch,_ci,a,\twłasny\n"
              "labedz\tłabędź\tĆ\twygłos\tł,a,b,ę,_dź,\twłasny\n"
              "dzdzownica\tdżdżownica\tDŻ\tnagłos\t_dż,_dż,o,w,n,i,c,a,\tsynteza\n"
              "dzdzownica\tdżdżownica\tDŻ\tśródgłos\t_dż,_dż,o,w,n,i,c,a,\tsynteza\n");
}

}  // namespace
