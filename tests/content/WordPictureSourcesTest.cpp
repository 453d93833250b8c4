// Every word's picture names something the data-pack generator can draw: an icon of one of the
// installed icon sets or one of our own drawings. A misspelt name would otherwise surface only as
// a failed pack build, and a name that resolves to the wrong set's icon not at all.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "content/WordTable.h"
#include "support/Paths.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(MOWIAKI_SOURCE_DIR) / "tools/assets";

// The names of an icon set's icons and aliases. The package's icons.json is pretty-printed with one
// entry per line, two tabs deep: "name": {
std::set<std::string> IconNames(const std::string& package) {
    std::set<std::string> names;
    std::ifstream in(kAssets / "node_modules/@iconify-json" / package / "icons.json");
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 7 || line.compare(0, 3, "\t\t\"") != 0 || !line.ends_with("\": {")) continue;
        names.insert(line.substr(3, line.size() - 7));
    }
    return names;
}

TEST(WordPictureSources, EveryPictureIsAnIconOfItsSetOrOneOfOurDrawings) {
    const std::map<std::string, std::string> packages = {
        {"", "noto"}, {"fluent", "fluent-emoji-flat"}, {"openmoji", "openmoji"}, {"twemoji", "twemoji"}};
    std::map<std::string, std::set<std::string>> sets;
    for (const auto& [prefix, package] : packages) {
        sets[prefix] = IconNames(package);
        ASSERT_GT(sets[prefix].size(), 1000u) << package << " is not installed (scripts/setup) or not read";
    }
    for (const WordSource& word : WordTable()) {
        SCOPED_TRACE(word.Key);
        const std::string_view picture = word.Picture;
        const size_t colon = picture.find(':');
        const std::string prefix(colon == std::string_view::npos ? "" : picture.substr(0, colon));
        const std::string name(colon == std::string_view::npos ? picture : picture.substr(colon + 1));
        if (prefix == "own") {
            EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / "drawings" / (name + ".svg"))) << picture;
            continue;
        }
        ASSERT_TRUE(sets.count(prefix)) << "no icon set is called " << prefix;
        EXPECT_TRUE(sets[prefix].count(name)) << picture << " is not an icon of " << packages.at(prefix);
    }
}

// A drawing no word uses is dead weight in the repository, and usually a renamed word's leftover.
TEST(WordPictureSources, EveryOwnDrawingBelongsToAWord) {
    std::set<std::string> used;
    for (const WordSource& word : WordTable()) {
        const std::string_view picture = word.Picture;
        if (picture.starts_with("own:")) used.insert(std::string(picture.substr(4)));
    }
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "drawings")) {
        EXPECT_TRUE(used.count(entry.path().stem().string())) << entry.path().filename();
    }
}

}  // namespace
