// "--sibilant FILE": the sibilant analysis of a recording on the command line, for a therapist who
// judges a recording of the recordings tab and for scripts that check the analysis.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "sibilant/SibilantTargets.h"

// Prints the centre of gravity, the peak and the share of the time a sibilant noise was held, and
// the sound it is nearest to ("S", "SZ" or "Ś") against targets, or that no held sibilant was
// heard. 0 judged; 1 the file cannot be read as sound (told on err).
int RunSibilantCommand(const std::filesystem::path& file, const sibilant::TargetSet& targets, std::ostream& out,
                       std::ostream& err);
