/*
 * Checks the program's layering rules on source files given as relative paths and texts.
 * FindViolations reads each file line by line. Each line that parses as an include goes to
 * CheckInclude, and every other line goes to CheckAmbientCalls. A file's layer is the position of
 * its top folder in kOrder, with main.cpp counted as root. ReadSources loads the .h and .cpp files
 * of a folder into the form FindViolations takes.
 */
#include "LayerRules.h"

#include <array>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>

namespace layers {

namespace {

// Lowest first. The composition root (root/ and main.cpp) wires every layer together.
constexpr std::array<std::string_view, 11> kOrder = {"platform", "gfx",    "content", "app",  "recording", "sibilant",
                                                     "play",     "report", "games",   "menu", "root"};

// Returns the text before the first '/', or empty when there is none, e.g.
// "gfx/controls/CButton.cpp" gives "gfx". A bare name such as "main.cpp" or "Resample.h" gives
// empty.
std::string TopFolder(const std::string& path) {
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The game folder of games/<game>/..., or empty.
std::string GameOf(const std::string& path) {
    // "games/memory/CKarta.h" gives "memory". A file directly under games/ has no second '/', so
    // it belongs to no game.
    if (TopFolder(path) != "games") return {};
    const size_t start = path.find('/') + 1;
    const size_t end = path.find('/', start);
    return end == std::string::npos ? std::string() : path.substr(start, end - start);
}

// Returns the folder's index in kOrder ("app" is 3, "root" is 10), or -1 for any other folder,
// including the empty one.
int Rank(const std::string& folder) {
    for (size_t i = 0; i < kOrder.size(); ++i)
        if (kOrder[i] == folder) return static_cast<int>(i);
    return -1;
}

int RankOfFile(const std::string& path) {
    // main.cpp has no folder, so TopFolder would give empty and rank -1. It is placed in root
    // explicitly.
    if (path == "main.cpp") return Rank("root");
    return Rank(TopFolder(path));
}

struct Include {
    std::string target;
    bool angled = false;
};

// Accepts blanks before and after '#', as in "  #  include". The target is the text up to the
// matching closing '>' or '"', so a trailing comment is ignored. A line with no closing delimiter
// returns false and leaves include unchanged.
bool ParseInclude(const std::string& line, Include& include) {
    size_t p = line.find_first_not_of(" \t");
    if (p == std::string::npos || line[p] != '#') return false;
    p = line.find_first_not_of(" \t", p + 1);
    if (p == std::string::npos || line.compare(p, 7, "include") != 0) return false;
    p = line.find_first_of("\"<", p + 7);
    if (p == std::string::npos) return false;
    const char close = line[p] == '<' ? '>' : '"';
    const size_t end = line.find(close, p + 1);
    if (end == std::string::npos) return false;
    include.target = line.substr(p + 1, end - p - 1);
    include.angled = close == '>';
    return true;
}

// SDL and the sound-file libraries are seen by the platform layer alone.
bool IsSdlHeader(const std::string& target) {
    // rfind("SDL", 0) == 0 tests for a prefix, so it matches "SDL.h", "SDL_ttf.h" and
    // "SDL2/SDL.h". The "/SDL" search catches SDL headers inside other folders.
    return target.rfind("SDL", 0) == 0 || target.find("/SDL") != std::string::npos || target == "sndfile.h" ||
           target == "samplerate.h";
}

// The SDL test comes first and ignores the bracket style. Other angled includes are system headers
// and are skipped. A quoted include is then checked upward by rank, and only if that passes,
// across games.
void CheckInclude(const SourceFile& file, int lineNumber, const Include& include, std::vector<std::string>& out) {
    const std::string where = file.path + ":" + std::to_string(lineNumber) + ": ";
    if (IsSdlHeader(include.target)) {
        if (TopFolder(file.path) != "platform") out.push_back(where + "SDL header <" + include.target + "> outside platform/");
        return;
    }
    if (include.angled) return;
    const int to = Rank(TopFolder(include.target));
    const int from = RankOfFile(file.path);
    if (to < 0 || from < 0) return;  // a header beside the file, or a file outside the layers
    // A higher index is a higher layer, e.g. gfx (1) including app (3).
    if (to > from) {
        out.push_back(where + "includes \"" + include.target + "\" from a higher layer");
        return;
    }
    // Two games share the rank of games/, so they pass the rank test and are told apart here. The
    // root has no game of its own and may include any game.
    const std::string ownGame = GameOf(file.path);
    const std::string otherGame = GameOf(include.target);
    if (!ownGame.empty() && !otherGame.empty() && ownGame != otherGame)
        out.push_back(where + "includes \"" + include.target + "\" of another game");
}

// The run's catalogue, display, application and settings records: a game is handed them
// (GameServices) and never reaches for them. A member of the same name (x.Display()) is not one.
void CheckAmbientCalls(const SourceFile& file, int lineNumber, const std::string& line, std::vector<std::string>& out) {
    // Only files under games/ are held to this rule, so root/ may call these functions.
    if (TopFolder(file.path) != "games") return;
    // The character before the name must not be an identifier character, ':', '.' or '>'. This
    // skips x.Display(), p->Display() and other qualified names. Only empty argument lists match.
    // The second alternative matches plat::App() itself.
    static const std::regex ambient(R"((^|[^A-Za-z0-9_:.>])(HasSlowa|Slowa|Display|Ust[A-Z][A-Za-z0-9]*)\(\)|plat::App\(\))");
    std::smatch found;
    // Only the first match on a line is reported.
    if (!std::regex_search(line, found, ambient)) return;
    // Group 2 takes part only in the first alternative, so an unmatched group means plat::App()
    // was found.
    const std::string call = found[2].matched ? found[2].str() + "()" : std::string("plat::App()");
    out.push_back(file.path + ":" + std::to_string(lineNumber) + ": calls " + call + " instead of what the game is handed");
}

}  // namespace

// A file outside every layer is reported once but still scanned. Its includes then stop at from <
// 0, but its SDL includes are still reported. Line numbers start at 1, and an include line is
// never checked for calls.
std::vector<std::string> FindViolations(const std::vector<SourceFile>& files) {
    std::vector<std::string> out;
    for (const SourceFile& file : files) {
        if (RankOfFile(file.path) < 0) out.push_back(file.path + ": outside every layer");
        std::istringstream lines(file.text);
        std::string line;
        int number = 0;
        // Reused across lines. ParseInclude sets both fields whenever it returns true.
        Include include;
        while (std::getline(lines, line)) {
            ++number;
            if (ParseInclude(line, include))
                CheckInclude(file, number, include, out);
            else
                CheckAmbientCalls(file, number, line, out);
        }
    }
    return out;
}

// The walk is recursive, and the order of files is that of the directory iterator. Paths are made
// relative to srcDir with generic_string so they use '/', which TopFolder splits on. Reading in
// binary keeps the text byte for byte.
std::vector<SourceFile> ReadSources(const std::filesystem::path& srcDir) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(srcDir)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({std::filesystem::relative(entry.path(), srcDir).generic_string(), text.str()});
    }
    return files;
}

}  // namespace layers
