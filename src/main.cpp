// Entry point: answers the options that need no window (help, version, the progress report),
// then picks the backend from the command line ("--window WxH" or the full screen) and hands the
// remaining arguments to the start-up sequence.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "platform/BackendFactory.h"
#include "root/CommandLine.h"
#include "root/Startup.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine line = ParseCommandLine(args);
    if (const std::optional<int> code = RunCommandLine(line, std::cout, std::cerr)) return *code;

    plat::BackendOptions backendOptions;
    std::string error;
    if (!plat::ParseBackendOptions(line.GameArgs, backendOptions, &error)) {
        std::fprintf(stderr, "mowiaki: %s\n", error.c_str());
        return 2;
    }
    std::unique_ptr<plat::Backend> backend = plat::CreateSdlBackend(backendOptions, &error);
    if (!backend) {
        std::fprintf(stderr, "mowiaki: %s\n", error.c_str());
        return 1;
    }
    return RunMowiaki(backendOptions.OtherArgs, std::move(backend));
}
