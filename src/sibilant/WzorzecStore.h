// A child's "wzorzec" of each sibilant: the measures of the best held S, SZ and Ś the therapist
// recorded, kept in a small text file beside the child's game settings. Only the numbers are kept,
// never the sound. A missing or damaged file, or a damaged value, leaves that place without a
// wzorzec; a save replaces the file whole.
#pragma once

#include <filesystem>
#include <string>

#include "sibilant/SibilantTargets.h"

inline constexpr const char* kWzorceFile = "wzorce.ini";

namespace sibilant {

Wzorce LoadWzorce(const std::filesystem::path& file);
// False with a reason (in Polish) when the file could not be replaced; the old one then stays.
bool SaveWzorce(const std::filesystem::path& file, const Wzorce& wzorce, std::string* error = nullptr);

std::string WzorceText(const Wzorce& wzorce);
Wzorce WzorceFromText(const std::string& text);

}  // namespace sibilant
