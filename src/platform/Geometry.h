// Small value types shared by the whole platform layer: colours, points, rectangles.
#pragma once

#include <algorithm>
#include <cstdint>

namespace plat {

// 0x00BBGGRR: red in the lowest byte, as the Windows colour value.
using Colour = uint32_t;

// Each channel is masked to 8 bits, so MakeColour(255, 128, 0) is 0x0080FF and MakeColour(256, 0,
// 0) wraps to 0x000000.
constexpr Colour MakeColour(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return c & 0xFF; }
constexpr int GreenOf(Colour c) { return (c >> 8) & 0xFF; }
// Reverses MakeColour: BlueOf(0xFF0000) is 255.
constexpr int BlueOf(Colour c) { return (c >> 16) & 0xFF; }

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
// kRed is 0x0000FF because red sits in the lowest byte.
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kLime = 0x00FF00;

struct Point {
    int X = 0;
    int Y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int Width = 0;
    int Height = 0;
    bool operator==(const Size&) const = default;
};

// Right and Bottom are exclusive.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    // FromSize(10, 20, 30, 40) gives {10, 20, 40, 60}, one past the last pixel on each far edge.
    static Rect FromSize(int left, int top, int width, int height) {
        return Rect{left, top, left + width, top + height};
    }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // Any inverted rectangle also counts as empty.
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // Contains(Right, y) is false because the far edges are exclusive.
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    Rect Offset(int dx, int dy) const { return Rect{Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    // Rectangles that do not overlap give an inverted result that IsEmpty reports as empty:
    // {0,0,10,10} with {20,0,30,10} gives {20,0,10,10}.
    Rect Intersect(const Rect& o) const {
        return Rect{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
                    std::min(Bottom, o.Bottom)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace plat
