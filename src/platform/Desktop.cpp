#include "platform/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace plat {

bool OpenWithDesktop(const std::string& url, const std::string& opener) {
    // An address that starts with '-' would be read as an option of the opener.
    if (url.empty() || url.front() == '-' || opener.empty()) return false;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session: the browser stays when the program ends.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::string program = opener, argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) return false;
    // Collects the child's exit status so that it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace plat
