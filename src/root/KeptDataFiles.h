// The files the program keeps its data in, which no output option may replace: the statistics of
// the user folder and of every child, the recordings and their catalogues, the own voice, the
// children's names and settings, and the program's settings. A file named like the statistics
// file is never made by an output either, wherever it would lie.
#pragma once

#include <filesystem>

bool HoldsKeptData(const std::filesystem::path& target, const std::filesystem::path& userDir);
