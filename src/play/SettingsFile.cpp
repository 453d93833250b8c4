/*
 * Turns the settings records of every game in kGameNames into key=value lines named after each
 * record's Nazwa, and back again. Reading starts from ApplyDefaults and takes a value only if it
 * passes the checks the menu's buttons keep. An absent, unparsable or out-of-range value therefore
 * leaves the default. Only the Powiedz game also carries its two switches.
 */
#include "play/SettingsFile.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include "play/AtomicFile.h"
#include "play/CUstGry.h"
#include "play/SettingsRules.h"
#include "platform/KeyValueText.h"

namespace {

std::optional<int> Number(const std::map<std::string, std::string>& values, const std::string& key) {
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    int value = 0;
    const std::string& text = it->second;
    // The whole value must be a decimal int. "3x" stops before the end, while " 3" and a number
    // too big for int fail to parse; each gives nullopt.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Only what the menu itself could have set: a level of 1 to 3, at least one position, phonemes of
// one row (a phoneme of another row is moved to the same button of the row).
void ApplyOne(CUstGry& settings, const std::map<std::string, std::string>& values) {
    const std::string prefix = settings.Nazwa + ".";
    if (auto level = Number(values, prefix + "poziom"); level && *level >= CUstGry::kMalo && *level <= CUstGry::kDuzo)
        settings.Poziom = static_cast<int16_t>(*level);
    if (auto positions = Number(values, prefix + "pozycje"); positions && (*positions & POS_ALL) != 0 && (*positions & ~POS_ALL) == 0)
        settings.Pozycja = static_cast<uint16_t>(*positions);
    auto phonemes = Number(values, prefix + "gloski");
    // Phonemes must have at least one known bit and no unknown one; otherwise the record keeps its
    // phonemes and the row key is ignored too.
    if (!phonemes || (*phonemes & GL_ALL) == 0 || (*phonemes & ~GL_ALL) != 0) return;
    const CUstGry before = settings;
    settings.Gloski = static_cast<uint16_t>(*phonemes);
    const auto row = Number(values, prefix + "szereg");
    // A valid szereg moves the phonemes onto that row; otherwise the row is the first one holding
    // any of them. Example: S and SZ both set with no szereg gives row 0 from PhonemeRow, and
    // ChooseRow keeps only that row's bits, so SZ is dropped.
    ChooseRow(settings, row && *row >= 0 && *row < static_cast<int>(kMenuRows.size()) ? *row : PhonemeRow(settings));
    // If the move left no phoneme bit, the record goes back to the phonemes it held before this
    // key was read.
    if ((settings.Gloski & GL_ALL) == 0) settings.Gloski = before.Gloski;
}

void ApplySwitches(CUstGry& settings, const std::map<std::string, std::string>& values) {
    const std::string prefix = settings.Nazwa + ".";
    if (auto on = Number(values, prefix + "nagrywaj"); on && (*on == 0 || *on == 1)) settings.NagrywajProby = *on == 1;
    if (auto on = Number(values, prefix + "litery"); on && (*on == 0 || *on == 1)) settings.PokazLitery = *on == 1;
}

}  // namespace

std::string GameSettingsText() {
    std::ostringstream out;
    out << "# Mowiaki: ustawienia gier dziecka\n";
    for (const SGameName& game : kGameNames) {
        const CUstGry& s = UstGry(game.Id);
        // The szereg written is PhonemeRow of the record. On loading, ChooseRow onto that same row
        // keeps every column, so a saved record reads back with the same phonemes.
        out << s.Nazwa << ".poziom=" << s.Poziom << "\n"
            << s.Nazwa << ".pozycje=" << s.Pozycja << "\n"
            << s.Nazwa << ".gloski=" << s.Gloski << "\n"
            << s.Nazwa << ".szereg=" << PhonemeRow(s) << "\n";
        if (s.Id == CUstGry::kPowiedz) {
            out << s.Nazwa << ".nagrywaj=" << (s.NagrywajProby ? 1 : 0) << "\n"
                << s.Nazwa << ".litery=" << (s.PokazLitery ? 1 : 0) << "\n";
        }
    }
    return out.str();
}

void ApplyGameSettingsText(const std::string& text) {
    const std::map<std::string, std::string> values = plat::ParseKeyValueLines(text);
    // Defaults come first for every game, so a key absent from the text leaves that game's
    // starting value.
    ApplyDefaults();
    for (const SGameName& game : kGameNames) {
        ApplyOne(UstGry(game.Id), values);
        if (game.Id == CUstGry::kPowiedz) ApplySwitches(UstGry(game.Id), values);
    }
}

void LoadGameSettings(const std::filesystem::path& file) {
    std::string text;
    ReadSmallFile(file, text);
    ApplyGameSettingsText(text);
}

bool SaveGameSettings(const std::filesystem::path& file, std::string* error) {
    return WriteFileAtomically(file, GameSettingsText(), error);
}
