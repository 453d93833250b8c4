/*
 * Checks the store for a child's wzorce. It saves only the places that were recorded and reads
 * them back rounded to whole hertz. Any damaged value, file or path leaves that place without a
 * wzorzec.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "sibilant/WzorzecStore.h"
#include "support/Paths.h"

namespace {

using sibilant::Place;
using sibilant::SibilantMeasures;
using sibilant::Wzorce;

TEST(WzorzecStore, KeepsTheRecordedPlacesAndOnlyThem) {
    testsupport::TempDir dir;
    Wzorce wzorce;
    // Saved as 5210.4 and 3790.6, the values are read back as 5210 and 3791.
    wzorce[static_cast<size_t>(Place::SS)] = SibilantMeasures{5210.4, 3790.6};
    ASSERT_TRUE(sibilant::SaveWzorce(dir / kWzorceFile, wzorce));
    const Wzorce back = sibilant::LoadWzorce(dir / kWzorceFile);
    EXPECT_FALSE(back[static_cast<size_t>(Place::SZ)]);
    EXPECT_FALSE(back[static_cast<size_t>(Place::S)]);
    ASSERT_TRUE(back[static_cast<size_t>(Place::SS)]);
    EXPECT_DOUBLE_EQ(back[static_cast<size_t>(Place::SS)]->CentreHz, 5210);
    EXPECT_DOUBLE_EQ(back[static_cast<size_t>(Place::SS)]->PeakHz, 3791);
}

TEST(WzorzecStore, DamagedValuesAndFilesLeaveAPlaceWithoutAWzorzec) {
    const struct {
        const char* what;
        const char* text;
        bool sHeld;
    } cases[] = {
        {"both measures", "s.srodek=6000\ns.szczyt=5000\n", true},
        {"windows line ends", "s.srodek=6000\r\ns.szczyt=5000\r\n", true},
        {"the peak missing", "s.srodek=6000\n", false},
        {"not a number", "s.srodek=szybko\ns.szczyt=5000\n", false},
        {"beyond what the analysis measures", "s.srodek=40000\ns.szczyt=5000\n", false},
        {"negative", "s.srodek=-6000\ns.szczyt=5000\n", false},
        {"binary rubbish", "\x01\x02=\xff\n", false},
    };
    // A place keeps its wzorzec only when both s.srodek and s.szczyt parse as numbers in range;
    // CRLF line ends are accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sibilant::WzorceFromText(c.text)[static_cast<size_t>(Place::S)].has_value(), c.sHeld);
    }
    testsupport::TempDir dir;
    EXPECT_FALSE(sibilant::LoadWzorce(dir / "brak.ini")[0]);
    EXPECT_FALSE(sibilant::LoadWzorce(dir.Path())[0]);  // a folder where the file should be
    std::string error;
    // Saving into a folder that does not exist fails and fills in the error text.
    EXPECT_FALSE(sibilant::SaveWzorce(dir / "brak" / kWzorceFile, Wzorce{}, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
