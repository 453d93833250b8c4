/*
 * Checks that CTransFont loads a face from a font set or a single record, rejects malformed input,
 * and draws text. The byte builders in CTransFontFixtures.h assemble each input, and the Load and
 * ReadRecord helpers wrap it in a memory stream. After every failed read the tests check one of
 * two things: that the font is back in its cleared state, or that every map entry still indexes an
 * existing sign. DrawTextTest builds a font of solid block glyphs, so the pixels show where each
 * glyph was placed.
 */
#include "gfx/CTransFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "CTransFontFixtures.h"
#include "support/Paths.h"

namespace {

using fixtures::FontSpec;
using fixtures::SignSpec;

// Hands the whole set to the stream overload of LoadFromFontSet, so no file is touched.
bool Load(CTransFont& font, const std::vector<uint8_t>& set, std::string_view face) {
    CMemoryStream stream(set.data(), set.size());
    return font.LoadFromFontSet(stream, face);
}

// Reads one font record from memory through ReadFont, with no set directory around it.
bool ReadRecord(CTransFont& font, const std::vector<uint8_t>& record) {
    CMemoryStream stream(record.data(), record.size());
    return font.ReadFont(stream);
}

// A default FontSpec (one sign, all-zero map) that differs only in name and line height, so two
// records can be told apart after loading.
FontSpec Named(const std::string& name, int lineHeight) {
    FontSpec f;
    f.Name = name;
    f.LineHeight = lineHeight;
    return f;
}

// The state of a new font, which is also the state a failed load must leave: one sign with no
// glyph, Before 0 and After 1, zero metrics and an all-zero map. Any byte of text therefore maps
// to that sign.
void ExpectCleared(const CTransFont& font) {
    EXPECT_EQ(font.SignCount(), 1);
    EXPECT_EQ(font.GetSign(0).Glyph, nullptr);
    EXPECT_EQ(font.GetSign(0).Before, 0);
    EXPECT_EQ(font.GetSign(0).After, 1);
    EXPECT_EQ(font.LineHeight, 0);
    EXPECT_EQ(font.CharSpacing, 0);
    EXPECT_EQ(font.LineSpacing, 0);
    for (uint8_t m : font.Map()) ASSERT_EQ(m, 0);
}

TEST(CTransFontTest, NewFontIsCleared) {
    CTransFont font;
    ExpectCleared(font);
}

// Face lookup is exact and case sensitive: a different case, a prefix, a longer name and the empty
// name all fail. Each failure also clears a font that had loaded successfully just before.
TEST(CTransFontTest, FontSetFindsTheFaceByExactName) {
    const auto set = fixtures::FontSet({{"comic21", fixtures::FontRecord(Named("comic21", 24))},
                                        {"comic27", fixtures::FontRecord(Named("comic27", 32))}});
    CTransFont font;
    ASSERT_TRUE(Load(font, set, "comic27"));
    EXPECT_EQ(font.Name(), "comic27");
    EXPECT_EQ(font.LineHeight, 32);
    ASSERT_TRUE(Load(font, set, "comic21"));
    EXPECT_EQ(font.LineHeight, 24);

    for (const char* face : {"Comic27", "comic2", "comic270", ""}) {
        EXPECT_FALSE(Load(font, set, face)) << face;
        ExpectCleared(font);
    }
}

// Directory names and record names differ here, so Name() shows which record was read: the first
// directory entry called "dup".
TEST(CTransFontTest, DuplicateFaceNameLoadsTheFirst) {
    const auto set = fixtures::FontSet({{"a", fixtures::FontRecord(Named("x", 1))},
                                        {"dup", fixtures::FontRecord(Named("first", 2))},
                                        {"dup", fixtures::FontRecord(Named("second", 3))}});
    CTransFont font;
    ASSERT_TRUE(Load(font, set, "dup"));
    EXPECT_EQ(font.Name(), "first");
}

// In the well-formed layout the one record starts at 18: a 4-byte tag, two 4-byte counts, 1 length
// byte, 1 name byte and one 4-byte offset. Each case breaks one of these parts. For "above S", the
// offsets start at 4+4+4+2+2+8 = 24, and for "below S" the record starts at 4+4+4+1+2+4 = 19.
TEST(CTransFontTest, MalformedFontSets) {
    const auto record = fixtures::FontRecord(Named("f", 5));
    using fixtures::Bytes;
    struct Case {
        const char* what;
        std::vector<uint8_t> set;
    };
    const Case cases[] = {
        {"wrong tag", Bytes().Tag("TFS2").I32(1).I32(1).U8(1).Raw("f").I32(18).Raw(record)},
        {"negative font count", Bytes().Tag("TFS1").I32(-1).I32(0)},
        {"more than 1000 fonts", Bytes().Tag("TFS1").I32(1001).I32(0)},
        {"names longer than 100000", Bytes().Tag("TFS1").I32(0).I32(100001)},
        {"short directory", Bytes().Tag("TFS1").I32(1).I32(1).U8(1).Raw("f").U8(18)},
        // Name lengths that add up to more than S would walk past the names into the offsets.
        {"name lengths above S", Bytes().Tag("TFS1").I32(2).I32(2).U8(1).U8(200).Raw("xf").I32(24).I32(24).Raw(record)},
        {"name lengths below S", Bytes().Tag("TFS1").I32(1).I32(2).U8(1).Raw("fx").I32(19).Raw(record)},
        {"negative offset", Bytes().Tag("TFS1").I32(1).I32(1).U8(1).Raw("f").I32(-17).Raw(record)},
        {"offset past the end", Bytes().Tag("TFS1").I32(1).I32(1).U8(1).Raw("f").I32(100000).Raw(record)},
        {"offset to garbage", Bytes().Tag("TFS1").I32(1).I32(1).U8(1).Raw("f").I32(0).Raw(record)},
        {"empty set", Bytes().Tag("TFS1").I32(0).I32(0)},
    };
    for (const Case& c : cases) {
        CTransFont font;
        EXPECT_FALSE(Load(font, c.set, "f")) << c.what;
        // Even after a failed load, every map entry must index an existing sign, so drawing cannot
        // read past the glyphs.
        for (uint8_t m : font.Map()) ASSERT_LT(m, font.SignCount()) << c.what;
    }
    // The well-formed neighbour of those cases loads.
    CTransFont font;
    // Identical bytes to the "wrong tag" case except for the tag, which shows the earlier failures
    // come from the broken field alone.
    EXPECT_TRUE(Load(font, Bytes().Tag("TFS1").I32(1).I32(1).U8(1).Raw("f").I32(18).Raw(record), "f"));
}

TEST(CTransFontTest, FontSetFileIsReadFromDisk) {
    testsupport::TempDir dir;
    const auto set = fixtures::FontSet({{"comic21", fixtures::FontRecord(Named("comic21", 24))}});
    const auto path = dir / "gafont.tfs";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(set.data()), set.size());
    CTransFont font;
    EXPECT_TRUE(font.LoadFromFontSet(path.string(), "comic21"));
    EXPECT_EQ(font.LineHeight, 24);
    // A missing file throws instead of returning false, and the font is still cleared afterwards.
    EXPECT_THROW(font.LoadFromFontSet((dir / "missing.tfs").string(), "comic21"), CFileError);
    ExpectCleared(font);

