// The maintenance mode started with the argument "z": checks that every word's picture files
// exist and, when some are missing, writes "Raport zasobów.txt" listing them.
#pragma once

#include <filesystem>

// Checks the files under programDir; the report file goes into startDir (the folder the program
// was started from), in Windows-1250 with CR LF line ends. Tells the user the outcome in a message
// box captioned "Mowiaki- Raport zasobów". The caller ends the program with exit code 0 afterwards.
void RunResourceReport(const std::filesystem::path& programDir, const std::filesystem::path& startDir);
