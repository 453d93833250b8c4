// Where everything of the diver game stands in the run's graphics set: the designed 1024x768
// values converted to the set, with the set's offsets added.
#pragma once

#include <array>
#include <string>

#include "platform/Geometry.h"

class CDisplay;

struct DiverLayout {
    explicit DiverLayout(const CDisplay& display);

    std::string BackgroundPath;
    int FramePeriodMs = 40;
    std::array<int, 4> PipeLeft{};
    int PipeTop = 0, PipeHeight = 0, RaftWidth = 0, RaftHeight = 0;
    std::array<plat::Point, 4> NamePlace{};
    int StartX = 0, StartY = 0, EntryX = 0, EndX = 0, EndY = 0, ExitX = 0, GoneX = 0;
    int DiverMinY = 0, DiverMaxYPlusHeight = 0;  // MaxY = the latter - the diver's height
    plat::Point StartLabel, EndLabel, LeftArrow, RightArrow;
    plat::Point StopButton, HelpButton;
    std::array<plat::Rect, 3> LabelAreas{};  // the phoneme names and the two platform labels
    // The band of the pipes: the whole set's width over the pipe window.
    plat::Rect PipeBand;
    plat::Rect WholeSet;

    static constexpr int kExitAbove = 60;  // raw pixels around EndY
    static constexpr int kExitBelow = 70;
};
