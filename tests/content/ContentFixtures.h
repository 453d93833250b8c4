// Fixtures for the content tests: a temporary program folder made the current folder (the word
// files are found relative to it, as after start-up), and writers of small data files.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Bitmap.h"
#include "support/Paths.h"

namespace contenttest {

// Makes a fresh temporary folder current for the life of the object.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& Path() const { return dir_.Path(); }
    // Creates the file (and its folders) with the given bytes.
    void Write(const std::string& relative, const std::string& bytes = "x") const;

private:
    testsupport::TempDir dir_;
    std::filesystem::path previous_;
};

// A picture whose every column has its own colour, so crops and shifts show in single pixels.
void FillColumns(plat::Bitmap& bitmap);
// A 24-bit picture of the given size filled by FillColumns.
std::unique_ptr<plat::Bitmap> ColumnPicture(int width, int height);

// A short silent RIFF WAVE file of the given length.
void WriteWave(const std::filesystem::path& path, int lengthMs);

}  // namespace contenttest
