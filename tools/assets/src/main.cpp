// mowiaki-assets: makes the game's data pack (pictures, sprite pairs, named pictures, the bitmap
// font set, speech) from installed packages, or lists the names in a picture pack.
//
//   mowiaki-assets build --out DIR --icons icons.json [--icon-set PREFIX=icons.json]...
//                        [--drawings DIR] --font-comic F --font-heading F
//                        --espeak PROGRAM [--licence NAME=FILE]...
//   mowiaki-assets list-pack [resource.pak]
//   mowiaki-assets app-icon --icons icons.json --out DIR
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "Generator.h"
#include "IconSet.h"
#include "gfx/ResourcePack.h"

namespace {

// Prints the usage text to stderr and returns 2, which callers pass straight through as the exit
// code, so bad arguments exit with 2 while failures during work exit with 1.
int Usage() {
    std::cerr << "usage: mowiaki-assets build --out DIR --icons FILE [--icon-set PREFIX=FILE]... [--drawings DIR]"
                 " --font-comic FILE --font-heading FILE --espeak PROGRAM [--licence NAME=FILE]...\n"
                 "       mowiaki-assets list-pack [PACK]\n"
                 "       mowiaki-assets app-icon --icons FILE --out DIR\n";
    return 2;
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    // Reading the /proc/self/exe link gives the running program's own path; if that fails, the
    // current working directory is used instead.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

int ListPack(const std::vector<std::string>& args) {
    // With no argument the pack is resource.pak beside the executable; any arguments after the
    // first are ignored.
    const std::string path = args.empty() ? (ExecutableFolder() / "resource.pak").string() : args[0];
    std::vector<std::string> names;
    if (!ListResourcePack(path, names)) {
        std::cerr << "mowiaki-assets: not a readable picture pack: " << path << "\n";
        return 1;
    }
    for (const std::string& name : names) std::cout << name << "\n";
    return 0;
}

int AppIcon(const std::vector<std::string>& args) {
    // Only this exact order of four arguments is accepted, so giving --out before --icons is a
    // usage error.
    if (args.size() != 4 || args[0] != "--icons" || args[2] != "--out") return Usage();
    assets::WriteAppIcons(assets::IconSet(args[1]), args[3]);
    return 0;
}

int Build(const std::vector<std::string>& args) {
    assets::GeneratorOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& key = args[i];
        // Every option takes a value, so a final key with nothing after it is rejected before that
        // value is read.
        if (i + 1 >= args.size()) return Usage();
        // Incrementing i here consumes the value, so the loop walks the arguments in key/value
        // pairs; a repeated single-value key keeps its last value.
        const std::string& value = args[++i];
        if (key == "--out") options.Out = value;
        else if (key == "--icons") options.Icons = value;
        else if (key == "--drawings") options.Drawings = value;
        else if (key == "--icon-set") {
            // Splits at the first '=', so "ui=a=b.json" gives prefix "ui" and file "a=b.json"; an
            // empty prefix is rejected, but an empty file after '=' is not.
            const auto eq = value.find('=');
            if (eq == std::string::npos || eq == 0) return Usage();
            options.IconSets.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else if (key == "--font-comic") options.Fonts.Comic = value;
        else if (key == "--font-heading") options.Fonts.Heading = value;
        else if (key == "--espeak") options.Espeak = value;
        else if (key == "--licence") {
            const auto eq = value.find('=');
            if (eq == std::string::npos || eq == 0) return Usage();
            options.Licences.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else {
            return Usage();
        }
    }
    // Drawings, icon sets and licences may be left out; the other five values must all be given.
    if (options.Out.empty() || options.Icons.empty() || options.Fonts.Comic.empty() ||
        options.Fonts.Heading.empty() || options.Espeak.empty()) {
        return Usage();
    }
    // A steady clock is used so changes to the wall clock cannot distort the reported time.
    const auto start = std::chrono::steady_clock::now();
    assets::Generate(options);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::cout << "mowiaki-assets: data pack written to " << options.Out.string() << " in " << ms.count() << " ms\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    // Any std::exception from a command becomes a one-line message and exit code 1.
    try {
        if (command == "build") return Build(args);
        if (command == "list-pack") return ListPack(args);
        if (command == "app-icon") return AppIcon(args);
    } catch (const std::exception& e) {
        std::cerr << "mowiaki-assets: " << e.what() << "\n";
        return 1;
    }
    // Reached only for an unknown command name.
    return Usage();
}
