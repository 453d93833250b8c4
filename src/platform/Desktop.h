// Hands an address to the desktop's default handler (browser, mail program). Callers pass
// constants only.
#pragma once

#include <string>

namespace plat {

// Starts `opener url` detached, through posix_spawnp with an argument array (no shell).
// True when the program could be started.
bool OpenWithDesktop(const std::string& url, const std::string& opener = "xdg-open");

}  // namespace plat
