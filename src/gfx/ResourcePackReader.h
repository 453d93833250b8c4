// Reads resource.pak: the directory once at Open, the pictures on demand from the mapped file.
// Every field is checked against the file's size, so a damaged pack gives false for the
// affected names and never reads outside the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"

class ResourcePackReader {
public:
    ResourcePackReader();
    ~ResourcePackReader();
    ResourcePackReader(const ResourcePackReader&) = delete;
    ResourcePackReader& operator=(const ResourcePackReader&) = delete;

    // Maps the file and reads its directory. False if it cannot be opened or is not a pack of a
    // version we know; entries before any damage in the directory stay usable.
    bool Open(const std::string& path);
    // Reads a pack held in memory (copied), for tests and fuzzing.
    bool OpenMemory(const uint8_t* data, size_t size);
    void Close();
    bool IsOpen() const;

    // True and the picture at its own size as 24-bit BGR; false (bitmap unchanged) for an
    // unknown name or a damaged entry.
    bool Load(std::string_view name, plat::Bitmap& bitmap) const;
    bool Contains(std::string_view name) const;
    // The picture's size from the directory alone, without decoding it; false (size unchanged)
    // for an unknown name or an entry that is damaged on its face.
    bool Size(std::string_view name, int& width, int& height) const;
    // Every name in the directory, in file order.
    std::vector<std::string> Names() const;

private:
    struct SEntry {
        std::string Name;
        uint32_t Width = 0;
        uint32_t Height = 0;
        uint8_t Format = 0;
        uint64_t Offset = 0;
        uint32_t Length = 0;
    };
    class CData;

    bool ReadDirectory();
    bool EntryIsValid(const SEntry& e) const;
    const SEntry* Find(std::string_view name) const;

    std::unique_ptr<CData> data_;
    std::vector<SEntry> entries_;               // file order
    std::vector<const SEntry*> byName_;         // sorted by name, first occurrence of each
};