    // Start-up only asks whether the face is there; a broken face record is found when read.
    const std::vector<uint8_t> broken{'T', 'F', 'S', '1', 1, 0, 0, 0, 7, 0, 0, 0, 7, 'c', 'o', 'm', 'i', 'c',
                                      '2', '1', 24, 0, 0, 0, 'x'};
    const auto brokenPath = dir / "broken.tfs";
    std::ofstream(brokenPath, std::ios::binary).write(reinterpret_cast<const char*>(broken.data()), broken.size());
    // FontSetHasFace reads only the directory, so the broken set, whose record is unreadable,
    // still reports the face; loading it fails.
    EXPECT_TRUE(CTransFont::FontSetHasFace(path.string(), "comic21"));
    EXPECT_FALSE(CTransFont::FontSetHasFace(path.string(), "comic27"));
    EXPECT_TRUE(CTransFont::FontSetHasFace(brokenPath.string(), "comic21"));
    EXPECT_FALSE(font.LoadFromFontSet(brokenPath.string(), "comic21"));
    EXPECT_THROW(CTransFont::FontSetHasFace((dir / "missing.tfs").string(), "comic21"), CFileError);
}

// The count is read after the name, so a rejected count leaves the new name but nothing else. 0,
// 257 and -1 all lie outside 1 to 256.
TEST(CTransFontTest, GlyphCountOutsideOneTo256FailsBeforeAnyGlyph) {
    for (int64_t count : {0, 257, -1}) {
        FontSpec f = Named("bad", 20);
        f.Map['A'] = 1;
        f.Signs = {SignSpec{}, SignSpec{1, 2, fixtures::Tbb1(1, 1, {255})}};
        f.GlyphCount = count;
        CTransFont font;
        EXPECT_FALSE(ReadRecord(font, fixtures::FontRecord(f))) << count;
        ExpectCleared(font);
        EXPECT_EQ(font.Name(), "bad");  // only the name may change
    }
}

