// Platform fonts for labels, edits and message boxes: maps the Windows face names to installed
// TrueType files and keeps one open font per face, size and style. Works without a video
// subsystem, so the headless backend renders text too.
#pragma once

#include <string>

#include "platform/Canvas.h"

namespace plat {

class TextRenderer {
public:
    static TextRenderer& Instance();

    // Size of one line of text; the height always leaves room for accents over capitals.
    Size Extent(const Font& font, const std::string& utf8);
    int LineHeight(const Font& font);
    // Anti-aliased text with its box's top-left corner at (x, y), in font.Color.
    void Draw(Canvas& canvas, int x, int y, const Font& font, const std::string& utf8);

    // The file used for a face (empty when no font file could be found at all).
    std::string FontFile(const Font& font);

    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

private:
    TextRenderer();
    struct Impl;
    Impl* impl_;
};

// Breaks text into lines that fit width (words kept whole where possible; '\n' breaks too).
std::vector<std::string> WrapText(const Font& font, const std::string& utf8, int width);

}  // namespace plat
