#include "Sounds.h"

#include <future>
#include <vector>

#include "Speech.h"

namespace assets {

namespace {

struct Line {
    const char* Path;
    const char* Text;
    int Speed;
};

// Words slower than praise, so that s, ś and sz are heard clearly.
constexpr int kWordSpeed = 130;
constexpr int kPhraseSpeed = 140;

const Line kLines[] = {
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
    {"Data/Smd/samochod.pw", "samochód", kWordSpeed},
    {"Data/Smd/sanki.pw", "sanki", kWordSpeed},
    {"Data/Smd/sep.pw", "sęp", kWordSpeed},
    {"Data/Smd/siatka.pw", "siatka", kWordSpeed},
    {"Data/Smd/siekiera.pw", "siekiera", kWordSpeed},
    {"Data/Smd/slon.pw", "słoń", kWordSpeed},
    {"Data/Smd/sum.pw", "sum", kWordSpeed},
    {"Data/Smd/szachy.pw", "szachy", kWordSpeed},
    {"Data/Smd/szalik.pw", "szalik", kWordSpeed},
    {"Data/Smd/szampan.pw", "szampan", kWordSpeed},
    {"Data/Smd/szelki.pw", "szelki", kWordSpeed},
    {"Data/Smd/szuflada.pw", "szuflada", kWordSpeed},
    {"Data/Smd/slimak.pw", "ślimak", kWordSpeed},
    {"Data/Smd/sruba.pw", "śruba", kWordSpeed},
    {"Data/Smd/swieca.pw", "świeca", kWordSpeed},
};

}  // namespace

std::vector<std::pair<std::string, PcmSound>> SpeakAll(const std::filesystem::path& espeak) {
    const auto speak = [&espeak](const Line& line) {
        return Speak(espeak, line.Text, VoiceSettings{"pl+f3", line.Speed});
    };
    std::vector<std::pair<std::string, PcmSound>> voices;
    const size_t count = sizeof kLines / sizeof kLines[0];
    for (size_t i = 0; i < count; i += 2) {
        auto second = i + 1 < count ? std::async(std::launch::async, speak, kLines[i + 1]) : std::future<PcmSound>();
        voices.emplace_back(kLines[i].Path, speak(kLines[i]));
        if (second.valid()) voices.emplace_back(kLines[i + 1].Path, second.get());
    }
    return voices;
}

}  // namespace assets
