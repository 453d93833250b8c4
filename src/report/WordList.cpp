#include "report/WordList.h"

#include "report/ReportText.h"

namespace report {

void WriteWordList(std::ostream& out, std::span<const WordSource> words) {
    out << "klucz\tsłowo\tgłoska\tpozycja\tlitery\n";
    for (const WordSource& word : words) {
        const std::string phoneme = PhonemeLetters(static_cast<uint16_t>(word.Flags & GL_ALL));
        for (uint16_t position : {POS_NAGLOS, POS_SRODGLOS, POS_WYGLOS}) {
            if ((word.Flags & position) == 0) continue;
            out << word.Key << '\t' << word.Word << '\t' << phoneme << '\t' << PositionName(position) << '\t'
                << word.Letters << '\n';
        }
    }
}

}  // namespace report
