/*
 * Builds one scribe task from a word and its letter decomposition. The glyph names become slot
 * targets in word order. The same names, shuffled, become loose blocks. Both rows are then laid
 * out in board coordinates from a ScribeRows.
 */
#include "games/scribe/ScribeTasks.h"

#include <utility>

#include "content/CSlowa.h"
#include "platform/Random.h"

std::vector<std::string> ScribeGlyphs(const std::string& letters) {
    const MyArray<std::string> split = SplitLetters(letters);
    std::vector<std::string> glyphs;
    // Each piece from SplitLetters is turned into its glyph name by LetterToGlyph, keeping the
    // order.
    for (const std::string& letter : split) glyphs.push_back(LetterToGlyph(letter));
    return glyphs;
}

void LayOutLooseRow(CTable& table, const ScribeRows& rows) {
    // The margin serves as the inset at both ends and as the gap between blocks; true records the
    // homes.
    table.LayoutRow(rows.RowMargin, rows.BoardWidth - rows.RowMargin, true, rows.RowMargin, rows.BlockRowY);
}

ScribeTask BuildScribeTask(const std::string& word, const std::string& letters, const GlyphPictures& pictures,
                           const ScribeRows& rows) {
    ScribeTask task;
    task.Word = word;
    task.Table = std::make_unique<CTable>();
    task.Box = std::make_unique<CTableBox>();
    task.Box->FixCorrect = true;

    std::vector<std::string> glyphs = ScribeGlyphs(letters);
    // Each call makes a new block, so a slot's target and the loose block of the same glyph are
    // separate objects.
    const auto block = [&](const std::string& glyph) { return std::make_unique<CTableBlock>(glyph, pictures(glyph)); };
    for (const std::string& glyph : glyphs) task.Box->AddSlot(block(glyph));

    const int n = static_cast<int>(glyphs.size());
    // Each position takes a glyph drawn from itself or the positions after it. The last position
    // has no later partner and is skipped, and with 0 or 1 glyphs nothing moves.
    for (int j = 0; j + 1 < n; ++j) {
        const int k = j + plat::RuntimeRandom().Uniform(n - j);
        if (k != j) std::swap(glyphs[static_cast<size_t>(j)], glyphs[static_cast<size_t>(k)]);
    }
    for (const std::string& glyph : glyphs) task.Table->AddBack(block(glyph));

    // The slot row spans the whole board width with the fixed small gap, unlike the loose row's
    // margins.
    task.Box->LayoutSlots(0, rows.BoardWidth, true, ScribeRows::kSlotGap, rows.SlotRowY);
    LayOutLooseRow(*task.Table, rows);
    return task;
}
