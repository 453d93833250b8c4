// The application error's texts and owner, and the splash form with and without its picture.
#include <gtest/gtest.h>

#include <fstream>

#include "StartupHarness.h"
#include "app/Program.h"
#include "app/TFormSplashScreen.h"
#include "gfx/CBlad.h"
#include "gfx/Jpeg.h"
#include "root/ProgramReset.h"
#include "support/HeadlessApp.h"

namespace startuptest {
namespace {

namespace fs = std::filesystem;

// Codes 1 to 3 carry their own texts; 0, 4 and -1 fall back to what() returning Blad.
TEST(Blad, CarriesTheTextOfItsCode) {
    const std::pair<int16_t, const char*> cases[] = {
        {1, "          Brak zasobów !\n\nProszę przeinstalować program."},
        {2, "Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą."},
        {3, "Plik statystyk nie został poprawnie stworzony."},
        {0, "Blad"},
        {4, "Blad"},
        {-1, "Blad"},
    };
    for (const auto& [code, text] : cases) {
        const CBlad blad(code);
        EXPECT_EQ(blad.Kod, code);
        EXPECT_STREQ(blad.what(), text) << code;
    }
    // The missing-resources text is indented by exactly ten spaces before its first word.
    const std::string missing = CBlad(1).what();
    EXPECT_EQ(missing.find_first_not_of(' '), 10u);
}

class BladShown : public ::testing::Test {
protected:
    // ResetProgram runs in the destructor body, before any member is destroyed, so program state
    // is cleared while the headless application and the temporary current folder still exist.
    ~BladShown() override { ResetProgram(); }
    testsupport::TempDir temp;
    // Declared after temp, so the folder exists before it becomes current and is left again before
    // it is deleted.
    ScopedCurrentDir inTemp{temp.Path()};
    testsupport::HeadlessApp app{1024, 768};
};

TEST_F(BladShown, IsOwnedByTheSplashWhileItExistsThenByTheApplicationWindow) {
    ShowSplashScreen();
    // While the splash exists MessageBoxOwner gives it, so this first box is owned by the splash.
    CBlad(2).ShowError(MessageBoxOwner());
    DestroySplashScreen();
    // After DestroySplashScreen the owner is the application window, whose caption the log records
    // as empty.
    CBlad(2).ShowError(MessageBoxOwner());
    ASSERT_EQ(app.MessageBoxes().size(), 2u);
    for (const plat::MessageBoxRecord& box : app.MessageBoxes()) {
        EXPECT_EQ(box.Text, "Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą.");
        EXPECT_EQ(box.Caption, "Mowiaki - Błąd");
        EXPECT_EQ(box.Icon, plat::MessageBoxIcon::Information);
    }
    EXPECT_EQ(app.MessageBoxes()[0].OwnerCaption, "Mowiaki Splash");
    EXPECT_EQ(app.MessageBoxes()[1].OwnerCaption, "");
}

// A code without a text shows an empty message, and a null owner is accepted.
TEST_F(BladShown, OfAnUnknownCodeShowsAnEmptyText) {
    CBlad(9).ShowError(nullptr);
    ASSERT_EQ(app.MessageBoxes().size(), 1u);
    EXPECT_EQ(app.MessageBoxes()[0].Text, "");
    EXPECT_EQ(app.MessageBoxes()[0].Caption, "Mowiaki - Błąd");
}

class Splash : public ::testing::Test {
protected:
    // Shows the splash as start-up does and presents the screen.
    TFormSplashScreen& Show() {
        ShowSplashScreen();
        return *Forms().SplashScreen;
    }
    // Written relative to the current folder, which the fixture has made temp, at the path the
    // splash reads its picture from.
    void WriteSplashFile(const std::string& bytes) {
        fs::create_directories(temp / "Data/Intf");
        std::ofstream(temp / "Data/Intf/mT_Splh.xji", std::ios::binary) << bytes;
    }
    ~Splash() override { ResetProgram(); }

