/*
 * Tests CBitmapy's glyph table. It covers the fixed list of 73 names, loading a pack for one glyph
 * set (each set adds its own suffix to every name), lookup by exact name, and what the glyphs hold
 * after a failed load or before any load. Each test writes its own pack with WritePack and points
 * the global resource-pack path at it. The fixture destructor therefore has to restore that path
 * so later tests are not affected.
 */
#include "content/CBitmapy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ContentFixtures.h"
#include "gfx/ResourcePack.h"
#include "gfx/ResourcePackWriter.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace {

// A pack with the glyphs of one set, each a 2 x 3 tile whose red channel is its table index.
// Glyphs from `skip` on are left out.
std::string WritePack(const testsupport::TempDir& dir, const std::string& suffix, int skip = CBitmapy::kLiczbaGlosek) {
    // Tile i is filled with red = i, so a loaded glyph's pixel shows which table index it was
    // stored under. With skip = 1, only index 0 ("a") is written.
    ResourcePackWriter writer;
    for (int i = 0; i < skip; ++i) {
        plat::Bitmap tile(2, 3);
        tile.GetCanvas().BrushColour = plat::MakeColour(i, 0, 0);
        tile.GetCanvas().FillRect(plat::Rect{0, 0, 2, 3});
        writer.Add(std::string(CBitmapy::GlyphName(i)) + suffix, tile);
    }
    // The skip count goes into the file name so that two packs with the same suffix but different
    // contents can sit in one folder. For example, suffix "_b" with the default 73 gives
    // glyphs_b73.pak.
    const std::string path = (dir / ("glyphs" + suffix + std::to_string(skip) + ".pak")).string();
    EXPECT_TRUE(writer.Save(path));
    return path;
}

class CBitmapyTest : public ::testing::Test {
protected:
    // Restores the global pack path, which every test changes through SetResourcePackPath.
    ~CBitmapyTest() override { SetResourcePackPath("resource.pak"); }
    testsupport::TempDir dir;
    CBitmapy bitmapy;
};

TEST_F(CBitmapyTest, NameTableHas73DifferentNames) {
    std::set<std::string> names;
    for (int i = 0; i < CBitmapy::kLiczbaGlosek; ++i) names.insert(CBitmapy::GlyphName(i));
    EXPECT_EQ(names.size(), 73u);
    EXPECT_STREQ(CBitmapy::GlyphName(0), "a");
    EXPECT_STREQ(CBitmapy::GlyphName(43), "ci");
    EXPECT_STREQ(CBitmapy::GlyphName(44), "s_red");
    EXPECT_STREQ(CBitmapy::GlyphName(72), "ni_red");
}

TEST_F(CBitmapyTest, LoadsTheLargeSetAndFindsGlyphsByExactName) {
    SetResourcePackPath(WritePack(dir, "_b"));
    ASSERT_TRUE(bitmapy.LoadGlyphs(4));
    ASSERT_EQ(bitmapy.GlyphCount(), 73);
    for (int i = 0; i < 73; ++i) {
        const CBitmapy::SGloska& glyph = bitmapy.Glyph(i);
        ASSERT_EQ(glyph.Picture->Width(), 2);
        EXPECT_EQ(plat::RedOf(glyph.Picture->Pixel(1, 2)), i) << glyph.Name;
    }
    // Names must match in full and with the same case. "ch" is index 6, while a name found
    // nowhere, whether empty, differently cased or with a trailing space, yields glyph 0 rather
    // than failing.
    const std::pair<const char*, int> lookups[] = {
        {"ss_red", 53}, {"ni_red", 72}, {"ch", 6}, {"S", 0}, {"", 0}, {"ss_RED", 0}, {"ss ", 0}};
    for (const auto& [name, index] : lookups) {
        EXPECT_EQ(&bitmapy.FindGlyph(name), &bitmapy.Glyph(index)) << name;
    }
}

TEST_F(CBitmapyTest, EachSetAsksForItsOwnSuffix) {
    const std::string large = WritePack(dir, "_b");
    SetResourcePackPath(large);
    // Set 2 looks for names ending in "_s", and this pack has none, so loading fails and even
    // glyph 0 is left empty.
    EXPECT_FALSE(bitmapy.LoadGlyphs(2));  // the 800x600 set asks for "_s"
    EXPECT_TRUE(bitmapy.Glyph(0).Picture->Empty());

    SetResourcePackPath(WritePack(dir, "_s"));
    EXPECT_TRUE(bitmapy.LoadGlyphs(2));
}

TEST_F(CBitmapyTest, OneMissingGlyphFailsButTheOthersStayLoaded) {
    // A failed load still fills all 73 entries with their names. Glyphs present in the pack get
    // their pictures and the missing ones stay empty.
    SetResourcePackPath(WritePack(dir, "_b", 1));  // only "a_b"
    EXPECT_FALSE(bitmapy.LoadGlyphs(4));
    ASSERT_EQ(bitmapy.GlyphCount(), 73);
    EXPECT_EQ(bitmapy.Glyph(0).Picture->Width(), 2);
    EXPECT_TRUE(bitmapy.Glyph(1).Picture->Empty());
    EXPECT_EQ(bitmapy.Glyph(1).Name, "aa");

    SetResourcePackPath(WritePack(dir, "_b", 72));  // all but "ni_red"
    EXPECT_FALSE(bitmapy.LoadGlyphs(4));
    EXPECT_EQ(bitmapy.Glyph(71).Picture->Width(), 2);
}

TEST_F(CBitmapyTest, FindBeforeLoadingGivesAnEmptyFirstGlyph) {
    // Before any load, FindGlyph still returns a glyph: entry 0, named "a", with a non-null but
    // empty picture.
    const CBitmapy::SGloska& glyph = bitmapy.FindGlyph("ss_red");
    EXPECT_EQ(glyph.Name, "a");
    ASSERT_TRUE(glyph.Picture);
    EXPECT_TRUE(glyph.Picture->Empty());
}

}  // namespace
