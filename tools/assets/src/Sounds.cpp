#include "Sounds.h"

#include <future>
#include <string_view>
#include <vector>

#include "Speech.h"
#include "content/WordTable.h"

namespace assets {

namespace {

struct Line {
    std::string Path;
    std::string Text;
    int Speed;
};

// Words slower than praise, so that s, ś and sz are heard clearly.
constexpr int kWordSpeed = 130;
constexpr int kPhraseSpeed = 140;

// The praise and error voices; every word of the word table follows them.
const Line kPhrases[] = {
    {"Data/Intf/Smd/g00.pw", "Brawo!", kPhraseSpeed},
    {"Data/Intf/Smd/g01.pw", "Świetnie!", kPhraseSpeed},
    {"Data/Intf/Smd/g02.pw", "Doskonale!", kPhraseSpeed},
    {"Data/Intf/Smd/g03.pw", "Super!", kPhraseSpeed},
    {"Data/Intf/Smd/g04.pw", "Bardzo dobrze!", kPhraseSpeed},
    {"Data/Intf/Smd/b00.pw", "Spróbuj jeszcze raz.", kPhraseSpeed},
    {"Data/Intf/Smd/b01.pw", "Jeszcze raz.", kPhraseSpeed},
    {"Data/Intf/Smd/b02.pw", "Prawie!", kPhraseSpeed},
    {"Data/Intf/Smd/b03.pw", "Oj, nie tym razem.", kPhraseSpeed},
    {"Data/Intf/Smd/b04.pw", "Pomyśl jeszcze.", kPhraseSpeed},
};

// The synthesiser's own dictionary reads a few words against Polish: it says guzik with a hard z.
// Spelled as heard, they come out right.
std::string SpokenForm(const WordSource& word) {
    if (std::string_view(word.Key) == "guzik") return "guźik";
    return word.Word;
}

}  // namespace

std::vector<std::pair<std::string, PcmSound>> SpeakAll(const std::filesystem::path& espeak) {
    const auto speak = [&espeak](const Line& line) {
        return Speak(espeak, line.Text, VoiceSettings{"pl+f3", line.Speed});
    };
    std::vector<Line> lines(std::begin(kPhrases), std::end(kPhrases));
    for (const WordSource& word : WordTable())
        lines.push_back(Line{std::string("Data/Smd/") + word.Key + ".pw", SpokenForm(word), kWordSpeed});
    std::vector<std::pair<std::string, PcmSound>> voices;
    const size_t count = lines.size();
    for (size_t i = 0; i < count; i += 2) {
        auto second = i + 1 < count ? std::async(std::launch::async, speak, lines[i + 1]) : std::future<PcmSound>();
        voices.emplace_back(lines[i].Path, speak(lines[i]));
        if (second.valid()) voices.emplace_back(lines[i + 1].Path, second.get());
    }
    return voices;
}

}  // namespace assets
