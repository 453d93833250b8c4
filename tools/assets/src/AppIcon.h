// The program's icon for the desktop: the speaking head of the about box's logo on the logo's
// cream tile, as a scalable SVG and as PNGs for the hicolor icon theme.
#pragma once

#include <filesystem>
#include <string>

namespace assets {

class IconSet;

// The icon's name in the icon theme: the application's id, as the desktop entry and the
// AppStream file name it.
inline constexpr const char* kAppIconName = "pl.mowiaki.Mowiaki";

std::string AppIconSvg(const IconSet& icons);

// Writes <out>/hicolor/scalable/apps/<name>.svg and <out>/hicolor/<n>x<n>/apps/<name>.png for
// n = 48, 128, 256. Throws std::runtime_error when a file cannot be written.
void WriteAppIcons(const IconSet& icons, const std::filesystem::path& out);

}  // namespace assets
