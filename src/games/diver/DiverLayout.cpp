/*
 * Turns the design coordinates into positions in the run's set. cx and cy convert a 1024x768 value
 * and add the set's offset, while len converts a length only.
 */
#include "games/diver/DiverLayout.h"

#include "app/CDisplay.h"

DiverLayout::DiverLayout(const CDisplay& d) {
    const bool small = d.IsSmallSet();
    const auto cx = [&](int v) { return d.Convert(CDisplay::kMode1024, v) + d.OffsetX; };
    const auto cy = [&](int v) { return d.Convert(CDisplay::kMode1024, v) + d.OffsetY; };
    const auto len = [&](int v) { return d.Convert(CDisplay::kMode1024, v); };
    const auto point = [&](int x, int y) { return plat::Point{cx(x), cy(y)}; };
    const auto rect = [&](int l, int t, int r, int b) { return plat::Rect{cx(l), cy(t), cx(r), cy(b)}; };

    BackgroundPath = small ? "Data/Intf/Spec/R2_Tnur.xji" : "Data/Intf/Spec/R3_Tnur.xji";
    // The smaller set gets a longer frame period, 51 ms against 40.
    FramePeriodMs = small ? 51 : 40;
    for (int i = 0; i < 4; ++i) {
        // Pipe i stands 139 design pixels right of pipe i-1 and its name 140. For example, pipe 2
        // is at design x 538 and its name at 575.
        PipeLeft[i] = cx(260 + 139 * i);
        NamePlace[i] = point(295 + 140 * i, 14);
    }
    PipeTop = cy(60);
    PipeHeight = len(649);
    RaftWidth = len(93);
    RaftHeight = len(126);
    StartX = cx(140);
    StartY = cy(146);
    EntryX = cx(80);
    EndX = cx(800);
    EndY = cy(259);
    ExitX = cx(830);
    GoneX = cx(950);
    DiverMinY = cy(50);
    DiverMaxYPlusHeight = cy(695);
    StartLabel = point(38, 160);
    EndLabel = point(969, 262);
    LeftArrow = point(34, 216);
    RightArrow = point(967, 329);
    // The buttons were designed for the 800x600 set.
    StopButton = plat::Point{d.Convert(CDisplay::kMode800, 728) + d.OffsetX, d.Convert(CDisplay::kMode800, 535) + d.OffsetY};
    HelpButton = plat::Point{d.Convert(CDisplay::kMode800, 728) + d.OffsetX, d.Convert(CDisplay::kMode800, 458) + d.OffsetY};
    LabelAreas = {rect(201, 2, 791, 53), rect(26, 130, 70, 330), rect(957, 261, 995, 446)};
    // The band spans the whole set's width between the pipe window's top and bottom; it is used to
    // clip the diver during jumps.
    PipeBand = plat::Rect{d.OffsetX, PipeTop, d.OffsetX + d.SetWidth, PipeTop + PipeHeight};
    WholeSet = plat::Rect{d.OffsetX, d.OffsetY, d.OffsetX + d.SetWidth, d.OffsetY + d.SetHeight};
}
