/*
 * Keeps each child as a folder under the user folder's dzieci/ that holds a name file, and
 * rebuilds the list by reading those folders on every query. Names are trimmed and checked as
 * UTF-8 before they are stored. A stored name that no longer passes the same checks hides its
 * folder. The program settings file is key=value text rewritten whole on each change, remembering
 * the last child, the child-proof mode and an unfinished takeover of the files kept from before
 * there were children.
 */
#include "play/ChildProfiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "play/AtomicFile.h"
#include "play/CStatRec.h"
#include "platform/KeyValueText.h"
#include "platform/SystemError.h"
#include "platform/TextCodec.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxStem = 24;
constexpr const char* kEarlierStatFile = "prgst3.stt";
constexpr const char* kRecordingsFolder = "Nagrane";
constexpr const char* kLastChildKey = "ostatnie dziecko";
constexpr const char* kKioskKey = "tryb dziecka";
constexpr const char* kTakeoverKey = "przejęcie";
constexpr const char* kTakeoverAsked = "pytanie";
constexpr const char* kTakeoverAccepted = "tak";

// The code points of valid UTF-8 (no overlong forms, no surrogates); nullopt otherwise. The decoder
// marks a broken sequence with U+FFFD, which a name may also hold as itself.
std::optional<std::vector<char32_t>> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t pos = 0; pos < s.size();) {
        const size_t start = pos;
        const char32_t c = plat::DecodeUtf8(s, pos);
        // U+FFFD is accepted only when the input really held its three bytes EF BF BD; any other
        // sequence that decodes to it was broken, and the whole name is refused.
        if (c == 0xFFFD && s.compare(start, pos - start, "\xEF\xBF\xBD") != 0) return std::nullopt;
        out.push_back(c);
    }
    return out;
}

// A line break, a tab or an escape in a name breaks every list and file it is written into.
constexpr const char* kControlCharacterProblem =
    "Imię nie może zawierać znaków sterujących (nowego wiersza, tabulatora i podobnych).";

bool HasControlCharacter(const std::string& name) {
    for (size_t pos = 0; pos < name.size();) {
        const char32_t c = plat::DecodeUtf8(name, pos);
        // C0 controls below the space, DEL and the C1 range up to 0x9F; a broken sequence decodes
        // to U+FFFD and does not count here.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return true;
    }
    return false;
}

// Polish letters without their marks; 0 for anything that is not a letter or digit we keep.
char PlainLetter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<char>(c);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    switch (c) {
        case U'ą': case U'Ą': return 'a';
        case U'ć': case U'Ć': return 'c';
        case U'ę': case U'Ę': return 'e';
        case U'ł': case U'Ł': return 'l';
        case U'ń': case U'Ń': return 'n';
        case U'ó': case U'Ó': return 'o';
        case U'ś': case U'Ś': return 's';
        case U'ź': case U'Ź': case U'ż': case U'Ż': return 'z';
        default: return 0;
    }
}

bool IsDir(const fs::path& p) {
    std::error_code ec;
    // is_directory follows a symbolic link, so the extra test keeps a link to a folder from
    // passing as a child's folder.
    return fs::is_directory(p, ec) && !fs::is_symlink(p, ec);
}

std::optional<ChildProfile> ReadChild(const fs::path& folder) {
    if (!IsDir(folder)) return std::nullopt;
    std::string name;
    if (!ReadSmallFile(folder / kChildNameFile, name, 1024)) return std::nullopt;
    // A name file whose name fails ChildNameProblem or has spaces around it makes the folder no
    // child at all, so List and InFolder skip it.
    if (!ChildNameProblem(name).empty() || TidyChildName(name) != name) return std::nullopt;
    return ChildProfile{name, folder};
}

std::map<std::string, std::string> ReadSettings(const fs::path& file) {
    std::string text;
    // A missing or unreadable settings file reads as no keys, so every setting falls back to its
    // empty value.
    if (!ReadSmallFile(file, text)) return {};
    return plat::ParseKeyValueLines(text);
}

bool HasEntries(const fs::path& dir) {
    std::error_code ec;
    // False for a missing folder, an empty one or one that cannot be listed, since a failed
    // directory_iterator equals the end iterator.
    return IsDir(dir) && fs::directory_iterator(dir, ec) != fs::directory_iterator();
}

}  // namespace

std::string TidyChildName(const std::string& name) {
    // Only the space character is trimmed: "  Ala " gives "Ala", a name of spaces alone gives an
    // empty string, and tabs stay.
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const size_t last = name.find_last_not_of(' ');
    return name.substr(first, last - first + 1);
}