// Each case pushes one header field just past its limit. The edge record shows that 30000 line
// height, -30000 char spacing and 30000 line spacing are still accepted.
TEST(CTransFontTest, HeaderFieldsOutOfRangeLeaveTheFontCleared) {
    struct Case {
        int lineHeight, charSpacing, lineSpacing;
    };
    for (const Case& c : {Case{-1, 0, 0}, Case{30001, 0, 0}, Case{5, -30001, 0}, Case{5, 0, 30001}}) {
        FontSpec f = Named("f", c.lineHeight);
        f.CharSpacing = c.charSpacing;
        f.LineSpacing = c.lineSpacing;
        CTransFont font;
        EXPECT_FALSE(ReadRecord(font, fixtures::FontRecord(f)));
        ExpectCleared(font);
    }
    FontSpec edge = Named("f", 30000);
    edge.CharSpacing = -30000;
    edge.LineSpacing = 30000;
    CTransFont font;
    EXPECT_TRUE(ReadRecord(font, fixtures::FontRecord(edge)));
    EXPECT_EQ(font.CharSpacing, -30000);
}

// Entry 200 points past the 150 signs, so it is reset to 0 and the read fails. Entry 149, the last
// valid index, is kept, and so are all 150 signs.
TEST(CTransFontTest, MapEntryPastTheGlyphsIsResetAndFails) {
    FontSpec f = Named("f", 20);
    f.Signs.assign(150, SignSpec{0, 3, std::nullopt});
    f.Map['a'] = 200;
    f.Map['b'] = 149;
    CTransFont font;
    EXPECT_FALSE(ReadRecord(font, fixtures::FontRecord(f)));
    EXPECT_EQ(font.SignCount(), 150);
    EXPECT_EQ(font.Map()['a'], 0);
    EXPECT_EQ(font.Map()['b'], 149);
}

// The damaged image at sign 2 stops the read. Three signs remain and sign 1 keeps its glyph. 'y'
// pointed at 3, which is not below 3, so it is reset to 0.
TEST(CTransFontTest, BrokenGlyphKeepsEarlierRecordsAndASafeMap) {
    FontSpec f = Named("f", 20);
    f.Signs = {SignSpec{0, 4, std::nullopt}, SignSpec{1, 2, fixtures::Tbb1(1, 1, {255})},
               SignSpec{0, 0, fixtures::Tbbs(2, 2, {0x85})},  // a damaged image
               SignSpec{0, 0, std::nullopt}};
    f.Map['x'] = 1;
    f.Map['y'] = 3;  // its record is never reached
    CTransFont font;
    EXPECT_FALSE(ReadRecord(font, fixtures::FontRecord(f)));
    EXPECT_EQ(font.SignCount(), 3);
    EXPECT_NE(font.GetSign(1).Glyph, nullptr);
    EXPECT_EQ(font.Map()['x'], 1);
    EXPECT_EQ(font.Map()['y'], 0);

    // Drawing every code with the damaged font stays inside the glyph array.
    plat::Bitmap dest(50, 30);
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    // Codes 1 to 255, so every map entry is drawn once; nothing is checked beyond the call
    // returning.
    font.DrawText(dest, plat::Rect{0, 0, 50, 30}, 255, plat::kBlack, all);
}

