/*
 * Builds the list by walking every row of four sounds, then each sound, then each of the three
 * positions, and takes the words whose flags hold both bits, in catalogue order. A group heading
 * goes in just before a group's first word. A row heading is removed again when no word followed
 * it.
 */
#include "recording/VoiceWordList.h"

#include "content/SoundNames.h"

namespace {

// The three rows of sounds as the menu offers them.
constexpr uint16_t kRows[3][4] = {
    {GL_S, GL_Z, GL_C, GL_DZ},
    {GL_SZ, GL_ZZ, GL_CZ, GL_DZZ},
    {GL_SS, GL_ZZZ, GL_CC, GL_DZZZ},
};
constexpr uint16_t kPositions[3] = {POS_NAGLOS, POS_SRODGLOS, POS_WYGLOS};

}  // namespace

std::vector<VoiceListLine> BuildVoiceWordList(std::span<const WordSource> words) {
    std::vector<VoiceListLine> lines;
    for (const auto& row : kRows) {
        const size_t rowHeading = lines.size();
        lines.push_back({VoiceListLine::RowHeading, PhonemeLetters(row[0]) + " " + PhonemeLetters(row[1]) + " " +
                                                 PhonemeLetters(row[2]) + " " + PhonemeLetters(row[3]),
                         nullptr});
        for (uint16_t phoneme : row) {
            for (uint16_t position : kPositions) {
                const size_t heading = lines.size();
                for (const WordSource& word : words) {
                    if ((word.Flags & phoneme) == 0 || (word.Flags & position) == 0) continue;
                    if (lines.size() == heading)
                        lines.push_back({VoiceListLine::GroupHeading, PhonemeLetters(phoneme) + " – " + PositionName(position), nullptr});
                    lines.push_back({VoiceListLine::WordLine, word.Word, &word});
                }
            }
        }
        // Only the row heading was pushed, for example size 7 before the row and 8 after it, so it
        // is popped.
        if (lines.size() == rowHeading + 1) lines.pop_back();  // a row without words
    }
    return lines;
}