std::string ChildNameProblem(const std::string& name) {
    const std::string tidy = TidyChildName(name);
    if (tidy.empty()) return "Proszę wpisać imię dziecka.";
    const auto decoded = CodePoints(tidy);
    if (!decoded) return "Imię zawiera niepoprawne znaki.";
    // The limit counts code points, not bytes: "Łucja" is five characters though six bytes.
    if (decoded->size() > static_cast<size_t>(kMaxChildNameLength))
        return "Imię może mieć najwyżej " + std::to_string(kMaxChildNameLength) + " znaków.";
    return {};
}

std::string FolderStem(const std::string& name) {
    std::string stem;
    const auto decoded = CodePoints(name);
    if (decoded) {
        for (char32_t c : *decoded) {
            if (stem.size() >= kMaxStem) break;
            const char plain = PlainLetter(c);
            // For "Ala Ś!": a, l, a, the space becomes one dash, Ś becomes s, and ! adds a dash
            // that the loop below drops, giving "ala-s"; leading unkept characters add nothing
            // because the stem is still empty.
            if (plain)
                stem += plain;
            else if (!stem.empty() && stem.back() != '-')
                stem += '-';
        }
    }
    while (!stem.empty() && stem.back() == '-') stem.pop_back();
    // A name with nothing kept, such as one wholly in another script or one that is not valid
    // UTF-8, gives "dziecko".
    return stem.empty() ? "dziecko" : stem;
}

fs::path SessionFilesDir(const fs::path& userDir, const std::optional<ChildProfile>& child) {
    return child ? child->Folder : userDir;
}

ChildProfiles::ChildProfiles(fs::path userDir) : userDir_(std::move(userDir)) {}

std::vector<ChildProfile> ChildProfiles::List() const {
    std::vector<ChildProfile> children;
    std::error_code ec;
    for (fs::directory_iterator it(ChildrenDir(), ec), end; !ec && it != end; it.increment(ec))
        if (auto child = ReadChild(it->path())) children.push_back(std::move(*child));
    // Equal names are ordered by folder, so the same children always come out in the same order
    // and Find always picks the same one of them.
    std::sort(children.begin(), children.end(), [](const ChildProfile& a, const ChildProfile& b) {
        return a.Name != b.Name ? a.Name < b.Name : a.Folder < b.Folder;
    });
    return children;
}

std::optional<ChildProfile> ChildProfiles::Find(const std::string& name) const {
    const std::string tidy = TidyChildName(name);
    for (ChildProfile& child : List())
        if (child.Name == tidy) return std::move(child);
    return std::nullopt;
}

std::optional<ChildProfile> ChildProfiles::InFolder(const std::string& folderName) const {
    // Only a plain name of a folder right under dzieci/: whatever the settings file says.
    if (folderName.empty() || folderName.find('/') != std::string::npos || folderName == "." || folderName == "..")
        return std::nullopt;
    return ReadChild(ChildrenDir() / folderName);
}

