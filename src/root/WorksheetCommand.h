// The worksheet as the command line and the main menu ask for it: the choice of sounds and
// positions turned into a request, the page written, its place told and the page opened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>

#include "content/WordTable.h"
#include "menu/MenuWorksheet.h"

struct CommandLine;

// Opens a written page; empty: the desktop's default handler.
using PageOpener = std::function<bool(const std::string& path)>;

struct WorksheetCommandPlaces {
    std::filesystem::path DataDir;   // holds Data/ with the word pictures
    std::filesystem::path StatFile;  // the statistics file, which the page never replaces
    PageOpener Open;
    int64_t NowUnixMs = 0;
};

// --worksheet with --sounds, --positions and --no-open. 0 written; 1 not written, or written with
// no word on it; 2 an unknown sound or position name. Messages are one line on err.
int RunWorksheetCommand(const CommandLine& line, const WorksheetCommandPlaces& places, std::ostream& out,
                        std::ostream& err);

struct MenuWorksheetPlaces {
    std::filesystem::path DataDir;
    std::filesystem::path StatFile;
    std::filesystem::path StartDir;  // the folder the program was started from: the page goes there
    std::span<const WordSource> Words = WordTable();
    PageOpener Open;
    std::function<int64_t()> NowUnixMs;
};

// The menu button's writer: the default file name in the start folder, for a game's settings.
WorksheetWriter MakeMenuWorksheetWriter(MenuWorksheetPlaces places);
