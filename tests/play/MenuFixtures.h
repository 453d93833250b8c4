// Fixtures for the menu tests: a temporary program folder made current, with small flat-coloured
// interface pictures and a picture pack of button pictures whose colours tell their state.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/Bitmap.h"
#include "support/Paths.h"

namespace menutest {

// The state colours of every button in the pack: the mask is white inside the whole picture, so
// a composed button shows exactly the state picture's colour.
constexpr plat::Colour kButtonNormal = plat::MakeColour(200, 0, 0);
constexpr plat::Colour kButtonHighlighted = plat::MakeColour(0, 200, 0);
constexpr plat::Colour kButtonPressed = plat::MakeColour(0, 0, 200);
constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 60;

// Makes a fresh temporary folder current, and the picture pack in it the one OtworzBMP reads,
// for the life of the object.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& Path() const { return dir_.Path(); }

    // A flat JPEG picture (with its folders).
    void WriteJpeg(const std::string& relative, int width, int height, plat::Colour colour) const;
    // A pack "resource.pak" holding the four pictures of each button base name.
    void WriteButtonPack(const std::map<std::string, std::pair<int, int>>& buttons) const;

private:
    testsupport::TempDir dir_;
    std::filesystem::path previous_;
};

// True when every channel differs by at most tolerance (JPEG keeps flat colours only nearly).
bool Near(plat::Colour a, plat::Colour b, int tolerance = 6);

}  // namespace menutest