std::optional<ChildProfile> ChildProfiles::Add(const std::string& name, std::string* error) {
    // Only for new names: a child added before keeps its name, whatever it holds.
    const std::string problem = HasControlCharacter(name) ? kControlCharacterProblem : ChildNameProblem(name);
    if (!problem.empty()) {
        if (error) *error = problem;
        return std::nullopt;
    }
    const std::string tidy = TidyChildName(name);
    // Adding a name that exists already returns that child and makes no folder.
    if (auto known = Find(tidy)) return known;
    const fs::path children = ChildrenDir();
    std::error_code ec;
    // The children's results and voices are for their owner only; the folder around them may be
    // a portable copy that other accounts use, and keeps its permissions.
    fs::create_directories(userDir_, ec);
    // An existing dzieci folder is accepted as it is; its permissions are left unchanged.
    if (::mkdir(children.c_str(), 0700) != 0 && errno != EEXIST) {
        if (error) *error = "Nie udało się utworzyć folderu dzieci " + children.string() + ": " + plat::SystemErrorText(errno) + ".";
        return std::nullopt;
    }
    const std::string stem = FolderStem(tidy);
    // Tries stem-1, stem-2 and so on: "Ala" makes ala-1, and a later "Ała", whose stem is also
    // ala, makes ala-2.
    for (int number = 1; number < 10000; ++number) {
        const fs::path folder = children / (stem + "-" + std::to_string(number));
        // mkdir fails on a name that is taken: two children never share a folder.
        if (::mkdir(folder.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            // Any failure other than a taken name ends the search, and errno still holds it for
            // the message below.
            break;
        }
        std::string writeError;
        if (!WriteFileAtomically(folder / kChildNameFile, tidy, &writeError)) {
            // Removing the folder keeps its number free for the next attempt.
            fs::remove_all(folder, ec);
            if (error) *error = "Nie udało się zapisać danych dziecka: " + writeError;
            return std::nullopt;
        }
        return ChildProfile{tidy, folder};
    }
    if (error) *error = "Nie udało się utworzyć folderu dziecka w " + children.string() + ": " + plat::SystemErrorText(errno) + ".";
    return std::nullopt;
}

bool ChildProfiles::HasEarlierFiles() const {
    std::error_code ec;
    const fs::path stats = userDir_ / kEarlierStatFile;
    const bool statsWithGames =
        fs::is_regular_file(stats, ec) && fs::file_size(stats, ec) > static_cast<uintmax_t>(CStatRec::kHeaderSize);
    return statsWithGames || HasEntries(userDir_ / kRecordingsFolder);
}

bool ChildProfiles::TakeOverEarlierFiles(const ChildProfile& child, std::string* error) {
    // Statistics first, then the recordings; a failure stops at once and may leave the first moved
    // and the second not, and a later call skips whatever already moved because its source is
    // gone.
    for (const char* name : {kEarlierStatFile, kRecordingsFolder}) {
        const fs::path from = userDir_ / name;
        const fs::path to = child.Folder / name;
        std::error_code ec;
        if (!fs::exists(from, ec)) continue;
        if (fs::exists(to, ec)) {
            if (error) *error = to.string() + ": już istnieje";
            return false;
        }
        fs::rename(from, to, ec);
        if (ec) {
            if (error) *error = from.string() + ": " + plat::SystemErrorText(ec.value());
            return false;
        }
    }
    return true;
}

std::string ChildProfiles::ProgramSetting(const std::string& key) const {
    const auto values = ReadSettings(userDir_ / kProgramSettingsFile);
    const auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

bool ChildProfiles::SetProgramSetting(const std::string& key, const std::string& value) {
    auto values = ReadSettings(userDir_ / kProgramSettingsFile);
    values[key] = value;
    // The whole file is rebuilt from the map: keys come out sorted, one key=value per line after a
    // heading line, and other keys keep their values.
    std::string text = "# Mowiaki: ustawienia programu\n";
    for (const auto& [k, v] : values) text += k + "=" + v + "\n";
    std::error_code ec;
    fs::create_directories(userDir_, ec);
    return WriteFileAtomically(userDir_ / kProgramSettingsFile, text);
}

std::optional<ChildProfiles::PendingTakeover> ChildProfiles::PendingTakeoverOf() const {
    const std::string value = ProgramSetting(kTakeoverKey);
    // The value reads step:folder, as "pytanie:ala-1"; the empty value that ClearPendingTakeover
    // leaves has no colon and means no takeover.
    const size_t colon = value.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string step = value.substr(0, colon);
    if (step != kTakeoverAsked && step != kTakeoverAccepted) return std::nullopt;
    // A folder that is no longer a child's also drops the pending takeover.
    auto child = InFolder(value.substr(colon + 1));
    if (!child) return std::nullopt;
    return PendingTakeover{step == kTakeoverAsked ? Takeover::Asked : Takeover::Accepted, std::move(*child)};
}

bool ChildProfiles::SetPendingTakeover(const ChildProfile& child, Takeover step) {
    const char* stepName = step == Takeover::Asked ? kTakeoverAsked : kTakeoverAccepted;
    return SetProgramSetting(kTakeoverKey, std::string(stepName) + ":" + child.Folder.filename().string());
}

bool ChildProfiles::ClearPendingTakeover() { return SetProgramSetting(kTakeoverKey, ""); }

// An unset key gives an empty folder name, which InFolder refuses.
std::optional<ChildProfile> ChildProfiles::LastChild() const { return InFolder(ProgramSetting(kLastChildKey)); }

bool ChildProfiles::SetLastChild(const ChildProfile& child) {
    return SetProgramSetting(kLastChildKey, child.Folder.filename().string());
}

// Only the exact value "1" turns the mode on; a missing key means off.
bool ChildProfiles::KioskAtStart() const { return ProgramSetting(kKioskKey) == "1"; }

bool ChildProfiles::SetKioskAtStart(bool on) { return SetProgramSetting(kKioskKey, on ? "1" : "0"); }