    testsupport::TempDir temp;
    ScopedCurrentDir inTemp{temp.Path()};
    testsupport::HeadlessApp app{1024, 768};
};

void ExpectNoPictureLook(const TFormSplashScreen& splash, const plat::Bitmap& screen) {
    EXPECT_EQ(splash.Caption(), "Mowiaki Splash");
    EXPECT_FALSE(splash.HasPicture());
    // Without a picture the form is 600x348 and centred: (1024 - 600) / 2 = 212 and (768 - 348) /
    // 2 = 210.
    EXPECT_EQ(splash.BoundsRect(), (plat::Rect{212, 210, 212 + 600, 210 + 348}));
    EXPECT_TRUE(splash.BladTekst().Visible());
    EXPECT_EQ(splash.BladTekst().Caption(), "Brak zasobów!");
    EXPECT_TRUE(splash.Tytul().Visible());
    EXPECT_EQ(splash.Tytul().Caption(), "Mowiaki");
    // Its bottom-right pixel is lime and the pixel just left of the form is black, so the box
    // fills exactly its bounds.
    EXPECT_EQ(screen.Pixel(212 + 599, 210 + 347), plat::kLime);
    EXPECT_EQ(screen.Pixel(211, 210), plat::kBlack);
    // The red warning is drawn in its label's box.
    const plat::Rect box = splash.BladTekst().BoundsRect();
    // Label bounds are relative to the form, hence the added 212 and 210; a pixel counts when its
    // low byte is above 200 and its next byte below 80.
    int red = 0;
    for (int y = box.Top; y < box.Bottom; ++y)
        for (int x = box.Left; x < box.Right; ++x) {
            const plat::Colour c = screen.Pixel(212 + x, 210 + y);
            red += (c & 0xFF) > 200 && ((c >> 8) & 0xFF) < 80;
        }
    // More than 10 such pixels show the warning was drawn without depending on the exact shape of
    // the letters.
    EXPECT_GT(red, 10);
}

TEST_F(Splash, WithoutItsPictureIsALimeBoxWithTheWarningAndTheTitle) {
    TFormSplashScreen& splash = Show();
    ExpectNoPictureLook(splash, app.Screen());
}

TEST_F(Splash, WithAnUndecodablePictureLooksAsWithoutOne) {
    WriteSplashFile("\xFF\xD8\xFF garbage");
    TFormSplashScreen& splash = Show();
    ExpectNoPictureLook(splash, app.Screen());
}

TEST_F(Splash, TakesThePicturesSizeCentredAndHidesTheLabels) {
    plat::Bitmap picture(300, 200);
    picture.GetCanvas().BrushColour = plat::MakeColour(30, 60, 200);
    picture.GetCanvas().FillRect(plat::Rect{0, 0, 300, 200});
    const std::vector<uint8_t> bytes = EncodeJpeg(picture, 95);
    WriteSplashFile(std::string(bytes.begin(), bytes.end()));
    plat::Bitmap decoded;
    // The decoded file is the reference, since the encoding is lossy.
    ASSERT_TRUE(DecodeJpegFile("Data/Intf/mT_Splh.xji", decoded));

    TFormSplashScreen& splash = Show();
    EXPECT_TRUE(splash.HasPicture());
    // The form takes the picture's 300x200 size: (1024 - 300) / 2 = 362 and (768 - 200) / 2 = 284.
    EXPECT_EQ(splash.BoundsRect(), (plat::Rect{362, 284, 362 + 300, 284 + 200}));
    EXPECT_FALSE(splash.BladTekst().Visible());
    EXPECT_FALSE(splash.Tytul().Visible());
    for (const auto& [x, y] : {std::pair{0, 0}, {8, 8}, {150, 50}, {299, 199}})
        EXPECT_EQ(app.Pixel(362 + x, 284 + y), decoded.Pixel(x, y)) << x << "," << y;
}

TEST_F(Splash, DestroySplashAfterWaitsThenRemovesItOnlyWhenItExists) {
    Show();
    const int64_t before = app.Clock().NowMs();
    DestroySplashAfter(2000);
    // The clock advances by exactly the 2000 ms asked for across the call.
    EXPECT_EQ(app.Clock().NowMs() - before, 2000);
    EXPECT_EQ(Forms().SplashScreen, nullptr);
    EXPECT_TRUE(app.App().VisibleForms().empty());
    // A second call with no splash returns at once and leaves the clock where it was.
    DestroySplashAfter(2000);
    EXPECT_EQ(app.Clock().NowMs() - before, 2000) << "no wait once the splash is gone";
}

}  // namespace
}  // namespace startuptest
