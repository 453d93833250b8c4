// The pack's voices: the 15 words and the ten praise and gentle error phrases.
#pragma once

#include <filesystem>

#include "PackOutput.h"

namespace assets {

void MakeSounds(PackOutput& out, const std::filesystem::path& espeak);

}  // namespace assets
