/*
 * Turns the program's argument list into backend options, then builds the SDL backend from them.
 * ParseBackendOptions takes out the window and scale switches and keeps every other argument in
 * order. CreateSdlBackend copies the chosen fields into SdlOptions for SdlBackend::Create.
 */
#include "platform/BackendFactory.h"

#include <charconv>

#include "platform/SdlBackend.h"

namespace plat {

namespace {

// Splits at the first 'x' or 'X', and from_chars must consume each half completely. So "1024x768"
// gives 1024 by 768, while "1024x768px" or "x768" fail and leave out untouched.
bool ParseSize(const std::string& text, Size& out) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto a = std::from_chars(begin, begin + x, w);
    auto b = std::from_chars(begin + x + 1, end, h);
    if (a.ec != std::errc() || a.ptr != begin + x || b.ec != std::errc() || b.ptr != end) return false;
    // Each side must lie in 1..16384, so "-5x5" parses but is still refused here.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    out = Size{w, h};
    return true;
}

}  // namespace

bool ParseBackendOptions(const std::vector<std::string>& args, BackendOptions& out, std::string* error) {
    // Reset first so nothing from an earlier call carries over.
    out = BackendOptions{};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string value;
        if (a == "--window") {
            if (i + 1 >= args.size()) {
                if (error) *error = "--window needs a size, such as --window 1024x768";
                return false;
            }
            // The size is the next argument, consumed here so the loop does not keep it as an
            // unknown argument.
            value = args[++i];
        } else if (a == "--scale") {
            out.Scale = true;
            continue;
        } else if (a.rfind("--window=", 0) == 0) {
            // 9 is the length of "--window=", so the value is everything after the equals sign.
            value = a.substr(9);
        } else {
            out.OtherArgs.push_back(a);
            continue;
        }
        if (!ParseSize(value, out.WindowSize)) {
            if (error) *error = "bad window size \"" + value + "\"; use WIDTHxHEIGHT, such as 1024x768";
            return false;
        }
        // Set only once a size has parsed; a later --window replaces an earlier one's size.
        out.Windowed = true;
    }
    return true;
}

std::unique_ptr<Backend> CreateSdlBackend(const BackendOptions& options, std::string* error) {
    SdlOptions sdl;
    sdl.Windowed = options.Windowed;
    sdl.WindowSize = options.WindowSize;
    sdl.Scale = options.Scale;
    return SdlBackend::Create(sdl, error);
}

}  // namespace plat
