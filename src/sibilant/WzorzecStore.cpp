#include "sibilant/WzorzecStore.h"

#include <charconv>
#include <cstring>
#include <sstream>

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
        out << Key(p) << ".srodek=" << static_cast<int>(w->CentreHz + 0.5) << "\n"
            << Key(p) << ".szczyt=" << static_cast<int>(w->PeakHz + 0.5) << "\n";
    }
    return out.str();
}

Wzorce WzorceFromText(const std::string& text) {
    std::array<std::optional<double>, 3> centre, peak;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        for (Place p : kPlaces) {
            const std::string stem = std::string(Key(p)) + ".";
            if (key == stem + "srodek") centre[static_cast<size_t>(p)] = Number(value);
            if (key == stem + "szczyt") peak[static_cast<size_t>(p)] = Number(value);
        }
    }
    Wzorce wzorce;
    for (size_t i = 0; i < wzorce.size(); ++i)
        if (centre[i] && peak[i]) wzorce[i] = SibilantMeasures{*centre[i], *peak[i]};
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
    if (error) *error = "Nie można zapisać wzorca (" + file.string() + "): " + std::strerror(code);
    return false;
}

}  // namespace sibilant
