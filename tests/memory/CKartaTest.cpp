// A card's pictures: the back of the graphics set, and a white card when a picture is missing.
#include <gtest/gtest.h>

#include <fstream>

#include "MemoryFixtures.h"
#include "app/CDisplay.h"

namespace memorytest {
namespace {

class CKartaTest : public MemoryGameTest {
protected:
    ~CKartaTest() override {
        game.reset();
        SetDisplay(plat::Size{1024, 768});
    }
};

TEST_F(CKartaTest, TheBackIsScaledToTheSmallSetAndKeptAsIsInTheLargeOne) {
    struct Case {
        plat::Size screen, back;
    };
    WriteJpeg("Data/Intf/Spec/blkcard0.xji", 70, 95, plat::kBlue);
    for (const Case& c : {Case{{800, 600}, {62, 84}}, Case{{1024, 768}, {70, 95}}}) {
        SetDisplay(c.screen);
        NewGame(3);
        const CKarta& card = First(0);
        EXPECT_EQ(card.back.Width(), c.back.Width);
        EXPECT_EQ(card.back.Height(), c.back.Height);
        EXPECT_TRUE(Near(card.back.Pixel(c.back.Width - 1, c.back.Height - 1), plat::kBlue));
    }
}

TEST_F(CKartaTest, ACardWhosePicturesCannotBeMadeIsAWhiteCardThatStillPlays) {
    // A back that is no JPEG, and words whose pictures were never loaded.
    std::filesystem::create_directories("Data/Intf/Spec");
    std::ofstream("Data/Intf/Spec/blkcard0.xji") << "not a picture";
    SetDisplay(plat::Size{800, 600});
    NewGame(3);
    for (int slot = 0; slot < game->SlotCount(); ++slot) {
        const CKarta& card = *game->Card(slot);
        for (const plat::Bitmap* picture : {&card.face, &card.back}) {
            EXPECT_EQ(picture->Width(), 62);
            EXPECT_EQ(picture->Height(), 84);
            EXPECT_EQ(picture->Pixel(30, 40), plat::kWhite);
        }
        EXPECT_EQ(card.Place().Width(), 62);
        EXPECT_TRUE(card.InPlay());
    }
    for (int word = 0; word < 3; ++word) Find(word);
    EXPECT_TRUE(game->IsFinished());
    EXPECT_EQ(host.Count("stop"), 1);
}

}  // namespace
}  // namespace memorytest