// Every prefix shorter than the full record must fail while keeping the map below SignCount. The
// first signs sit at the accepted limits of ±30000, and the later cases move one of them a step
// past.
TEST(CTransFontTest, TruncatedRecordsAndOffsetsOutOfRange) {
    FontSpec f = Named("f", 20);
    f.Signs = {SignSpec{0, 4, std::nullopt}, SignSpec{-30000, 30000, fixtures::Tbb1(1, 1, {255})}};
    f.Map['x'] = 1;
    const auto record = fixtures::FontRecord(f);
    CTransFont font;
    ASSERT_TRUE(ReadRecord(font, record));
    for (size_t cut = 0; cut < record.size(); ++cut) {
        EXPECT_FALSE(ReadRecord(font, std::vector<uint8_t>(record.begin(), record.begin() + cut))) << cut;
        for (uint8_t m : font.Map()) ASSERT_LT(m, font.SignCount()) << cut;
    }
    FontSpec wide = f;
    wide.Signs[1].Before = -30001;
    EXPECT_FALSE(ReadRecord(font, fixtures::FontRecord(wide)));
    wide = f;
    wide.Signs[1].After = 30001;
    EXPECT_FALSE(ReadRecord(font, fixtures::FontRecord(wide)));
}

// A stream that fails like a broken disk after a number of bytes.
class FailingStream : public CByteStream {
public:
    // Reads go through the wrapped memory stream until one would reach past failAt_; that read
    // throws CFileError instead of returning a short count.
    FailingStream(const std::vector<uint8_t>& data, size_t failAt) : inner_(data.data(), data.size()), failAt_(failAt) {}
    size_t Read(void* dest, size_t size) override {
        if (inner_.Position() + size > failAt_) throw CFileError("read error");
        return inner_.Read(dest, size);
    }
    bool Seek(uint64_t position) override { return inner_.Seek(position); }
    uint64_t Position() const override { return inner_.Position(); }
    uint64_t Size() const override { return inner_.Size(); }

private:
    CMemoryStream inner_;
    size_t failAt_;
};

// Failing 3 bytes before the end hits the last glyph image. The exception must reach the caller,
// and the font must still end up cleared.
TEST(CTransFontTest, StreamErrorDuringGlyphsClearsTheFontAndReachesTheCaller) {
    FontSpec f = Named("f", 20);
    f.Signs = {SignSpec{0, 4, std::nullopt}, SignSpec{0, 0, fixtures::Tbb1(4, 4, std::vector<uint8_t>(16, 9))}};
    f.Map['x'] = 1;
    const auto record = fixtures::FontRecord(f);
    FailingStream stream(record, record.size() - 3);
    CTransFont font;
    EXPECT_THROW(font.ReadFont(stream), CFileError);
    ExpectCleared(font);
}

// A new font has one sign, so both -1 and SignCount() are just outside the valid range.
TEST(CTransFontTest, GetSignOutOfRangeRaises) {
    CTransFont font;
    for (int index : {-1, font.SignCount()}) {
        try {
            font.GetSign(index);
            FAIL() << index;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Index poza zakresem!");
        }
    }
}

