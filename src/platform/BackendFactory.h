// Chooses the backend from the command line: "--window WxH" gives a window of that size standing
// for a screen of that size; otherwise the full desktop. "--scale" draws the 1024x768 set scaled
// up to the window instead of centred on black.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace plat {

struct BackendOptions {
    bool Windowed = false;
    Size WindowSize;
    bool Scale = false;
    std::vector<std::string> OtherArgs;  // the arguments that are not the backend's, in order
};

// False (with a message) for a malformed "--window" value.
bool ParseBackendOptions(const std::vector<std::string>& args, BackendOptions& out,
                         std::string* error);
// args without the program name. Null with a message when no display can be opened.
std::unique_ptr<Backend> CreateSdlBackend(const BackendOptions& options, std::string* error);

}  // namespace plat
