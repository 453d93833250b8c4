#include "play/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "platform/Form.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace {

// A game form with a session over a statistics store of its own; without a summary form every end
// answers 2, so the form closes.
class GameSessionTest : public ::testing::Test {
protected:
    testsupport::HeadlessApp app;
    testsupport::TempDir dir;
    CUstGry ust{CUstGry::kVovore2, "Vovore2"};
    CStatRec stats{3, nullptr, dir.Path()};
    plat::Form form;
    bool completed = false;
    int newGames = 0;
    GameSession session{form, GameServices{&stats, nullptr, {}}, [this] { ++newGames; }, [this] { return completed; }};

    size_t RecordCount() const {
        return (std::filesystem::file_size(dir / "prgst3.stt") - CStatRec::kHeaderSize) / CStatRec::kRecordSize;
    }
};

TEST_F(GameSessionTest, EveryEndOfAGameWritesOneRecordWithItsCompletedFlag) {
    session.Begin(ust);
    session.AddCorrect();
    completed = true;
    session.End();
    session.End();  // a stop that comes back after the game's own end
    EXPECT_FALSE(session.Running());
    ASSERT_EQ(RecordCount(), 1u);
    EXPECT_EQ(stats.Ukonczona, 1);
    EXPECT_EQ(stats.Dobre, 1);

    session.Begin(ust);
    completed = false;
    session.End();
    EXPECT_EQ(RecordCount(), 2u);
    EXPECT_EQ(stats.Ukonczona, 0);
    EXPECT_EQ(newGames, 0);
}

TEST_F(GameSessionTest, AStopInsideAWaitRunsOnceAfterIt) {
    session.Begin(ust);
    {
        auto outer = session.HoldStops();
        {
            auto inner = session.HoldStops();
            session.End();
            session.End();
            EXPECT_TRUE(session.Running());
        }
        EXPECT_TRUE(session.StopPending());
        EXPECT_TRUE(session.Running());
    }
    EXPECT_FALSE(session.StopPending());
    EXPECT_FALSE(session.Running());
    EXPECT_EQ(RecordCount(), 1u);
}

}  // namespace
