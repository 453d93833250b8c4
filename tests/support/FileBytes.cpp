/*
 * Whole-file byte and text reads, binary writes that replace a file's content, and a flat listing
 * of a folder's entry names, all through the standard streams and filesystem library; reads give
 * empty results when a file cannot be opened, and writes report nothing.
 */
#include "support/FileBytes.h"

#include <fstream>
#include <iterator>

namespace testsupport {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator copies raw characters without skipping whitespace, so a stream that
    // failed to open simply yields an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    WriteBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::string> OtherFiles(const std::filesystem::path& folder, const std::string& own) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != own) names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace testsupport
