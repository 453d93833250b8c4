// The pack's voices: the 15 words and the ten praise and gentle error phrases.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "WavFile.h"

namespace assets {

// Every voice of the pack with its path, in a fixed order. Runs two synthesisers at a time and
// touches no file, so it can run while the pictures are drawn.
std::vector<std::pair<std::string, PcmSound>> SpeakAll(const std::filesystem::path& espeak);

}  // namespace assets
