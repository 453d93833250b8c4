#include "report/WorksheetChoice.h"

#include "play/SettingsRules.h"
#include "platform/TextCodec.h"
#include "report/ReportText.h"

namespace report {

namespace {

// Lower-case Polish letters and their capitals: the names are compared in capitals, so that
// "ś", "Ś", "sz" and "SZ" all name a sound.
char32_t Capital(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    switch (c) {
        case U'ą': return U'Ą';
        case U'ć': return U'Ć';
        case U'ę': return U'Ę';
        case U'ł': return U'Ł';
        case U'ń': return U'Ń';
        case U'ó': return U'Ó';
        case U'ś': return U'Ś';
        case U'ź': return U'Ź';
        case U'ż': return U'Ż';
        default: return c;
    }
}

std::string Capitals(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) plat::AppendUtf8(out, Capital(plat::DecodeUtf8(text, pos)));
    return out;
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<uint16_t> MenuOrderPhonemes() {
    std::vector<uint16_t> bits;
    for (const auto& row : kMenuRows) bits.insert(bits.end(), row.begin(), row.end());
    return bits;
}

template <class Bits>
std::string NameList(const Bits& bits, std::string (*name)(uint16_t)) {
    std::string out;
    for (uint16_t bit : bits) out += (out.empty() ? "" : ", ") + name(bit);
    return out;
}

// How the names are typed where Polish letters are not at hand (a terminal), in capitals: the
// positions without their accents, the soft and the rz sounds as Polish spells them before a vowel.
struct Spelling {
    const char* Capitals;
    uint16_t Bit;
};
constexpr Spelling kPlainSounds[] = {{"SI", GL_SS}, {"ZI", GL_ZZZ}, {"CI", GL_CC},
                                     {"DZI", GL_DZZZ}, {"RZ", GL_ZZ}, {"DRZ", GL_DZZ}};
constexpr Spelling kPlainPositions[] = {{"NAGLOS", POS_NAGLOS}, {"SRODGLOS", POS_SRODGLOS}, {"WYGLOS", POS_WYGLOS}};

// Each comma-separated name must be one of the bits' names or plain spellings; what is named
// ends up in mask.
template <class Bits>
bool ParseNames(const std::string& list, const Bits& bits, std::string (*name)(uint16_t),
                std::span<const Spelling> plain, const char* kind, uint16_t& mask, std::string& error) {
    uint16_t found = 0;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = Trimmed(std::string_view(list).substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;  // "S," or "S,,Z": a stray comma names nothing
        uint16_t bit = 0;
        for (uint16_t candidate : bits)
            if (Capitals(item) == Capitals(name(candidate))) bit = candidate;
        for (const Spelling& spelling : plain)
            if (Capitals(item) == spelling.Capitals) bit = spelling.Bit;
        if (bit == 0) {
            error = std::string("nieznana ") + kind + " \"" + item + "\"; do wyboru: " + NameList(bits, name);
            return false;
        }
        found |= bit;
    }
    if (found == 0) {
        error = std::string("pusta lista; do wyboru: ") + NameList(bits, name);
        return false;
    }
    mask = found;
    return true;
}

// "na początku", "w środku", "na końcu": the phrase without its noun, for joining several.
std::string PositionPlace(uint16_t bit) {
    switch (bit) {
        case POS_NAGLOS: return "na początku";
        case POS_SRODGLOS: return "w środku";
        case POS_WYGLOS: return "na końcu";
        default: return "";
    }
}

// "a", "a i b", "a, b i c".
std::string JoinedWithAnd(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += i + 1 == parts.size() ? " i " : ", ";
        out += parts[i];
    }
    return out;
}

}  // namespace

bool ParseSoundNames(const std::string& list, uint16_t& mask, std::string& error) {
    return ParseNames(list, MenuOrderPhonemes(), PhonemeLetters, kPlainSounds, "głoska", mask, error);
}

bool ParsePositionNames(const std::string& list, uint16_t& mask, std::string& error) {
    return ParseNames(list, kMenuPositions, PositionName, kPlainPositions, "pozycja", mask, error);
}

std::vector<WorksheetSection> WorksheetSections(uint16_t phonemes, uint16_t positions,
                                                std::span<const WordSource> words) {
    std::vector<WorksheetSection> sections;
    for (uint16_t phoneme : MenuOrderPhonemes()) {
        if (!(phonemes & phoneme)) continue;
        for (uint16_t position : kMenuPositions) {
            if (!(positions & position)) continue;
            WorksheetSection section{phoneme, position, {}};
            for (const WordSource& word : words)
                if ((word.Flags & phoneme) && (word.Flags & position)) section.Words.push_back(&word);
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

std::string PositionPhrase(uint16_t bit) { return PositionPlace(bit) + " wyrazu"; }

std::string ChoiceTitle(uint16_t phonemes, uint16_t positions) {
    std::vector<std::string> sounds, places;
    for (uint16_t phoneme : MenuOrderPhonemes())
        if (phonemes & phoneme) sounds.push_back(PhonemeLetters(phoneme));
    for (uint16_t position : kMenuPositions)
        if (positions & position) places.push_back(PositionPlace(position));
    return std::string(sounds.size() == 1 ? "Głoska " : "Głoski ") + JoinedWithAnd(sounds) + " " +
           JoinedWithAnd(places) + " wyrazu";
}

}  // namespace report
