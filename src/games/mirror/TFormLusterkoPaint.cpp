// The mirror's drawing: everything goes into the screen buffer over the background; while the child
// speaks only the parts that changed are drawn again and put on the screen.
#include <algorithm>
#include <cstdio>

#include "games/mirror/TFormLusterko.h"
#include "gfx/CTransBitmap.h"
#include "gfx/controls/CPrzyciskC.h"
#include "platform/Canvas.h"

namespace {

// kChosen and kGoalLine are the same orange, so the chosen target button and the goal line and
// label share one colour; kOnTarget green marks the target's name and an on-target verdict.
constexpr plat::Colour kInk = plat::MakeColour(40, 50, 80);
constexpr plat::Colour kScale = plat::MakeColour(255, 255, 255);
constexpr plat::Colour kScaleEdge = plat::MakeColour(90, 110, 170);
constexpr plat::Colour kTargetBand = plat::MakeColour(150, 225, 150);
constexpr plat::Colour kNeedle = plat::MakeColour(220, 60, 40);
constexpr plat::Colour kQuiet = plat::MakeColour(170, 175, 190);
constexpr plat::Colour kButton = plat::MakeColour(60, 120, 200);
constexpr plat::Colour kChosen = plat::MakeColour(230, 120, 30);
constexpr plat::Colour kOnTarget = plat::MakeColour(30, 140, 60);
constexpr plat::Colour kGoalLine = plat::MakeColour(230, 120, 30);
constexpr plat::Colour kTrack = plat::MakeColour(225, 240, 255);

// A fresh font value is built for each piece of text, and every text below sets TextFont itself,
// so no part depends on the font the part before it left on the canvas.
plat::Font MakeFont(const char* name, int height, plat::Colour colour, bool bold = false) {
    plat::Font font;
    font.Name = name;
    font.Height = height;
    font.Color = colour;
    font.Bold = bold;
    return font;
}

// Fill leaves the brush Solid, which is why each caller sets Brush back to Clear before its next
// text.
void Fill(plat::Canvas& canvas, const plat::Rect& r, plat::Colour colour) {
    canvas.Brush = plat::BrushStyle::Solid;
    canvas.BrushColour = colour;
    canvas.FillRect(r);
}

// Whole seconds and truncated tenths with a decimal comma: 2350 ms gives 2350/1000 = 2 and 350/100
// = 3, so "2,3 s"; 999 ms gives "0,9 s".
std::string Seconds(int ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%d,%d s", ms / 1000, ms % 1000 / 100);
    return text;
}

}  // namespace

// The whole background goes into the buffer first, so every part is drawn over a clean picture.
// The stop button is drawn after the parts, and Repaint then puts the buffer on the screen.
void TFormLusterko::PaintScreen() {
    plat::Canvas& buffer = ScreenBuffer().GetCanvas();
    buffer.CopyRect(ClientArea(), Background().GetCanvas(), ClientArea());
    PaintBar(buffer);
    PaintVerdict(buffer);
    PaintTrack(buffer);
    PaintScore(buffer);
    PaintControls(buffer);
    PaintHelp(buffer);
    stopButton_->Draw();
    Repaint();
}

// Only the part's own rectangle is wiped back to the background and invalidated. A paint function
// passed here must stay inside that rectangle: anything it draws outside is neither cleared on the
// next refresh nor shown.
void TFormLusterko::Refresh(const plat::Rect& part, void (TFormLusterko::*paint)(plat::Canvas&)) {
    plat::Canvas& buffer = ScreenBuffer().GetCanvas();
    buffer.CopyRect(part, Background().GetCanvas(), part);
    (this->*paint)(buffer);
    InvalidateRect(part);
}

