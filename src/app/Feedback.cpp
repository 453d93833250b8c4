/*
 * Builds file paths for the feedback voices and word sounds, then plays them through the current
 * application. It also loads interface JPEGs into bitmaps and reports a missing or undecodable
 * file as CBladJpeg.
 */
#include "app/Feedback.h"

#include <cstdio>
#include <filesystem>

#include "content/OwnVoice.h"
#include "gfx/Jpeg.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Random.h"

namespace {

constexpr int kPoolSize = 5;
constexpr int kPauseAfterFeedbackMs = 500;

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

const char* PoolPrefix(int kind) {
    switch (kind) {
        case kFeedbackPraise:
        case kFeedbackPraiseToo: return "Data/Intf/Smd/g";
        case kFeedbackError: return "Data/Intf/Smd/b";
        default: return nullptr;
    }
}

bool Play(const std::string& path, bool wait) {
    plat::Application* app = plat::Application::Current();
    // Without a running application nothing plays, and the call reports false.
    return app && app->PlayWave(path, wait);
}

}  // namespace

bool PlayFeedback(int kind, bool wait) {
    // The voice is drawn before the kind is looked at, so that every call moves the generator on.
    const int n = plat::RuntimeRandom().Uniform(kPoolSize);
    const char* prefix = PoolPrefix(kind);
    if (!prefix) return false;
    char number[8];
    // Two digits make the file name: kind 0 with n = 3 gives "Data/Intf/Smd/g03.pw", and kind 1
    // gives the same number under "b".
    std::snprintf(number, sizeof number, "%02d", n);
    const std::string path = prefix + std::string(number) + ".pw";
    // The existence check comes first, so a missing voice returns false without reaching the
    // player or the pause.
    if (!FileExists(path)) return false;
    if (!Play(path, wait)) return false;
    if (wait) plat::App().Sleep(kPauseAfterFeedbackMs);
    return true;
}

bool PlayWordFile(const std::string& name, bool wait) {
    const std::string path = WordSoundPath(name);
    if (!FileExists(path)) return false;
    return Play(path, wait);
}

std::string FormatGameTime(int seconds) {
    return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
}

CBladJpeg::CBladJpeg(const std::string& path)
    : std::runtime_error("cannot load the picture " + path), Path(path) {}

void RequirePictureFile(const std::string& path) {
    std::error_code ec;
    // Only existence is checked here; a file that is present but undecodable fails later, in
    // LoadJpegBitmap.
    if (!std::filesystem::is_regular_file(path, ec)) throw CBladJpeg(path);
}

void LoadJpegBitmap(plat::Bitmap& bitmap, const std::string& path) {
    // Decoding into a separate picture first keeps the caller's bitmap whole on failure.
    plat::Bitmap picture;
    if (!DecodeJpegFile(path, picture)) throw CBladJpeg(path);
    // The picture is brought to 24 bits before it replaces the caller's bitmap, so the bitmap only
    // ever receives it in that format.
    picture.SetPixelFormat(plat::PixelFormat::Bgr24);
    bitmap.TakeFrom(picture);
}
