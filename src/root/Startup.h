// The program's run from start to end: seeding, the resource report, the single instance, the
// splash, the screen check, the shared resources, the forms, the message loop and the shutdown.
// Every path ends with exit code 0; failures are shown to the user in message boxes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/WordTable.h"

namespace plat {
class Application;
class Backend;
}

struct StartupOptions {
    // The executable's folder (empty: this process's); the data pack lies in it or in
    // <prefix>/share/mowiaki, the user's files in it or in the XDG data folder (root/FileLocations.h).
    std::filesystem::path ProgramDir;
    // The single-instance lock: its name and the folder it lies in (empty: the user's runtime
    // folder).
    std::string MutexName = "Mowiaki MUTEX";
    std::filesystem::path InstanceDir;
    // The words of the catalogue; empty: the whole word table.
    std::span<const WordSource> Words;
    // Creates the application forms; empty: CreateApplicationForms.
    std::function<void()> CreateForms;
    // Opens a page the menu wrote (the worksheets); empty: the desktop's default handler.
    std::function<bool(const std::string& path)> OpenPage;
};

// args: the command line without the program name. Runs on the given application, whose screen
// is the screen the program sees. Leaves the process-wide objects as before start-up.
int RunMowiaki(const std::vector<std::string>& args, plat::Application& app,
               const StartupOptions& options = {});
// The same on a new application over the backend.
int RunMowiaki(const std::vector<std::string>& args, std::unique_ptr<plat::Backend> backend,
               const StartupOptions& options = {});