void TFormLusterko::PaintBar(plat::Canvas& canvas) {
    const MirrorLayout& l = layout_;
    // The scale strip runs from K(28) to K(62) below the bar's top, leaving the strip above it for
    // the place names drawn at bar.Top.
    const plat::Rect scale{l.bar.Left, l.bar.Top + l.K(28), l.bar.Right, l.bar.Top + l.K(62)};
    Fill(canvas, scale, kScale);
    // The target: a band as wide as the target's own range around its place.
    const double place = static_cast<double>(static_cast<int>(game_.Target()));
    // Half the band is the pixel span between places 0 and 0.35, so for Ś at place 1 the band runs
    // from BarX(1) minus that span to BarX(1) plus it.
    const int half = l.BarX(0.35) - l.BarX(0);
    Fill(canvas, plat::Rect{l.BarX(place) - half, scale.Top, l.BarX(place) + half, scale.Bottom}, kTargetBand);
    // The frame is drawn after the band so the edge lies on top of it.
    canvas.FrameRect(scale, kScaleEdge);
    canvas.Brush = plat::BrushStyle::Clear;
    // Each place gets a two-pixel tick across the scale and its name centred above it, the
    // target's name in green.
    for (sibilant::Place p : sibilant::kPlaces) {
        const int x = l.BarX(static_cast<int>(p));
        Fill(canvas, plat::Rect{x - 1, scale.Top, x + 1, scale.Bottom}, kScaleEdge);
        canvas.Brush = plat::BrushStyle::Clear;
        canvas.TextFont = MakeFont("Arial Black", l.K(20), p == game_.Target() ? kOnTarget : kInk);
        canvas.TextOutCentred(x, l.bar.Top, sibilant::PlaceName(p));
    }
    // A heard position is clamped to -0.45..2.45 so the needle never leaves the bar area. With
    // nothing heard, it rests in grey at the middle place.
    const int x = needle_ ? l.BarX(std::clamp(*needle_, -0.45, 2.45)) : l.BarX(1);
    const plat::Colour colour = needle_ ? kNeedle : kQuiet;
    Fill(canvas, plat::Rect{x - l.K(3), scale.Top - l.K(6), x + l.K(3), scale.Bottom + l.K(6)}, colour);
    // Row r is 2r+1 pixels wide (1, 3, 5 and so on), so the rows form a triangle whose point
    // touches the shaft's lower end.
    for (int row = 0; row < l.K(12); ++row)
        Fill(canvas, plat::Rect{x - row, scale.Bottom + l.K(6) + row, x + row + 1, scale.Bottom + l.K(7) + row}, colour);
}

void TFormLusterko::PaintVerdict(plat::Canvas& canvas) {
    const MirrorLayout& l = layout_;
    canvas.Brush = plat::BrushStyle::Clear;
    // With no verdict, the prompt shows only while listening and at the smaller size K(20). A
    // verdict is drawn at K(30), and in green while on target.
    const std::string text = verdict_.empty() ? (listening_ ? "Powiedz i trzymaj głoskę" : "") : verdict_;
    canvas.TextFont = MakeFont("Arial Black", l.K(verdict_.empty() ? 20 : 30), onTarget_ ? kOnTarget : kInk);
    canvas.TextOutCentred((l.verdict.Left + l.verdict.Right) / 2, l.verdict.Top + l.K(20), text);
    // The smiley is drawn only on target, at full opacity (255).
    if (onTarget_) smiley_->DrawBlended(canvas, l.smiley.X, l.smiley.Y, 255);
}

void TFormLusterko::PaintTrack(plat::Canvas& canvas) {
    const MirrorLayout& l = layout_;
    Fill(canvas, l.track, kTrack);
    canvas.FrameRect(l.track, kScaleEdge);
    // A balloon without a colour bitmap counts as 0 by 0, so the goal line, label and track are
    // still drawn.
    const plat::Bitmap* colour = balloon_->Colour();
    const int balloonHeight = colour ? colour->Height() : 0;
    const int balloonWidth = colour ? colour->Width() : 0;
    // The goal line lies where the balloon's top arrives when the time to beat is reached.
    const int goalY = l.track.Top + l.K(24);
    Fill(canvas, plat::Rect{l.track.Left, goalY - 2, l.track.Right, goalY + 2}, kGoalLine);
    canvas.Brush = plat::BrushStyle::Clear;
    canvas.TextFont = MakeFont("Arial Black", l.K(16), kGoalLine);
    canvas.TextOutCentred((l.track.Left + l.track.Right) / 2, l.track.Top + l.K(2), Seconds(game_.GoalMs()));
    // rise is the held share of the goal, capped at 1. With a goal of 3000 ms and 1500 ms held,
    // rise is 0.5 and the top sits halfway between its resting height and goalY. At 3000 ms or
    // more it reaches goalY exactly.
    const double rise = std::min(1.0, static_cast<double>(game_.HeldMs()) / game_.GoalMs());
    const int bottom = l.track.Bottom - l.K(6);
    const int top = static_cast<int>(bottom - balloonHeight - rise * (bottom - balloonHeight - goalY));
    balloon_->DrawBlended(canvas, (l.track.Left + l.track.Right - balloonWidth) / 2, top, 255);
    // Notes the held time the balloon now shows.
    shownHeldMs_ = game_.HeldMs();
}

