// The whole data pack in one run: both graphics sets, the words, the sounds, the font set, the
// picture pack, the licences and the contact sheets.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TextPainter.h"

namespace assets {

struct GeneratorOptions {
    std::filesystem::path Out;
    std::filesystem::path Icons;
    std::vector<std::pair<std::string, std::filesystem::path>> IconSets;  // prefix, icons.json
    std::filesystem::path Drawings;  // our own word drawings, <name>.svg
    FontFiles Fonts;
    std::filesystem::path Espeak;
    std::vector<std::pair<std::string, std::filesystem::path>> Licences;  // name in licenses/, source
};

// Throws std::runtime_error with a clear message when an input is missing or a step fails.
void Generate(const GeneratorOptions& options);

}  // namespace assets
