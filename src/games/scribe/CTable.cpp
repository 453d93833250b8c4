/*
 * A list of owned letter blocks in which the first block lies on top: hit tests search from the
 * first and drawing runs from the last. Every removal goes through Take, which refuses fixed
 * blocks, and the Remove family is virtual so a derived row can clear its own bookkeeping. The
 * layout helpers set X and Y and, on request, the home that ReturnHome restores.
 */
#include "games/scribe/CTable.h"

#include <utility>

#include "platform/Random.h"

int SpreadX(int left, int right, int width, int index, int count) {
    // One block has nothing to spread against: it lies at the left edge.
    if (count <= 1) return left;
    // left 0, right 100, width 20, count 5: index × 80 / 4 gives 0, 20, 40, 60, 80, so the last
    // block ends at 100; the division truncates.
    return left + index * (right - left - width) / (count - 1);
}

void CTable::Draw(plat::Canvas& canvas, int x, int y) const {
    // Last to first, so the first block is painted last and lies on top.
    for (const Node* n = Blocks.Last(); n != Blocks.End(); n = n->Prev) n->Value->Draw(canvas, x + n->Value->X, y + n->Value->Y);
}

std::unique_ptr<CTableBlock> CTable::Take(Node* node) {
    if (!node || node->Value->Fixed) return nullptr;
    std::unique_ptr<CTableBlock> block = std::move(node->Value);
    Blocks.Erase(node);
    return block;
}

std::unique_ptr<CTableBlock> CTable::RemoveAt(int x, int y) {
    return Take(FindFirst([&](const CTableBlock& b) { return b.HitTest(x, y); }));
}

std::unique_ptr<CTableBlock> CTable::RemoveLike(const CTableBlock& pattern) {
    return Take(FindFirst([&](const CTableBlock& b) { return b.Matches(pattern); }));
}

std::unique_ptr<CTableBlock> CTable::Remove(const CTableBlock* block) {
    return Take(FindFirst([&](const CTableBlock& b) { return &b == block; }));
}

void CTable::AddFront(std::unique_ptr<CTableBlock> block) {
    if (block) Blocks.Prepend(std::move(block));
}

void CTable::AddBack(std::unique_ptr<CTableBlock> block) {
    if (block) Blocks.Append(std::move(block));
}

CTableBlock* CTable::BlockAt(int x, int y) const {
    Node* n = FindFirst([&](const CTableBlock& b) { return b.HitTest(x, y); });
    return n ? n->Value.get() : nullptr;
}

CTableBlock* CTable::At(int index) const {
    const Node* n = Blocks.At(index);
    return n ? n->Value.get() : nullptr;
}

void CTable::LayoutRow(int left, int right, bool setHome, int gap, int y) {
    if (Blocks.Empty()) return;
    const int count = Blocks.Count();
    // Every block is placed at the first block's width as the pitch; the other widths are not
    // read.
    const int w = Blocks.First()->Value->Width;
    const int total = count * w + gap * (count - 1);
    // Three blocks of 40 with a gap of 10 need 140; in 0..200 the row starts at 30.
    if (total > right - left) {
        SpreadRow(left, right, setHome, y);
        return;
    }
    int x = left + (right - left - total) / 2;
    for (auto& block : Blocks) {
        block->X = x;
        block->Y = y;
        if (setHome) {
            block->HomeX = x;
            block->HomeY = y;
        }
        x += w + gap;
    }
}

void CTable::SpreadRow(int left, int right, bool setHome, int y) {
    const int count = Blocks.Count();
    int i = 0;
    for (auto& block : Blocks) {
        block->X = SpreadX(left, right, block->Width, i++, count);
        block->Y = y;
        if (setHome) {
            block->HomeX = block->X;
            block->HomeY = y;
        }
    }
}

void CTable::Shuffle() {
    const int count = Blocks.Count();
    // Swaps the owned blocks between nodes, so the list order changes while every block keeps its
    // X, Y and home.
    for (int i = 0; i + 1 < count; ++i) {
        const int j = i + plat::RuntimeRandom().Uniform(count - i);
        if (j != i) std::swap(Blocks.At(i)->Value, Blocks.At(j)->Value);
    }
}

void CTable::ReturnHome() {
    for (auto& block : Blocks) {
        block->X = block->HomeX;
        block->Y = block->HomeY;
    }
}

void CTable::UnfixAll() {
    for (auto& block : Blocks) block->Fixed = false;
}

void CTable::MoveAllTo(CTable& other) {
    // A fixed first block cannot leave; stop rather than loop on it.
    while (!Blocks.Empty()) {
        // Remove is virtual, so on a row its override also empties the slot that held the block.
        std::unique_ptr<CTableBlock> block = Remove(Blocks.First()->Value.get());
        // A fixed first block is refused; breaking avoids looping on it forever.
        if (!block) break;
        other.AddBack(std::move(block));
    }
}

void CTable::DeleteAll() { Blocks.Clear(); }
