/*
 * Keeps one shared ResourcePackReader and its path in a function-local static. Each picture query
 * opens the pack from the current path when it is not open yet, then asks the reader. Setting the
 * path closes the reader, so the next query reopens from the new path. ListResourcePack uses a
 * reader of its own and leaves the shared one alone.
 */
#include "gfx/ResourcePack.h"

#include "gfx/ResourcePackReader.h"

namespace {

// One pack per process, opened on first use; the game runs on one thread.
struct SPackState {
    std::string Path = "resource.pak";
    ResourcePackReader Reader;
};

SPackState& Pack() {
    static SPackState state;
    return state;
}

}  // namespace

void SetResourcePackPath(const std::string& path) {
    Pack().Path = path;
    Pack().Reader.Close();
}

const std::string& ResourcePackPath() { return Pack().Path; }

bool OtworzBMP(const std::string& name, plat::Bitmap& bitmap) {
    SPackState& pack = Pack();
    // A failed open leaves the reader closed, so every later call tries to open the pack again.
    if (!pack.Reader.IsOpen() && !pack.Reader.Open(pack.Path)) return false;
    return pack.Reader.Load(name, bitmap);
}

bool PackHasPicture(const std::string& name) {
    SPackState& pack = Pack();
    if (!pack.Reader.IsOpen() && !pack.Reader.Open(pack.Path)) return false;
    return pack.Reader.Contains(name);
}

plat::Size PackPictureSize(const std::string& name) {
    SPackState& pack = Pack();
    plat::Size size;
    // If the pack does not open or the entry is rejected, size stays at its default.
    if (pack.Reader.IsOpen() || pack.Reader.Open(pack.Path)) pack.Reader.Size(name, size.Width, size.Height);
    return size;
}

bool ListResourcePack(const std::string& path, std::vector<std::string>& names) {
    ResourcePackReader reader;
    if (!reader.Open(path)) return false;
    names = reader.Names();
    return true;
}
