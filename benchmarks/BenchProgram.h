// The built game's data pack and a program folder of its own for benchmarks that run the real
// program on the headless backend.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Application.h"
#include "root/Startup.h"

namespace benchprogram {

namespace fs = std::filesystem;

// The pack is the built game's: $MOWIAKI_GAME_DIR, or else build/ beside this program's folder.
inline fs::path GamePack() {
    if (const char* dir = std::getenv("MOWIAKI_GAME_DIR")) return dir;
    return plat::Application::ProgramDir().parent_path() / "build";
}

inline bool PackBuilt(const fs::path& game) {
    return fs::exists(game / "resource.pak") && fs::exists(game / "Data/Intf/Spec/R2_Tm1.xji");
}

// A field of /proc/self/status in kB (VmRSS, RssAnon, ...), or 0.
inline double StatusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    return 0;
}

// A program folder of its own (the statistics file and the instance lock land there), with the
// pack's Data and picture pack linked in; removed at the end.
class ProgramFolder {
public:
    explicit ProgramFolder(const fs::path& game) {
        std::string pattern = (fs::temp_directory_path() / "mowiaki-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        root_ = pattern;
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "instance");
        fs::create_directory_symlink(fs::canonical(game / "Data"), root_ / "program/Data");
        fs::create_symlink(fs::canonical(game / "resource.pak"), root_ / "program/resource.pak");
    }
    ~ProgramFolder() {
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    bool Ready() const { return !root_.empty(); }
    StartupOptions Options() const {
        StartupOptions options;
        options.ProgramDir = root_ / "program";
        options.InstanceDir = root_ / "instance";
        return options;
    }

private:
    fs::path root_;
};

}  // namespace benchprogram
