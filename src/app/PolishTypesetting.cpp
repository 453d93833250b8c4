/*
 * Copies the text byte by byte. After each single ASCII letter that starts a word, it writes the
 * two-byte UTF-8 no-break space in place of the following space.
 */
#include "app/PolishTypesetting.h"

#include <cctype>

namespace {

constexpr const char* kNoBreakSpace = "\u00A0";

bool StartsWord(const std::string& text, size_t at) {
    return at == 0 || text[at - 1] == ' ' || text[at - 1] == '(' || text[at - 1] == '\n';
}

}  // namespace

std::string KeepShortWordsWithNext(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size() + 8);
    for (size_t i = 0; i < utf8.size(); ++i) {
        const bool oneLetter = std::isalpha(static_cast<unsigned char>(utf8[i])) && StartsWord(utf8, i) &&
                               i + 1 < utf8.size() && utf8[i + 1] == ' ';
        out += utf8[i];
        if (oneLetter) {
            out += kNoBreakSpace;
            ++i;  // the space it replaces
        }
    }
    return out;
}
