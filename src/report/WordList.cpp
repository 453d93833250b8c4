/*
 * Writes the catalogue as a tab-separated table under a header line, one line per position bit set
 * in each word's flags.
 */
#include "report/WordList.h"

#include "report/ReportText.h"

namespace report {

void WriteWordList(std::ostream& out, std::span<const WordSource> words, const OwnVoiceQuery& ownVoice) {
    out << "klucz\tsłowo\tgłoska\tpozycja\tlitery\tgłos\n";
    for (const WordSource& word : words) {
        const std::string phoneme = PhonemeLetters(static_cast<uint16_t>(word.Flags & GL_ALL));
        const char* voice = ownVoice && ownVoice(word.Key) ? "własny" : "synteza";
        // A word with two position flags gives two lines with one key; a word with none gives no
        // line.
        for (uint16_t position : {POS_NAGLOS, POS_SRODGLOS, POS_WYGLOS}) {
            if ((word.Flags & position) == 0) continue;
            out << word.Key << '\t' << word.Word << '\t' << phoneme << '\t' << PositionName(position) << '\t'
                << word.Letters << '\t' << voice << '\n';
        }
    }
}

}  // namespace report
