// Making a game's form for the run: whatever goes wrong while its pictures are read is the
// program's "missing resources" error, except an error that already knows its own code.
#include "play/GameForm.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/Form.h"
#include "support/HeadlessApp.h"

namespace {

template <class Thrown>
struct FailingGame : plat::Form {
    explicit FailingGame(const GameServices&) { throw Thrown(); }
};

struct FailingRuntime : std::runtime_error {
    FailingRuntime() : std::runtime_error("picture unreadable") {}
};

struct FailingWithCode : plat::Form {
    explicit FailingWithCode(const GameServices&) { throw CBlad(CBlad::kStatisticsFile); }
};

template <class F>
int16_t CodeOfMaking() {
    try {
        MakeGameForm<F>(GameServices{});
    } catch (const CBlad& e) {
        return e.Kod;
    }
    return 0;
}

TEST(GameFormMaking, AnyFailureButACodedOneIsMissingResources) {
    testsupport::HeadlessApp app;
    EXPECT_EQ(CodeOfMaking<FailingGame<FailingRuntime>>(), CBlad::kMissingResources);
    EXPECT_EQ(CodeOfMaking<FailingGame<std::bad_alloc>>(), CBlad::kMissingResources);
    EXPECT_EQ(CodeOfMaking<FailingWithCode>(), CBlad::kStatisticsFile);
}

}  // namespace
