/*
 * Tests a pack of named pictures. ResourcePackWriter gathers bitmaps by name and serialises them,
 * and ResourcePackReader opens the bytes from a file or from memory, lists the names and loads
 * pictures back as 24-bit bitmaps. The fixture's three pictures give a fixed byte layout, which
 * the damage tests edit at computed offsets to check that a bad field fails only the entries it
 * reaches. OtworzBMP loads through a process-wide pack path set by SetResourcePackPath. The
 * run-length tests round-trip pixel streams and refuse streams whose pixel totals disagree with
 * the picture.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/ResourcePack.h"
#include "gfx/ResourcePackReader.h"
#include "gfx/ResourcePackRuns.h"
#include "gfx/ResourcePackWriter.h"
#include "support/Paths.h"

namespace {

void Paint(plat::Bitmap& b, int seed) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, plat::MakeColour(x * 7 + seed, y * 13 + seed, x * y + seed));
}

// Compares through Pixel, so pictures stored in different pixel formats still match when their
// colours agree.
bool SamePicture(const plat::Bitmap& a, const plat::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// Three pictures: 24-bit, 32-bit and a one-pixel one.
class ResourcePackTest : public ::testing::Test {
protected:
    ResourcePackTest() : stop(70, 60), glyph(5, 6, plat::PixelFormat::Bgrx32), dot(1, 1) {
        Paint(stop, 1);
        Paint(glyph, 2);
        dot.SetPixel(0, 0, plat::kRed);
    }
    // Adds the pictures in the reverse of the order in which Names() later reports them.
    void AddAll(ResourcePackWriter& w) {
        w.Add("stop_D", stop);
        w.Add("a_s", glyph);
        w.Add("S_CHBUT_A", dot);
    }
    std::vector<uint8_t> Pack() {
        ResourcePackWriter w;
        AddAll(w);
        return w.Serialize();
    }

    plat::Bitmap stop, glyph, dot;
};

TEST_F(ResourcePackTest, RoundTripThroughAFile) {
    testsupport::TempDir dir;
    ResourcePackWriter writer;
    AddAll(writer);
    ASSERT_TRUE(writer.Save((dir / "resource.pak").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "resource.pak.tmp"));

    ResourcePackReader reader;
    ASSERT_TRUE(reader.Open((dir / "resource.pak").string()));
    // Names come back sorted by byte value, so upper-case S_CHBUT_A precedes a_s.
    EXPECT_EQ(reader.Names(), (std::vector<std::string>{"S_CHBUT_A", "a_s", "stop_D"}));
    for (const auto& [name, original] : {std::pair<const char*, plat::Bitmap*>{"stop_D", &stop}, {"a_s", &glyph}, {"S_CHBUT_A", &dot}}) {
        plat::Bitmap loaded;
        ASSERT_TRUE(reader.Load(name, loaded)) << name;
        // Even the 32-bit glyph must load as Bgr24.
        EXPECT_EQ(loaded.Format(), plat::PixelFormat::Bgr24) << name;
        EXPECT_TRUE(SamePicture(loaded, *original)) << name;
    }
}

TEST_F(ResourcePackTest, SameContentGivesTheSameBytesInAnyOrder) {
    ResourcePackWriter reversed;
    reversed.Add("S_CHBUT_A", dot);
    reversed.Add("a_s", glyph);
    // stop_D first gets the dot's pixels and is then replaced, and all adds run in reverse order.
    // The bytes must still equal Pack(), so neither order nor a replaced entry leaves a trace.
    reversed.Add("stop_D", dot);
    reversed.Add("stop_D", stop);  // added again: replaced
    EXPECT_EQ(reversed.Serialize(), Pack());
}

TEST_F(ResourcePackTest, WriterRefusesBadNamesAndUnwritablePaths) {
    ResourcePackWriter w;
    EXPECT_THROW(w.Add("", dot), std::invalid_argument);
    // 70000 characters cannot fit the two-byte name length that the damage tests write at each
    // entry's start.
    EXPECT_THROW(w.Add(std::string(70000, 'x'), dot), std::invalid_argument);
    w.Add("dot", dot);
    testsupport::TempDir dir;
    // Saving into a folder that does not exist must report failure, not throw.
    EXPECT_FALSE(w.Save((dir / "no-such-folder" / "resource.pak").string()));
}

TEST_F(ResourcePackTest, OtworzBMPUsesTheProcessWidePack) {
    testsupport::TempDir dir;
    ResourcePackWriter writer;
    AddAll(writer);
    ASSERT_TRUE(writer.Save((dir / "pack.pak").string()));

    SetResourcePackPath((dir / "missing.pak").string());
    plat::Bitmap b(3, 3);
    EXPECT_FALSE(OtworzBMP("stop_D", b));
    EXPECT_EQ(b.Width(), 3);

    SetResourcePackPath((dir / "pack.pak").string());
    EXPECT_TRUE(OtworzBMP("stop_D", b));
    EXPECT_TRUE(SamePicture(b, stop));
    plat::Bitmap untouched(2, 2);
    untouched.SetPixel(1, 1, plat::kBlue);
    EXPECT_FALSE(OtworzBMP("Stop_D", untouched));  // names are exact, with case
    EXPECT_FALSE(OtworzBMP("stop", untouched));
    EXPECT_EQ(untouched.Width(), 2);
    EXPECT_EQ(untouched.Pixel(1, 1), plat::kBlue);

    std::vector<std::string> names;
    EXPECT_TRUE(ListResourcePack((dir / "pack.pak").string(), names));
    EXPECT_EQ(names.size(), 3u);
    EXPECT_FALSE(ListResourcePack((dir / "missing.pak").string(), names));
    // Points the process-wide path back at resource.pak so it does not stay on this test's
    // temporary folder.
    SetResourcePackPath("resource.pak");
}

// Offsets in the pack above: header 12; entries "S_CHBUT_A" (23 + 9), "a_s" (23 + 3), "stop_D" (23 + 6).
constexpr size_t kFirstEntry = 12;
// Each entry is a 2-byte name length, the name, a 4-byte width, a 4-byte height, a format byte, an
// 8-byte data offset and 4 more bytes, which gives 23 plus the name.
constexpr size_t kSecondEntry = kFirstEntry + 32;
constexpr size_t kThirdEntry = kSecondEntry + 26;

// Writes v as n little-endian bytes starting at position at, overwriting what was there.
void PutLe(std::vector<uint8_t>& bytes, size_t at, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

struct Loads {
    bool opened;
    bool dot, glyph, stop;
};

Loads TryAll(const std::vector<uint8_t>& bytes) {
    ResourcePackReader reader;
    // One reader and one bitmap serve all three loads. Every load is tried even when OpenMemory
    // failed, so a failed open must also make every load fail.
    Loads r{reader.OpenMemory(bytes.data(), bytes.size()), false, false, false};
    plat::Bitmap b;
    r.dot = reader.Load("S_CHBUT_A", b);
    r.glyph = reader.Load("a_s", b);
    r.stop = reader.Load("stop_D", b);
    return r;
}

TEST_F(ResourcePackTest, DamagedPacksFailOnlyForTheAffectedNames) {
    const std::vector<uint8_t> good = Pack();
    // Guards the offsets above by checking that the third entry's name follows its 2-byte length.
    ASSERT_EQ(std::string(good.begin() + kThirdEntry + 2, good.begin() + kThirdEntry + 8), "stop_D");
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
        Loads expected;
    };
    // The header holds four bytes each at 0, 4 and 8, the last being the entry count, and an
    // oversized count must not stop the three real entries loading. A bad field fails only its own
    // entry, except a name length running past the end, which also loses every entry after it.
    const Case cases[] = {
        {"intact", [](std::vector<uint8_t>&) {}, {true, true, true, true}},
        {"bad magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, {false, false, false, false}},
        {"unknown version", [](std::vector<uint8_t>& b) { PutLe(b, 4, 2, 4); }, {false, false, false, false}},
        {"huge entry count", [](std::vector<uint8_t>& b) { PutLe(b, 8, 0xFFFFFFFF, 4); }, {true, true, true, true}},
        {"unknown pixel format", [](std::vector<uint8_t>& b) { b[kSecondEntry + 2 + 3 + 8] = 9; }, {true, true, false, true}},
        {"width not matching the length", [](std::vector<uint8_t>& b) { PutLe(b, kSecondEntry + 5, 6, 4); }, {true, true, false, true}},
        {"width x height wrapping in 32 bits", [](std::vector<uint8_t>& b) {
             // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and must not pass as an empty
             // picture.
             PutLe(b, kSecondEntry + 5, 65536, 4);
             PutLe(b, kSecondEntry + 9, 65536, 4);
         }, {true, true, false, true}},
        {"no width but a height", [](std::vector<uint8_t>& b) {
             // Zeroing the width and the entry's last four bytes leaves only the height nonzero,
             // which the reader must still refuse.
             PutLe(b, kSecondEntry + 5, 0, 4);
             PutLe(b, kSecondEntry + 22, 0, 4);
         }, {true, true, false, true}},
        {"data past the end", [](std::vector<uint8_t>& b) { PutLe(b, kThirdEntry + 8 + 9, b.size() - 10, 8); }, {true, true, true, false}},
        {"offset wrapping in 64 bits", [](std::vector<uint8_t>& b) { PutLe(b, kThirdEntry + 8 + 9, ~uint64_t{0} - 5, 8); }, {true, true, true, false}},
        {"name length past the end", [](std::vector<uint8_t>& b) { PutLe(b, kSecondEntry, 0xFFFF, 2); }, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        const Loads got = TryAll(bytes);
        EXPECT_EQ(got.opened, c.expected.opened) << c.what;
        EXPECT_EQ(got.dot, c.expected.dot) << c.what;
        EXPECT_EQ(got.glyph, c.expected.glyph) << c.what;
        EXPECT_EQ(got.stop, c.expected.stop) << c.what;
    }
}

TEST_F(ResourcePackTest, EveryTruncationIsSafe) {
    const std::vector<uint8_t> good = Pack();
    // Every cut inside the header and directory, then cuts through the pixel data.
    for (size_t size = 0; size < good.size(); size += size < 200 ? 1 : 97) {
        const std::vector<uint8_t> cut(good.begin(), good.begin() + size);
        const Loads got = TryAll(cut);
        // The last picture's data is at the end of the file, so it is always lost.
        EXPECT_FALSE(got.stop) << size;
    }
}

TEST_F(ResourcePackTest, DuplicateNamesInADamagedPackTakeTheFirst) {
    std::vector<uint8_t> bytes = Pack();
    // Rename the third entry "stop_D" to a second "a_s": its fields and all data move 3 bytes up.
    PutLe(bytes, kThirdEntry, 3, 2);
    bytes.erase(bytes.begin() + kThirdEntry + 2, bytes.begin() + kThirdEntry + 5);
    std::memcpy(bytes.data() + kThirdEntry + 2, "a_s", 3);
    // The data offsets all moved 3 bytes towards the start.
    for (size_t entry : {kFirstEntry + 2 + 9, kSecondEntry + 2 + 3, kThirdEntry + 2 + 3}) {
        // Reads the stored 8-byte little-endian offset from its top byte down, then writes it back
        // 3 lower.
        uint64_t offset = 0;
        for (int i = 7; i >= 0; --i) offset = (offset << 8) | bytes[entry + 9 + i];
        PutLe(bytes, entry + 9, offset - 3, 8);
    }
    ResourcePackReader reader;
    ASSERT_TRUE(reader.OpenMemory(bytes.data(), bytes.size()));
    plat::Bitmap b;
    // With two a_s entries the reader must serve the first one, the glyph, and the renamed entry
    // leaves no stop_D behind.
    ASSERT_TRUE(reader.Load("a_s", b));
    EXPECT_TRUE(SamePicture(b, glyph));
    EXPECT_FALSE(reader.Contains("stop_D"));
}

// Runs: flat pictures (buttons, letter tiles) are stored run-length coded.
std::vector<uint8_t> Pixels(std::initializer_list<std::pair<int, uint32_t>> spans) {
    // Expands (count, colour) spans into blue, green, red bytes, low byte first, so {2, 0x123456}
    // gives 56 34 12 56 34 12.
    std::vector<uint8_t> bgr;
    for (const auto& [count, colour] : spans)
        for (int i = 0; i < count; ++i) bgr.insert(bgr.end(), {uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16)});
    return bgr;
}

std::vector<uint8_t> Noise(int count) {
    std::vector<uint8_t> bgr;
    for (int i = 0; i < count * 3; ++i) bgr.push_back(static_cast<uint8_t>(i * 37 + i / 3));
    return bgr;
}

TEST(ResourcePackRunsTest, RoundTripsRunsAndLiteralsOfEveryLength) {
    std::vector<std::vector<uint8_t>> pictures = {
        Pixels({{1, 0x123456}}),
        Pixels({{2, 0x123456}}),
        Pixels({{300, 0xFFFFFF}}),                                   // runs longer than one token
        Noise(300),                                                  // literals longer than one token
        Pixels({{1, 1}, {1, 2}, {2, 3}, {1, 4}, {129, 5}, {130, 6}, {1, 7}}),
    };
    std::vector<uint8_t> mixed = Noise(5);
    const auto flat = Pixels({{40, 0xABCDEF}});
    mixed.insert(mixed.end(), flat.begin(), flat.end());
    pictures.push_back(mixed);
    for (const auto& bgr : pictures) {
        const size_t pixels = bgr.size() / 3;
        const std::vector<uint8_t> runs = resourcepack::EncodeRuns(bgr.data(), pixels);
        // decoded has one spare pixel, so asking for pixels + 1 cannot write out of bounds. That
        // call must fail, because the stream holds exactly pixels.
        std::vector<uint8_t> decoded(bgr.size() + 3);
        EXPECT_FALSE(resourcepack::DecodeRuns(runs.data(), runs.size(), decoded.data(), pixels + 1));
        ASSERT_TRUE(resourcepack::DecodeRuns(runs.data(), runs.size(), decoded.data(), pixels)) << pixels;
        decoded.resize(bgr.size());
        EXPECT_EQ(decoded, bgr) << pixels;
    }
    EXPECT_EQ(resourcepack::EncodeRuns(pictures[2].data(), 300).size(), 12u);  // 129 + 129 + 42
}

TEST(ResourcePackRunsTest, StreamsThatDoNotAddUpAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> runs;
        uint64_t pixels;
        bool ok;
    };
    const Case cases[] = {
        {"literal cut short", {0x01, 1, 2, 3, 4, 5}, 2, false},
        {"run without its pixel", {0x80, 1, 2}, 2, false},
        {"more pixels than the picture", {0x81, 1, 2, 3}, 2, false},
        {"fewer pixels than the picture", {0x80, 1, 2, 3}, 3, false},
        {"nothing for a picture", {}, 1, false},
        {"nothing for nothing", {}, 0, true},
        {"a huge run for a small picture", {0xFF, 1, 2, 3}, 1, false},
    };
    for (const Case& c : cases) {
        // Exactly the picture's room: a stream that says more must stop before writing past it.
        std::vector<uint8_t> out(3 * c.pixels);
        EXPECT_EQ(resourcepack::DecodeRuns(c.runs.data(), c.runs.size(), out.data(), c.pixels), c.ok) << c.what;
    }
}

TEST(ResourcePackRunsTest, FlatPicturesAreStoredSmallerAndReadBackExactly) {
    plat::Bitmap button(70, 60);
    button.SetPixel(10, 10, plat::kRed);
    button.SetPixel(69, 59, plat::kBlue);
    ResourcePackWriter writer;
    writer.Add("stop_M", button);
    const std::vector<uint8_t> bytes = writer.Serialize();
    // 70 x 60 x 3 = 12600 raw bytes, and the whole pack, directory included, must come in under
    // 1260.
    EXPECT_LT(bytes.size(), 70u * 60 * 3 / 10);
    ResourcePackReader reader;
    ASSERT_TRUE(reader.OpenMemory(bytes.data(), bytes.size()));
    plat::Bitmap loaded;
    ASSERT_TRUE(reader.Load("stop_M", loaded));
    EXPECT_TRUE(SamePicture(loaded, button));

    // A damaged run stream fails the name and leaves the bitmap alone.
    // The first token (after the 12-byte header and the 29-byte entry) is 129 white pixels;
    // one pixel fewer leaves the picture short.
    std::vector<uint8_t> damaged = bytes;
    ASSERT_EQ(damaged[41], 0xFF);
    damaged[41] = 0xFE;
    ASSERT_TRUE(reader.OpenMemory(damaged.data(), damaged.size()));
    // A failed load must leave the 3 x 2 destination's size as it was.
    plat::Bitmap untouched(3, 2);
    EXPECT_FALSE(reader.Load("stop_M", untouched));
    EXPECT_EQ(untouched.Width(), 3);
}

}  // namespace
