/*
 * Implements the content-test helpers. ProgramFolder switches the process's current folder to its
 * own temporary folder and back, and the free functions write pictures and wave files with known
 * contents.
 */
#include "ContentFixtures.h"

#include <fstream>
#include <stdexcept>

#include "platform/WaveFile.h"

namespace contenttest {

// dir_ is declared first, so the temporary folder already exists, and previous_ records the
// current path before the body changes it.
ProgramFolder::ProgramFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.Path());
}

ProgramFolder::~ProgramFolder() {
    // The error_code overload keeps the destructor from throwing if the old folder is gone; on
    // failure the current folder is simply left as it is.
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
}

void ProgramFolder::Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path path = dir_.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // The stream state is checked after writing, so a failed open or write throws with the path.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void FillColumns(plat::Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Red takes the low 8 bits of x, green adds 80 for each further 256 columns plus y's
            // low four bits, and blue is fixed at 128. For example, x = 300 and y = 5 give red 44
            // and green 85.
            bitmap.SetPixel(x, y, plat::MakeColour(x & 0xFF, (x >> 8) * 80 + (y & 0x0F), 128));
        }
    }
}

std::unique_ptr<plat::Bitmap> ColumnPicture(int width, int height) {
    auto bitmap = std::make_unique<plat::Bitmap>(width, height, plat::PixelFormat::Bgr24);
    FillColumns(*bitmap);
    return bitmap;
}

void WriteWave(const std::filesystem::path& path, int lengthMs) {
    plat::WaveData wave;
    wave.Channels = 1;
    wave.SampleRate = 8000;
    wave.BitsPerSample = 16;
    // 8000 Hz means 8 samples per millisecond, and 16 bits means two bytes each, so 700 ms gives
    // 11200 zero bytes.
    wave.Samples.assign(static_cast<size_t>(8 * lengthMs) * 2, 0);
    std::filesystem::create_directories(path.parent_path());
    if (!plat::SaveWaveFile(path.string(), wave)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace contenttest
