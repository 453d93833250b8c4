// Proves the data pack beside the built game complete and well-formed, read with the program's
// own loaders: every data file at its size, every named picture, the font set's faces, the
// sprite pairs' transparency, the buttons' masks, the menu tabs' places and the sounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "PackInventory.h"
#include "app/CDisplay.h"
#include "content/WordPictures.h"
#include "content/WordTable.h"
#include "gfx/BmpReader.h"
#include "gfx/CTransBitmap.h"
#include "gfx/CTransFont.h"
#include "gfx/Jpeg.h"
#include "gfx/ResourcePack.h"
#include "menu/TFormMainLayout.h"
#include "platform/Bitmap.h"
#include "support/Paths.h"

namespace {

using packinventory::DataFile;
using packinventory::FileKind;
using packinventory::NameKind;

std::filesystem::path Game(std::string_view relative) { return testsupport::GameDir() / relative; }

// Every test starts here: without a pack there is nothing to check, and the reason must be plain.
::testing::AssertionResult PackIsBuilt() {
    for (const char* item : {"resource.pak", "Data"}) {
        if (!std::filesystem::exists(Game(item))) {
            return ::testing::AssertionFailure()
                   << "the data pack is missing: " << Game(item).string()
                   << " does not exist. Build the game with the data pack (cmake -DMOWIAKI_PACK=ON, "
                      "target mowiaki-pack) in " << testsupport::GameDir().string();
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// A canonical PCM WAVE: RIFF, "fmt " with PCM 16-bit mono 22050 Hz, then "data".
::testing::AssertionResult IsShortMonoPcm(const std::vector<uint8_t>& f) {
    if (f.size() < 44 || std::memcmp(f.data(), "RIFF", 4) != 0 || std::memcmp(f.data() + 8, "WAVE", 4) != 0 ||
        std::memcmp(f.data() + 12, "fmt ", 4) != 0 || std::memcmp(f.data() + 36, "data", 4) != 0) {
        return ::testing::AssertionFailure() << "not a plain RIFF WAVE file";
    }
    if (U16(f, 20) != 1 || U16(f, 22) != 1 || U32(f, 24) != 22050 || U16(f, 34) != 16 || U16(f, 32) != 2) {
        return ::testing::AssertionFailure() << "not PCM 16-bit mono 22050 Hz";
    }
    if (U32(f, 4) != f.size() - 8 || U32(f, 40) != f.size() - 44) {
        return ::testing::AssertionFailure() << "chunk sizes do not match the file";
    }
    const double seconds = (f.size() - 44) / 2.0 / 22050;
    if (seconds < 0.3 || seconds > 2.5) return ::testing::AssertionFailure() << "lasts " << seconds << " s";
    return ::testing::AssertionSuccess();
}

std::string WhiteOf(std::string_view overBlack) {
    std::string path(overBlack);
    static constexpr std::pair<const char*, const char*> kPairs[] = {
        {"mKom_pc_B", "mKom_pc_W"}, {"ZoomExB", "ZoomExW"}, {"nurBA", "nurWA"}, {"lusBalB", "lusBalW"}, {"lusUsmB", "lusUsmW"}};
    for (const auto& [from, to] : kPairs) {
        const auto at = path.find(from);
        if (at != std::string::npos) return path.replace(at, std::strlen(from), to);
    }
    return path;
}

TEST(DataPack, EveryDataFileLoadsWithTheProgramsLoadersAtItsSize) {
    ASSERT_TRUE(PackIsBuilt());
    for (const DataFile& file : packinventory::kDataFiles) {
        SCOPED_TRACE(std::string(file.Path));
        const std::string path = Game(file.Path).string();
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "missing";
        plat::Bitmap picture;
        switch (file.Kind) {
            case FileKind::Picture:
            case FileKind::Mask:
            case FileKind::SpriteBlack:
            case FileKind::SpriteWhite: {
                std::string error;
                ASSERT_TRUE(DecodeJpegFile(path, picture, &error)) << error;
                EXPECT_EQ(picture.Format(), plat::PixelFormat::Bgr24);
                EXPECT_EQ(picture.Width(), file.Width);
                EXPECT_EQ(picture.Height(), file.Height);
                break;
            }
            case FileKind::Bmp:
                ASSERT_TRUE(ReadBmpFile(path, picture));
                EXPECT_EQ(picture.Width(), file.Width);
                EXPECT_EQ(picture.Height(), file.Height);
                break;
            case FileKind::Sound:
                EXPECT_TRUE(IsShortMonoPcm(ReadAll(path)));
                break;
            case FileKind::FontSet:
                break;  // its own test below
        }
    }
}

// The inventory lists the files of the fifteen original words; every other word of the table needs
// the same three.
TEST(DataPack, EveryWordOfTheTableHasItsPicturesAndSound) {
    ASSERT_TRUE(PackIsBuilt());
    for (const WordSource& word : WordTable()) {
        SCOPED_TRACE(word.Key);
        plat::Bitmap large, small;
        std::string error;
        ASSERT_TRUE(DecodeJpegFile(Game(WordPicturePath(word.Key)).string(), large, &error)) << error;
        EXPECT_EQ(large.Width(), 400);
        EXPECT_EQ(large.Height(), 300);
        ASSERT_TRUE(ReadBmpFile(Game(SmallWordPicturePath(word.Key)).string(), small));
        EXPECT_EQ(small.Width(), 150);
        EXPECT_EQ(small.Height(), 200);
        EXPECT_TRUE(IsShortMonoPcm(ReadAll(Game(std::string("Data/Smd/") + word.Key + ".pw").string())));
    }
}

TEST(DataPack, MasksAreGreyWithBlackEdgesAndAWhiteWindow) {
    ASSERT_TRUE(PackIsBuilt());
    for (const DataFile& file : packinventory::kDataFiles) {
        if (file.Kind != FileKind::Mask) continue;
        SCOPED_TRACE(std::string(file.Path));
        plat::Bitmap mask;
        ASSERT_TRUE(DecodeJpegFile(Game(file.Path).string(), mask));
        // Only the first byte (blue) counts; near-black corners, a fully white middle.
        EXPECT_LE(mask.ScanLine(0)[0], 8);
        EXPECT_LE(mask.ScanLine(mask.Height() - 1)[3 * (mask.Width() - 1)], 8);
        EXPECT_GE(mask.ScanLine(mask.Height() / 2)[3 * (mask.Width() / 2)], 250);
    }
}

TEST(DataPack, SpritePairsAreClearInTheCornersAndOpaqueInTheMiddle) {
    ASSERT_TRUE(PackIsBuilt());
    int pairs = 0;
    for (const DataFile& file : packinventory::kDataFiles) {
        if (file.Kind != FileKind::SpriteBlack) continue;
        SCOPED_TRACE(std::string(file.Path));
        plat::Bitmap overBlack, overWhite, colour, alpha;
        ASSERT_TRUE(DecodeJpegFile(Game(file.Path).string(), overBlack));
        ASSERT_TRUE(DecodeJpegFile(Game(WhiteOf(file.Path)).string(), overWhite)) << WhiteOf(file.Path);
        ASSERT_TRUE(BuildSpriteFromPair(overBlack, overWhite, colour, alpha));
        const int w = alpha.Width(), h = alpha.Height();
        const auto a = [&alpha](int x, int y) { return static_cast<int>(alpha.ScanLine(y)[x]); };
        EXPECT_EQ(a(0, 0), 0);
        EXPECT_EQ(a(w - 1, 0), 0);
        EXPECT_EQ(a(0, h - 1), 0);
        EXPECT_EQ(a(w - 1, h - 1), 0);
        EXPECT_EQ(a(w / 2, h / 2), 255);
        ++pairs;
    }
    EXPECT_EQ(pairs, 3 + 40 + 4);  // please-wait, two zoom frames, 2 x 20 diver frames, 2 x 2 of the mirror
}

// The selected tab opens into the settings page: in the picture of tab k only tab k shows the page's
// cream just under its top edge, where the menu's own layout takes the clicks of each tab.
TEST(DataPack, EachTabPictureSelectsItsOwnTabInsideThatTabsClickRows) {
    ASSERT_TRUE(PackIsBuilt());
    const auto isPage = [](const uint8_t* bgr) {  // the page's cream 0xFFF4DC, give or take the JPEG
        return std::abs(bgr[2] - 0xFF) + std::abs(bgr[1] - 0xF4) + std::abs(bgr[0] - 0xDC) <= 24;
    };
    for (const plat::Size screen : {plat::Size{800, 600}, plat::Size{1024, 768}}) {
        const CDisplay display(screen);
        const TFormMainLayout layout(display);
        for (int selected = 1; selected <= TFormMainLayout::kTabCount; ++selected) {
            SCOPED_TRACE(layout.TabPicturePath(selected));
            plat::Bitmap picture;
            ASSERT_TRUE(DecodeJpegFile(Game(layout.TabPicturePath(selected)).string(), picture));
            const int x = picture.Width() * 6 / 10;  // right of the icon, above the label
            for (int tab = 1; tab <= TFormMainLayout::kTabCount; ++tab) {
                int top = -1, bottom = -1;
                for (int y = 0; y < picture.Height(); ++y) {
                    if (layout.TabAt(y) != tab) continue;
                    if (top < 0) top = y;
                    bottom = y;
                }
                ASSERT_GE(top, 0) << "tab " << tab << " takes no clicks";
                const int y = top + (bottom - top) / 8;
                EXPECT_EQ(isPage(picture.ScanLine(y) + 3 * x), tab == selected) << "tab " << tab << " at row " << y;
            }
        }
    }
}

TEST(DataPack, EveryNamedPictureLoadsThroughOtworzBMPAtItsSize) {
    ASSERT_TRUE(PackIsBuilt());
    SetResourcePackPath(Game("resource.pak").string());
    for (const auto& entry : packinventory::kNamedPictures) {
        SCOPED_TRACE(std::string(entry.Name));
        plat::Bitmap picture;
        ASSERT_TRUE(OtworzBMP(std::string(entry.Name), picture));
        EXPECT_EQ(picture.Width(), entry.Width);
        EXPECT_EQ(picture.Height(), entry.Height);
    }
}

// The program ORs the mask onto the screen and ANDs the state picture over it: the mask must
// be exactly black and white, and every state picture exactly white outside the mask.
TEST(DataPack, ButtonMasksAreExactlyBlackAndWhiteAndStatesWhiteOutsideThem) {
    ASSERT_TRUE(PackIsBuilt());
    SetResourcePackPath(Game("resource.pak").string());
    for (const auto& entry : packinventory::kNamedPictures) {
        if (entry.Kind != NameKind::ButtonMask && entry.Kind != NameKind::ScrollMask) continue;
        const std::string name(entry.Name);
        const std::string base = name.substr(0, name.size() - 1);  // "stop_M" -> "stop_"
        SCOPED_TRACE(name);
        plat::Bitmap mask;
        ASSERT_TRUE(OtworzBMP(name, mask));
        int black = 0, white = 0;
        for (int y = 0; y < mask.Height(); ++y) {
            const uint8_t* row = mask.ScanLine(y);
            for (int i = 0; i < 3 * mask.Width(); ++i) {
                ASSERT_TRUE(row[i] == 0 || row[i] == 255) << "grey mask pixel at row " << y;
                (row[i] == 0 ? black : white)++;
            }
        }
        EXPECT_GT(black, 0);
        EXPECT_GT(white, black);
        const std::vector<std::string> states = entry.Kind == NameKind::ScrollMask
                                                    ? std::vector<std::string>{base + "D"}
                                                    : std::vector<std::string>{base + "D", base + "A", base};
        for (const std::string& stateName : states) {
            plat::Bitmap state;
            ASSERT_TRUE(OtworzBMP(stateName, state)) << stateName;
            ASSERT_EQ(state.Width(), mask.Width());
            ASSERT_EQ(state.Height(), mask.Height());
            for (int y = 0; y < mask.Height(); ++y) {
                for (int i = 0; i < 3 * mask.Width(); ++i) {
                    if (mask.ScanLine(y)[i] == 0) {
                        ASSERT_EQ(state.ScanLine(y)[i], 255) << stateName << " row " << y;
                    }
                }
            }
        }
    }
}

TEST(DataPack, BothFontFacesMapEveryPolishLetterAndTheArrow) {
    ASSERT_TRUE(PackIsBuilt());
    // ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż in Windows-1250, the letters of the diver's labels and 0xC4 (the arrow).
    const unsigned char codes[] = {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF, 0xB9, 0xE6, 0xEA, 0xB3,
                                   0xF1, 0xF3, 0x9C, 0x9F, 0xBF, 'S', 'T', 'A', 'R', 'K', 'O', 'N', 'I', 'E', 'C', 'D', 0xC4};
    for (const char* face : {"comic21", "comic27"}) {
        SCOPED_TRACE(face);
        CTransFont font;
        ASSERT_TRUE(font.LoadFromFontSet(Game("Data/Intf/Spec/gafont.tfs").string(), face));
        EXPECT_EQ(font.Name(), face);
        EXPECT_GT(font.LineHeight, 0);
        for (unsigned char c : codes) {
            const int index = font.Map()[c];
            EXPECT_NE(index, 0) << "code 0x" << std::hex << int(c) << " is not mapped";
            EXPECT_NE(font.GetSign(index).Glyph, nullptr) << "code 0x" << std::hex << int(c) << " has no image";
        }
        // The labels of the diver screen must fit their bands: capitals no taller than the line.
        const auto& d = font.GetSign(font.Map()['D']);
        EXPECT_LE(d.Glyph->Height(), font.LineHeight + 8);
    }
}

TEST(DataPack, LicencesShipBesideThePack) {
    ASSERT_TRUE(PackIsBuilt());
    for (const char* name : {"NOTICE.txt", "noto-emoji-Apache-2.0.txt", "fluent-emoji-MIT.txt", "openmoji-CC-BY-SA-4.0.txt",
                             "twemoji-CC-BY-4.0.txt", "comic-neue-copyright.txt"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(Game("licenses") / name)) << name;
    }
}

}  // namespace
