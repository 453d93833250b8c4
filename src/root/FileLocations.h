// Where the program reads its data pack and keeps the user's files (statistics and recordings):
// everything in the program folder for a build tree or a copied folder, and for an installed
// program the data under <prefix>/share/mowiaki and the user's files in the XDG data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>


// The statistics file in the user's folder (start-up's CStatRec number 3); reports read it and no
// page may replace it.
inline constexpr const char* kStatFileName = "prgst3.stt";

struct FileLocations {
    std::filesystem::path DataDir;  // holds Data/ and resource.pak
    std::filesystem::path UserDir;  // holds prgst3.stt and Nagrane/
};

// Reads one environment variable; null when unset.
using EnvLookup = std::function<const char*(const char*)>;
const char* ProcessEnv(const char* name);

// The folder whose Data/ or resource.pak the program reads: the program folder when the pack lies
// there, else <prefix>/share/mowiaki beside <prefix>/bin, else the program folder (whose missing
// files start-up then reports as it always has).
std::filesystem::path FindDataDir(const std::filesystem::path& programDir);
bool HoldsDataPack(const std::filesystem::path& dir);

// $XDG_DATA_HOME/mowiaki, or ~/.local/share/mowiaki when the variable is unset, empty or not an
// absolute path (as the XDG rules ask). Empty when not even a home folder is known.
std::filesystem::path XdgUserDir(const EnvLookup& env = ProcessEnv);

// The program folder when the data lies in it and it is writable; else the XDG folder. An
// installed program never writes beside its executable, even when it could (run as root).
std::filesystem::path ChooseUserDir(const std::filesystem::path& programDir, const std::filesystem::path& dataDir, bool programDirWritable,
                       const EnvLookup& env = ProcessEnv);
bool IsWritableDir(const std::filesystem::path& dir);

FileLocations LocateFiles(const std::filesystem::path& programDir, const EnvLookup& env = ProcessEnv);

// Makes the user's folder (and its parents) when it is missing; the folder itself only for its
// owner (0700), since it holds the child's results and voice. False with a reason when it cannot.
bool MakeUserDir(const std::filesystem::path& dir, std::string* error);

// The user's folder of this run, for the parts made after start-up has chosen it (the recordings
// catalogue); empty outside a run, which means the current folder.
void SetUserFilesDir(const std::filesystem::path& dir);
const std::filesystem::path& UserFilesDir();
