// One task of the scribe game and how it is built from a word: the answer row in word order,
// the same letters as loose blocks in random order, both laid out on the board.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/scribe/CTable.h"
#include "games/scribe/CTableBox.h"

namespace plat {
class Bitmap;
}

struct ScribeTask {
    std::string Word;  // the word's name: its picture and its sound
    std::unique_ptr<CTable> Table;
    std::unique_ptr<CTableBox> Box;
    bool Solved = false;  // completed correctly at least once
};

// Where the rows lie on the board, in board coordinates.
struct ScribeRows {
    int BoardWidth = 0;
    int SlotRowY = 0;
    int BlockRowY = 0;
    int RowMargin = 0;  // also the gap between loose blocks
    static constexpr int kSlotGap = 4;
};

// The glyph picture of a glyph name (borrowed); null for none.
using GlyphPictures = std::function<const plat::Bitmap*(const std::string& glyph)>;

// Tasks per game for a level of the scribe settings.
inline int ScribeTaskCount(int level) { return 5 * level; }

// The glyph names of a decomposition ("_s,a,m," -> "s_red", "a", "m").
std::vector<std::string> ScribeGlyphs(const std::string& letters);

// A task for the word: a slot per glyph, the glyphs shuffled with the runtime generator into
// the loose row, both rows laid out with their homes recorded.
ScribeTask BuildScribeTask(const std::string& word, const std::string& letters, const GlyphPictures& pictures,
                           const ScribeRows& rows);

// The loose row's layout, also used after a solved word is scrambled again.
void LayOutLooseRow(CTable& table, const ScribeRows& rows);
