/*
 * Builds test letters as solid bitmaps cached by name and size, each coloured from its name alone,
 * so a test can tell which letter covers a pixel by comparing it with ColourOf. Block and RowOf
 * make blocks whose home is where they start and answer rows with evenly spaced targets; Texts and
 * Xs read a table back in list order.
 */
#include "ScribeFixtures.h"

#include "platform/Canvas.h"

namespace scribetest {

plat::Colour Glyphs::ColourOf(const std::string& name) const {
    // Hash over the name's bytes; each channel takes 7 bits plus 64, so it stays within 64..191.
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return plat::MakeColour(static_cast<int>(h & 0x7F) + 64, static_cast<int>((h >> 8) & 0x7F) + 64,
                            static_cast<int>((h >> 16) & 0x7F) + 64);
}

const plat::Bitmap* Glyphs::Of(const std::string& name, int w, int h) {
    const std::string key = name + "/" + std::to_string(w) + "x" + std::to_string(h);
    // The bitmap is made once per name and size and keeps its address, so pictures can be compared
    // by pointer.
    auto& slot = pictures_[key];
    if (!slot) {
        slot = std::make_unique<plat::Bitmap>(w, h);
        plat::Canvas& c = slot->GetCanvas();
        c.BrushColour = ColourOf(name);
        c.FillRect(plat::Rect{0, 0, w, h});
    }
    return slot.get();
}

std::unique_ptr<CTableBlock> Glyphs::Block(const std::string& name, int x, int y) {
    auto block = std::make_unique<CTableBlock>(name, Of(name));
    block->X = block->HomeX = x;
    block->Y = block->HomeY = y;
    return block;
}

std::unique_ptr<CTableBox> RowOf(Glyphs& glyphs, const std::vector<std::string>& names, int x0, int y, int pitch) {
    auto box = std::make_unique<CTableBox>();
    int x = x0;
    for (const std::string& name : names) {
        box->AddSlot(glyphs.Block(name, x, y));
        x += pitch;
    }
    return box;
}

std::vector<std::string> Texts(const CTable& table) {
    std::vector<std::string> texts;
    for (const auto& block : table.Blocks) texts.push_back(block->Text);
    return texts;
}

std::vector<int> Xs(const CTable& table) {
    std::vector<int> xs;
    for (const auto& block : table.Blocks) xs.push_back(block->X);
    return xs;
}

}  // namespace scribetest
