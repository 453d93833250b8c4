// Small solid letter pictures, one colour per glyph name, and blocks, tables and rows made of
// them, for the letter table and board tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/scribe/CTableBox.h"
#include "platform/Bitmap.h"

namespace scribetest {

constexpr int kW = 10;
constexpr int kH = 12;

class Glyphs {
public:
    // A solid kW x kH picture for the name (or w x h), made once.
    const plat::Bitmap* Of(const std::string& name, int w = kW, int h = kH);
    plat::Colour ColourOf(const std::string& name) const;
    std::unique_ptr<CTableBlock> Block(const std::string& name, int x = 0, int y = 0);

private:
    std::map<std::string, std::unique_ptr<plat::Bitmap>> pictures_;
};

// A box with one slot per name, targets at (x0 + i * pitch, y).
std::unique_ptr<CTableBox> RowOf(Glyphs& glyphs, const std::vector<std::string>& names, int x0, int y, int pitch);
// The texts of a table's blocks in list order.
std::vector<std::string> Texts(const CTable& table);
std::vector<int> Xs(const CTable& table);

}  // namespace scribetest