// Glyphs as solid blocks, so each one's place shows in the pixels.
class DrawTextTest : public ::testing::Test {
protected:
    // Sign 0 is the blank default. With LineHeight 6 and LineSpacing 2 each line is 8 rows below
    // the last, and CharSpacing 1 is added after every sign.
    void SetUp() override {
        FontSpec f = Named("blocks", 6);
        f.LineSpacing = 2;
        f.CharSpacing = 1;
        f.Signs = {SignSpec{0, 1, std::nullopt},
                   SignSpec{1, 1, fixtures::SolidTbbs(2, 3)},   // A
                   SignSpec{0, 0, fixtures::SolidTbbs(3, 2)},   // B
                   SignSpec{2, 0, fixtures::SolidTbbs(1, 4)},   // C
                   SignSpec{2, 3, std::nullopt}};               // space
        f.Map['A'] = 1;
        f.Map['B'] = 2;
        f.Map['C'] = 3;
        f.Map[' '] = 4;
        ASSERT_TRUE(ReadRecord(font, fixtures::FontRecord(f)));
    }

    // The columns and rows that were painted, as a picture of '#' and '.'.
    static std::vector<std::string> Picture(const plat::Bitmap& b) {
        std::vector<std::string> rows;
        for (int y = 0; y < b.Height(); ++y) {
            std::string row;
            // Any pixel that is not white counts as painted, because the bitmap starts white.
            for (int x = 0; x < b.Width(); ++x) row += b.Pixel(x, y) == plat::kWhite ? '.' : '#';
            rows.push_back(row);
        }
        return rows;
    }

    CTransFont font;
};

TEST_F(DrawTextTest, LineFeedStartsANewLineAtTheLeft) {
    plat::Bitmap dest(16, 14);
    font.DrawText(dest, plat::Rect{1, 1, 16, 14}, 255, plat::kBlack, "AB\nC");
    // A at x 1 + 1 = 2 (2 wide), then 2 + 2 + 1 + 1 = 6 for B; C at 1 + 2, 6 + 2 = 8 rows lower.
    const std::vector<std::string> expected = {
        "................",
        "..##..###.......",
        "..##..###.......",
        "..##............",
        "................",
        "................",
        "................",
        "................",
        "................",
        "...#............",
        "...#............",
        "...#............",
        "...#............",
        "................",
    };
    EXPECT_EQ(Picture(dest), expected);
}

TEST_F(DrawTextTest, GlyphWithoutImageAdvancesByItsOffsetsAndSpacing) {
    plat::Bitmap dest(16, 4);
    font.DrawText(dest, plat::Rect{0, 0, 16, 4}, 255, plat::kBlack, "A B");
    // A: 0 + 1 -> 1, +2 +1 +1 = 5; space: +2 +3 +1 = 11; B at 11.
    EXPECT_EQ(Picture(dest)[0], ".##........###..");
}

TEST_F(DrawTextTest, CarriageReturnGoesBackToTheLeftOnTheSameLine) {
    plat::Bitmap dest(8, 4);
    font.DrawText(dest, plat::Rect{0, 0, 8, 4}, 255, plat::kBlack, "BBB\rC");
    // Row 3 lies below B's 2 rows, so only C shows there. '\r' sent x back to 0, and C's Before of
    // 2 puts it at column 2.
    EXPECT_EQ(Picture(dest)[3], "..#.....");
}

TEST_F(DrawTextTest, TheRectangleClipsEveryGlyph) {
    plat::Bitmap dest(16, 6);
    // A covers x 1–2 and B starts at 1+2+1+1 = 5, so width 7 cuts B to columns 5–6. Height 2 keeps
    // only the first two rows of A.
    font.DrawText(dest, plat::Rect{0, 0, 7, 2}, 255, plat::kBlack, "AB");
    EXPECT_EQ(Picture(dest)[0], ".##..##.........");
    EXPECT_EQ(Picture(dest)[1], ".##..##.........");
    EXPECT_EQ(Picture(dest)[2], "................");
}

// With an all-zero map every byte, including the UTF-8 bytes and '\n', draws sign 0, which has no
// image. CharSpacing only moves the pen.
TEST(CTransFontDrawTest, ClearedFontDrawsNothing) {
    CTransFont font;
    font.CharSpacing = 3;
    plat::Bitmap dest(8, 8);
    font.DrawText(dest, plat::Rect{0, 0, 8, 8}, 255, plat::kBlack, "Zażółć\n");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(dest.Pixel(x, y), plat::kWhite);
}

}  // namespace
