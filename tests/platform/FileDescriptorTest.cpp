// The descriptor guard every file reader and writer of the program holds: it closes exactly once,
// and a moved guard leaves the descriptor open in its new owner.
#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) >= 0; }

TEST(FileDescriptor, ClosesOnceWhoeverHoldsItLast) {
    int fd = -1;
    {
        plat::FileDescriptor first(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(first.Valid());
        fd = first.Get();
        plat::FileDescriptor second(std::move(first));
        EXPECT_FALSE(first.Valid());
        plat::FileDescriptor third;
        third = std::move(second);
        EXPECT_TRUE(IsOpen(fd));
        EXPECT_EQ(third.Get(), fd);
    }
    EXPECT_FALSE(IsOpen(fd));

    // A guard given another descriptor lets go of the one it held.
    plat::FileDescriptor held(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    fd = held.Get();
    held = plat::FileDescriptor(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    EXPECT_FALSE(IsOpen(fd));
    EXPECT_TRUE(held.Valid());

    plat::FileDescriptor closed(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    fd = closed.Get();
    EXPECT_TRUE(closed.Close());
    EXPECT_FALSE(closed.Valid());
    EXPECT_FALSE(IsOpen(fd));
    EXPECT_TRUE(closed.Close());  // nothing left to close
    EXPECT_FALSE(plat::FileDescriptor(-1).Valid());
}

}  // namespace
