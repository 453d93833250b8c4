// Colours shared by several pictures: pictures copied without a mask must match the ground
// they are copied onto.
#pragma once

#include <cstdint>

namespace assets::palette {

// The main menu's settings page; check buttons and captions are plain-copied onto it.
inline constexpr uint32_t kPage = 0xFFF4DC;
inline constexpr const char* kPageSvg = "#fff4dc";
inline constexpr uint32_t kPageEdge = 0xF0A040;
inline constexpr uint32_t kInk = 0x5A3A1A;            // dark brown lettering
inline constexpr uint32_t kLabelBrown = 0x92541A;     // the diver screen's labels (146,84,26)
inline constexpr uint32_t kOnGreen = 0x6CCB4A;
inline constexpr uint32_t kOnGreenDark = 0x2F8A22;

}  // namespace assets::palette