void TFormLusterko::PaintScore(plat::Canvas& canvas) {
    const MirrorLayout& l = layout_;
    canvas.Brush = plat::BrushStyle::Clear;
    const std::string name = sibilant::PlaceName(game_.Target());
    const std::string lines[] = {
        "Trzymaj " + name + " przez " + Seconds(game_.GoalMs()),
        "Teraz: " + Seconds(game_.HeldMs()),
        "Najdłużej: " + Seconds(game_.BestMs()),
        "Udało się: " + std::to_string(game_.Right()) + "   Inna głoska: " + std::to_string(game_.Wrong()),
    };
    // Notes the wrong count the score now shows.
    shownWrong_ = game_.Wrong();
    int y = l.score.Top;
    // The first line, the task, is larger and orange with 40 units below it; the other three use
    // K(17) with 32 units each.
    for (size_t i = 0; i < std::size(lines); ++i) {
        canvas.TextFont = MakeFont("Arial Black", l.K(i == 0 ? 20 : 17), i == 0 ? kGoalLine : kInk);
        canvas.TextOut(l.score.Left, y, lines[i]);
        y += l.K(i == 0 ? 40 : 32);
    }
}

void TFormLusterko::PaintControls(plat::Canvas& canvas) {
    const MirrorLayout& l = layout_;
    canvas.Brush = plat::BrushStyle::Clear;
    canvas.TextFont = MakeFont("Arial Black", l.K(16), kInk);
    canvas.TextOut(l.targets[0].Left, l.targets[0].Top - l.K(26), "Ćwiczymy głoskę:");
    for (sibilant::Place p : sibilant::kPlaces) {
        // The targets rectangles are indexed by each place's enum value, so the layout's order
        // must follow those values. The chosen target is orange.
        const plat::Rect& r = l.targets[static_cast<size_t>(p)];
        Fill(canvas, r, p == game_.Target() ? kChosen : kButton);
        canvas.Brush = plat::BrushStyle::Clear;
        canvas.TextFont = MakeFont("Arial Black", l.K(22), plat::kWhite);
        const plat::Size size = canvas.TextExtent(sibilant::PlaceName(p));
        // Each label is centred inside its button from its measured text extent.
        canvas.TextOut(r.Left + (r.Width() - size.Width) / 2, r.Top + (r.Height() - size.Height) / 2, sibilant::PlaceName(p));
    }
    // The wzorzec button turns orange while the listener is taking a wzorzec.
    Fill(canvas, l.wzorzecButton, listener_.TakingWzorzec() ? kChosen : kButton);
    canvas.Brush = plat::BrushStyle::Clear;
    canvas.TextFont = MakeFont("Arial Black", l.K(16), plat::kWhite);
    const plat::Size size = canvas.TextExtent("Nagraj wzorzec");
    canvas.TextOut(l.wzorzecButton.Left + (l.wzorzecButton.Width() - size.Width) / 2,
                   l.wzorzecButton.Top + (l.wzorzecButton.Height() - size.Height) / 2, "Nagraj wzorzec");
    canvas.TextFont = MakeFont("Tahoma", l.K(14), kInk, true);
    // The status text is wrapped inside its own rectangle, so a long message stays in its area.
    canvas.TextRectWrapped(l.wzorzecStatus, wzorzecStatus_, 0);
}

void TFormLusterko::PaintHelp(plat::Canvas& canvas) {
    canvas.Brush = plat::BrushStyle::Clear;
    canvas.TextFont = MakeFont("Tahoma", layout_.K(13), kInk);
    canvas.TextRectWrapped(layout_.help, HelpText(), 0);
}
