// A second copy of the program on the same folder of files, started where the runtime folder's
// lock cannot see the first (no XDG_RUNTIME_DIR): it says that Mowiaki already runs, says that
// its --child cannot be handed over, and opens nothing, so no recording of the first is replaced.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "MenuRun.h"
#include "app/Program.h"
#include "platform/Application.h"

namespace {

using menue2e::MenuRun;

TEST(SecondCopy, OnTheSameFolderOfFilesSaysSoAndOpensNothing) {
    if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    MenuRun run(800, 600);
    run.SetArgs({"--child", "Ola"});
    // The first copy, as another process holds it.
    const int first = ::open((run.ProgramDir() / ".mowiaki-dziala.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    bool menuShown = false;
    run.Step([&] { menuShown = Forms().Main != nullptr; });
    EXPECT_EQ(run.Run(), 0);
    ::close(first);
    EXPECT_FALSE(menuShown) << "the second copy started";
    std::vector<std::string> texts;
    for (const auto& box : run.App().MessageBoxes()) texts.push_back(box.Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Mowiaki już działa"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("„Ola”"), std::string::npos) << texts[1];
    EXPECT_FALSE(std::filesystem::exists(run.ProgramDir() / "dzieci"));
}

}  // namespace
