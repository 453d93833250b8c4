// Starts the built program as a process of its own, with no display at all and HOME in a folder of
// the test, and collects its exit code, its output and the most memory it held.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/Paths.h"

namespace testsupport {

struct ChildResult {
    int Code = -1;
    std::string Out, Err;
    long PeakKb = 0;  // the most memory the child held at once
};

ChildResult RunProgram(const std::vector<std::string>& args, const std::filesystem::path& folder,
                       const std::filesystem::path& program = BuildDir() / "mowiaki",
                       const std::string& asanOptions = "detect_leaks=1");

}  // namespace testsupport
