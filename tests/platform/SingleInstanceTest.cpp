// One copy per user: the lock, the raise request through the socket, and the folder checks.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Form.h"
#include "platform/SingleInstance.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace {

using plat::SingleInstance;
namespace fs = std::filesystem;

const char* const kMutex = "Mowiaki MUTEX";

// A second object with the same name in the same folder fails without an error and reports that
// another copy runs, while a different name gets a lock of its own. Leaving the block destroys all
// three objects, after which the name can be acquired again.
TEST(SingleInstance, OnlyOneHolderAtATimeAndTheLockGoesWithTheObject) {
    testsupport::TempDir dir;
    {
        SingleInstance first(kMutex, dir.Path());
        ASSERT_TRUE(first.Acquired()) << first.Error();
        SingleInstance second(kMutex, dir.Path());
        EXPECT_FALSE(second.Acquired());
        EXPECT_TRUE(second.AnotherCopyRuns());
        EXPECT_TRUE(second.Error().empty());
        SingleInstance other("Another MUTEX", dir.Path());
        EXPECT_TRUE(other.Acquired()) << "a different name is a different lock";
    }
    SingleInstance later(kMutex, dir.Path());
    EXPECT_TRUE(later.Acquired());
}

// Poll returns how many raise requests it handled and calls OnRaiseRequest once for each. The
// second copy's single request is handled once, and the following Poll finds nothing more.
TEST(SingleInstance, SecondCopyAsksTheFirstToComeForward) {
    testsupport::TempDir dir;
    SingleInstance first(kMutex, dir.Path());
    ASSERT_TRUE(first.Acquired());
    int raised = 0;
    first.OnRaiseRequest = [&] { ++raised; };
    EXPECT_EQ(first.Poll(), 0);
    SingleInstance second(kMutex, dir.Path());
    ASSERT_FALSE(second.Acquired());
    EXPECT_TRUE(second.AskFirstToRaise());
    EXPECT_EQ(first.Poll(), 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(first.Poll(), 0);
}

// Plain clients connect straight to the first copy's socket and send text that is not a raise
// request: a command line, a near-miss of a request, and a 4096-byte block. None of them may call
// OnRaiseRequest.
TEST(SingleInstance, AnythingButTheRequestIsIgnored) {
    testsupport::TempDir dir;
    SingleInstance first(kMutex, dir.Path());
    ASSERT_TRUE(first.Acquired());
    int raised = 0;
    first.OnRaiseRequest = [&] { ++raised; };
    for (const std::string& junk : {std::string("rm -rf /\n"), std::string("MOWIAKI RAISEX"), std::string(4096, 'A')}) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, first.SocketPath().c_str(), sizeof(a.sun_path) - 1);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        (void)!send(fd, junk.data(), junk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        close(fd);
        first.Poll();
    }
    EXPECT_EQ(raised, 0);
}

// AttachTo makes the app's loop poll the socket. The request sent in the first step thus becomes
// exactly one window raise by the backend, and the empty second step gives the loop a further turn
// before the run ends.
TEST(SingleInstance, RaiseRequestIsPolledFromTheMessageLoop) {
    testsupport::TempDir dir;
    testsupport::HeadlessApp app;
    plat::Form main;
    SingleInstance first(kMutex, dir.Path());
    ASSERT_TRUE(first.Acquired());
    first.AttachTo(app.App());
    app.Step([&] {
        SingleInstance second(kMutex, dir.Path());
        EXPECT_TRUE(second.AskFirstToRaise());
    });
    app.Step([] {});
    app.Run(main);
    EXPECT_EQ(app.Backend().RaiseCount(), 1);
}

// A folder reached through a symlink, or a path that is a plain file, is refused with a non-empty
// error and without claiming that another copy runs.
TEST(SingleInstance, RefusesAFolderThatIsASymlinkOrNotAFolder) {
    testsupport::TempDir dir;
    fs::create_directory(dir / "real");
    fs::create_directory_symlink(dir / "real", dir / "link");
    SingleInstance viaLink(kMutex, dir / "link");
    EXPECT_FALSE(viaLink.Acquired());
    EXPECT_FALSE(viaLink.AnotherCopyRuns());
    EXPECT_FALSE(viaLink.Error().empty());
    { std::ofstream(dir / "file") << "x"; }
    SingleInstance onFile(kMutex, dir / "file");
    EXPECT_FALSE(onFile.Acquired());
}

// A missing folder is created with mode 0700. An existing folder opened to 0777 has been narrowed
// to 0700 by the time the lock is acquired.
TEST(SingleInstance, CreatesItsFolderPrivateAndTightensAnOpenOne) {
    testsupport::TempDir dir;
    SingleInstance fresh(kMutex, dir / "fresh");
    ASSERT_TRUE(fresh.Acquired());
    struct stat st{};
    ASSERT_EQ(stat((dir / "fresh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    fs::create_directory(dir / "open");
    chmod((dir / "open").c_str(), 0777);
    SingleInstance open(kMutex, dir / "open");
    ASSERT_TRUE(open.Acquired());
    ASSERT_EQ(stat((dir / "open").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// When XDG_RUNTIME_DIR is set to an absolute path, the folder is a subfolder of it. When it is
// unset or relative, the folder is placed in /tmp with the user's numeric id in its name.
TEST(SingleInstance, DefaultFolderIsTheUsersRuntimeFolder) {
    const fs::path d = SingleInstance::DefaultRuntimeDir();
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && xdg[0] == '/')
        EXPECT_EQ(d, fs::path(xdg) / "mowiaki");
    else
        EXPECT_EQ(d, fs::path("/tmp") / ("mowiaki-" + std::to_string(getuid())));
}

}  // namespace
