// A word's picture inside the page itself (a data: address), so that a worksheet needs no file
// beside it and shows the same on any computer it is copied to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// "data:image/jpeg;base64,..." of the word's large picture, its bytes as they are; when that is
// missing or no JPEG, its small picture converted to JPEG. Empty when the word has neither.
// dataDir holds the Data/ folder.
std::string WordPictureDataUri(const std::filesystem::path& dataDir, const std::string& key);

std::string Base64(const std::vector<uint8_t>& bytes);

}  // namespace report
