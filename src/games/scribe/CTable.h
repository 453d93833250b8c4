// A heap of loose letter blocks. The first block of the list lies on top; the table owns every
// block in it and hands a block's ownership over with it when the block is taken out.
#pragma once

#include <memory>

#include "games/scribe/CTableBlock.h"
#include "gfx/containers/MyList.h"

using TableBlocksList = MyList<std::unique_ptr<CTableBlock>>;

class CTable {
public:
    CTable() = default;
    virtual ~CTable() = default;
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    // From the last block to the first, each at (x + X, y + Y): the first lies on top.
    virtual void Draw(plat::Canvas& canvas, int x, int y) const;
    // Takes out the first block under the point, unless that block is fixed (a fixed block on
    // top shields the ones below it). Null when nothing was taken.
    virtual std::unique_ptr<CTableBlock> RemoveAt(int x, int y);
    // The same for the first block with the pattern's glyph.
    virtual std::unique_ptr<CTableBlock> RemoveLike(const CTableBlock& pattern);
    // The same for this very block.
    virtual std::unique_ptr<CTableBlock> Remove(const CTableBlock* block);

    // A null block is ignored.
    void AddFront(std::unique_ptr<CTableBlock> block);
    void AddBack(std::unique_ptr<CTableBlock> block);
    // The first block under the point; it stays in the list, fixed or not.
    CTableBlock* BlockAt(int x, int y) const;

    // A centred row with the first block's width as the pitch; spread when it does not fit.
    void LayoutRow(int left, int right, bool setHome, int gap, int y);
    // The first block starts at left and the last ends at right; a single block starts at left.
    void SpreadRow(int left, int right, bool setHome, int y);

    // A new random order of the list (positions stay).
    void Shuffle();
    void ReturnHome();
    void UnfixAll();
    // Every block goes to the end of the other table, through this table's own Remove; blocks
    // that are fixed cannot leave (clear them with UnfixAll first).
    void MoveAllTo(CTable& other);
    void DeleteAll();

    int Count() const { return Blocks.Count(); }
    // The block at an index of the list, or null.
    CTableBlock* At(int index) const;

    TableBlocksList Blocks;

protected:
    using Node = TableBlocksList::SNode;
    // Unlinks a node unless its block is fixed; the block, or null.
    std::unique_ptr<CTableBlock> Take(Node* node);
    template <class Predicate>
    Node* FindFirst(Predicate holds) const {
        for (Node* n = const_cast<TableBlocksList&>(Blocks).First(); n != Blocks.End(); n = n->Next)
            if (holds(*n->Value)) return n;
        return nullptr;
    }
};

// The x of block i of count in a spread row over left..right.
int SpreadX(int left, int right, int width, int index, int count);
