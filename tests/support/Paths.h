// Where the tests find the sources, the build tree and the built game with its data pack,
// and a temporary folder that removes itself.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

std::filesystem::path SourceDir();
std::filesystem::path BuildDir();
// The folder of the built game: its executable, the Data folder and the picture pack.
std::filesystem::path GameDir();

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
