/*
 * Stores each place's wzorzec as two integer lines, centre of gravity and peak, under plain ASCII
 * keys, and reads them back through a key=value parser. Load and save wrap this text form with a
 * size-capped whole-file read and a whole-file replace; any read failure yields a Wzorce with no
 * place set.
 */
#include "sibilant/WzorzecStore.h"

#include <charconv>
#include <cstring>
#include <map>
#include <sstream>

#include "platform/KeyValueText.h"
#include "platform/WholeFile.h"

namespace sibilant {

namespace {

// Plain keys, so the file reads the same whatever an editor does with Polish letters.
const char* Key(Place place) {
    switch (place) {
        case Place::SZ: return "sz";
        case Place::SS: return "si";
        case Place::S: return "s";
    }
    return "";
}

// What a held sibilant's noise can measure at all: between the analysis's lowest line and its top.
bool Plausible(double hz) { return hz >= 1000 && hz <= 11025; }

std::optional<double> Number(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only a whole decimal integer from 1000 to 11025 counts: "4500.5" stops at the dot and fails
    // the end check, and "900" fails Plausible.
    if (ec != std::errc() || end != text.data() + text.size() || !Plausible(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string WzorceText(const Wzorce& wzorce) {
    std::ostringstream out;
    out << "# Mowiaki: wzorce głosek dziecka (środek ciężkości i szczyt szumu w Hz)\n";
    for (Place p : kPlaces) {
        const auto& w = wzorce[static_cast<size_t>(p)];
        if (!w) continue;
        // Adding 0.5 before truncation rounds the positive measures half up, so 4499.6 is written
        // as 4500. A value outside the plausible range is still written, but it reads back as no
        // wzorzec.
        out << Key(p) << ".srodek=" << static_cast<int>(w->CentreHz + 0.5) << "\n"
            << Key(p) << ".szczyt=" << static_cast<int>(w->PeakHz + 0.5) << "\n";
    }
    return out.str();
}

Wzorce WzorceFromText(const std::string& text) {
    const std::map<std::string, std::string> values = plat::ParseKeyValueLines(text);
    const auto measure = [&values](Place place, const char* name) -> std::optional<double> {
        const auto it = values.find(std::string(Key(place)) + "." + name);
        return it == values.end() ? std::nullopt : Number(it->second);
    };
    Wzorce wzorce;
    for (Place p : kPlaces) {
        const auto centre = measure(p, "srodek"), peak = measure(p, "szczyt");
        // A place needs both of its lines valid; a lone centre or peak leaves it empty.
        if (centre && peak) wzorce[static_cast<size_t>(p)] = SibilantMeasures{*centre, *peak};
    }
    return wzorce;
}

Wzorce LoadWzorce(const std::filesystem::path& file) {
    std::string text;
    // A few lines; anything larger is not ours.
    if (plat::ReadWholeFile(file, 64 * 1024, text) != plat::ReadResult::Ok) return {};
    return WzorceFromText(text);
}

bool SaveWzorce(const std::filesystem::path& file, const Wzorce& wzorce, std::string* error) {
    int code = 0;
    if (plat::ReplaceFileWhole(file, WzorceText(wzorce), &code)) return true;
    // The reason is written only when the caller passed a non-null pointer; code is the
    // errno-style value the replace filled in, turned into text by strerror.
    if (error) *error = "Nie można zapisać wzorca (" + file.string() + "): " + std::strerror(code);
    return false;
}

}  // namespace sibilant
