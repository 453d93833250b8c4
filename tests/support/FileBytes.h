// Files as the tests see them: read or written whole, byte for byte, and what else lies in a
// folder beside a file under test (temporaries left behind, copies).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Empty when the file cannot be read.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
// The names in folder other than own.
std::vector<std::string> OtherFiles(const std::filesystem::path& folder, const std::string& own);

}  // namespace testsupport
