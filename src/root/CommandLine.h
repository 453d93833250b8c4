// The options the program answers on the command line without opening a window: help, version,
// the word list, the progress report, the spreadsheet export, the printable worksheet and the
// judgement of a held sibilant in a recording. Everything
// else ("--window WxH", "z", "--child NAME", "--kiosk") goes on to the game as before.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct CommandLine {
    bool Help = false;
    bool Version = false;
    bool Words = false;  // print the word catalogue
    bool Report = false;
    std::filesystem::path ReportFile;  // empty: the default name in the current folder
    bool Open = true;                  // open the page in the desktop's browser
    bool Worksheet = false;
    std::filesystem::path WorksheetFile;  // empty: the default name in the current folder
    std::optional<std::string> Sounds;     // the names as typed; nullopt: the memory game's settings
    std::optional<std::string> Positions;
    std::filesystem::path CsvFile;     // empty: no export
    std::filesystem::path AttemptsCsvFile;  // empty: no export of the speaking game's attempts
    std::optional<std::string> Child;  // --child: whose files; nullopt: the child of the last run
    bool Kiosk = false;                // --kiosk: the child-proof mode
    std::filesystem::path ImportVoiceDir;  // empty: no import of own word recordings
    std::filesystem::path ExportVoiceDir;
    std::filesystem::path SibilantFile;  // empty: no judgement of a held sibilant
    std::vector<std::string> GameArgs;  // what the game itself reads
    std::string Error;                  // a usage error, one line
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

struct CommandContext {
    std::filesystem::path ProgramDir;  // empty: the executable's folder
    std::function<bool(const std::string& path)> Open;  // empty: the desktop's default handler
    std::function<int64_t()> NowUnixMs;                 // empty: the real clock
};

// Runs the options that need no window. nullopt: nothing of the kind was asked, start the game
// with GameArgs. Otherwise the exit code: 0 done, 1 a failure (told on err), 2 a usage error.
std::optional<int> RunCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err,
                                  const CommandContext& context = {});
