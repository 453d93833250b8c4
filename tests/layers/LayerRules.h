// The rule that holds the program's layers apart: an include may only point to the file's own layer
// or one below it, games do not see one another, SDL is seen by the platform layer alone, and a
// game uses what it is handed rather than the run's globals.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct SourceFile {
    std::string path;  // relative to src/, with '/'
    std::string text;
};

// One line per broken rule: "<file>:<line>: <what>".
std::vector<std::string> FindViolations(const std::vector<SourceFile>& files);

// Every .h and .cpp file under the folder, with paths relative to it.
std::vector<SourceFile> ReadSources(const std::filesystem::path& srcDir);

}  // namespace layers
