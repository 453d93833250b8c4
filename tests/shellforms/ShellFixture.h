// Program folders for the notice, about and closing forms: a tiny one with plain stand-in
// pictures (written here, so a test can leave any of them out), and the built game's folder with
// the real data pack. Either becomes the current folder while it lives, as at start-up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Geometry.h"
#include "support/Paths.h"

namespace shelltest {

constexpr plat::Colour kNoticeColour = plat::MakeColour(250, 240, 200);
constexpr plat::Colour kAboutColour = plat::MakeColour(20, 30, 90);
constexpr plat::Colour kClosingColour = plat::MakeColour(30, 120, 60);
constexpr plat::Colour kButtonColour = plat::MakeColour(200, 30, 30);

// Colours after a JPEG round trip are close, not equal.
bool Near(plat::Colour a, plat::Colour b, int tolerance = 16);

class CurrentDir {
public:
    explicit CurrentDir(const std::filesystem::path& dir);
    ~CurrentDir();
    CurrentDir(const CurrentDir&) = delete;
    CurrentDir& operator=(const CurrentDir&) = delete;

private:
    std::filesystem::path previous_;
};

struct TinyFiles {
    bool notice = true;
    bool aboutBackground = true;
    bool logo = true;
    bool closing = true;
    bool damagedNotice = false;  // a notice picture that is no JPEG
};

// Pictures of the right sizes in plain colours, and "stop" and "wyjdz" buttons (70 x 60).
class TinyProgramDir {
public:
    explicit TinyProgramDir(const TinyFiles& files = {});
    ~TinyProgramDir();

private:
    testsupport::TempDir dir_;
    CurrentDir cwd_;
};

// The built game's folder and pack. Check Available() first: without a pack nothing can be shown.
class RealProgramDir {
public:
    static ::testing::AssertionResult Available();
    RealProgramDir();
    ~RealProgramDir();

private:
    CurrentDir cwd_;
};

}  // namespace shelltest
