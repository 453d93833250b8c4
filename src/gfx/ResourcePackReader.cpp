/*
 * Reads the picture pack. Open maps the file, or OpenMemory copies a buffer. ReadDirectory then
 * parses the header and entries into entries_ and builds byName_, a name-sorted index of pointers
 * into entries_ that Find searches. Size and Load check an entry with EntryIsValid only when it is
 * asked for. Load decodes raw or run-coded pixels into a new bitmap and hands it over only on
 * success. byName_ points into entries_, so entries_ must not change while the index is in use.
 */
#include "gfx/ResourcePackReader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "gfx/ResourcePackFormat.h"
#include "gfx/ResourcePackRuns.h"
#include "platform/FileDescriptor.h"

// The pack's bytes: the file mapped read-only (pages come in as pictures are asked for), or a
// copy in memory.
class ResourcePackReader::CData {
public:
    static std::unique_ptr<CData> Map(const std::string& path) {
        // The descriptor is closed when Map returns; the mapping stays valid after the close.
        const plat::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd.Valid()) return nullptr;
        struct stat st {};
        std::unique_ptr<CData> data;
        // Empty or non-regular files give nullptr, since a zero-length mapping cannot be made.
        if (::fstat(fd.Get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd.Get(), 0);
            if (p != MAP_FAILED) {
                data.reset(new CData);
                data->mapped_ = p;
                data->bytes_ = static_cast<const uint8_t*>(p);
                data->size_ = static_cast<size_t>(st.st_size);
            }
        }
        return data;
    }
    // The reader owns its copy, so the caller's buffer may be freed after OpenMemory. bytes_
    // points into copy_, and CData is not copyable, so that pointer is not left dangling by a
    // copy.
    static std::unique_ptr<CData> Copy(const uint8_t* bytes, size_t size) {
        std::unique_ptr<CData> data(new CData);
        data->copy_.assign(bytes, bytes + size);
        data->bytes_ = data->copy_.data();
        data->size_ = size;
        return data;
    }
    // Only mapped bytes are unmapped; the copy is freed with its vector.
    ~CData() {
        if (mapped_) ::munmap(mapped_, size_);
    }
    CData(const CData&) = delete;
    CData& operator=(const CData&) = delete;

    const uint8_t* Bytes() const { return bytes_; }
    size_t Size() const { return size_; }

private:
    CData() = default;
    void* mapped_ = nullptr;
    std::vector<uint8_t> copy_;
    const uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
};

namespace {

uint64_t LittleEndian(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    // Builds from the highest byte down. For example, bytes 0x34 0x12 give 0x1234.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

ResourcePackReader::ResourcePackReader() = default;
ResourcePackReader::~ResourcePackReader() = default;

bool ResourcePackReader::Open(const std::string& path) {
    // Closing first means a failed open leaves the reader closed instead of keeping the old pack.
    Close();
    data_ = CData::Map(path);
    if (!data_) return false;
    if (!ReadDirectory()) {
        Close();
        return false;
    }
    return true;
}

bool ResourcePackReader::OpenMemory(const uint8_t* data, size_t size) {
    Close();
    data_ = CData::Copy(data, size);
    if (!ReadDirectory()) {
        Close();
        return false;
    }
    return true;
}

void ResourcePackReader::Close() {
    byName_.clear();
    entries_.clear();
    data_.reset();
}

bool ResourcePackReader::IsOpen() const { return data_ != nullptr; }

// Reads entries while they lie inside the file; a damaged tail loses only its own entries.
bool ResourcePackReader::ReadDirectory() {
    const uint8_t* bytes = data_->Bytes();
    const size_t size = data_->Size();
    if (size < resourcepack::kHeaderSize || std::memcmp(bytes, resourcepack::kMagic, 4) != 0 ||
        LittleEndian(bytes + 4, 4) != resourcepack::kVersion)
        return false;
    const uint64_t count = LittleEndian(bytes + 8, 4);
    // Every entry takes at least 23 bytes, so a huge count in a damaged header cannot make this
    // reserve more than the file could hold.
    entries_.reserve(static_cast<size_t>(std::min<uint64_t>(count, size / resourcepack::kEntryFixedSize)));
    size_t pos = resourcepack::kHeaderSize;
    for (uint64_t i = 0; i < count; ++i) {
        // pos never exceeds size, so the subtraction does not wrap.
        if (size - pos < 2) break;
        const size_t nameLength = static_cast<size_t>(LittleEndian(bytes + pos, 2));
        // The entry needs its name and the remaining 21 fixed bytes. A name of length 2 needs 23
        // bytes after the length field.
        if (size - pos - 2 < nameLength + resourcepack::kEntryFixedSize - 2) break;
        const uint8_t* p = bytes + pos + 2;
        SEntry e;
        e.Name.assign(reinterpret_cast<const char*>(p), nameLength);
        p += nameLength;
        e.Width = static_cast<uint32_t>(LittleEndian(p, 4));
        e.Height = static_cast<uint32_t>(LittleEndian(p + 4, 4));
        e.Format = p[8];
        e.Offset = LittleEndian(p + 9, 8);
        e.Length = static_cast<uint32_t>(LittleEndian(p + 17, 4));
        entries_.push_back(std::move(e));
        pos += 2 + nameLength + resourcepack::kEntryFixedSize - 2;
    }
    // Pointers are taken only after entries_ stops growing, since push_back may reallocate.
    byName_.reserve(entries_.size());
    for (const SEntry& e : entries_) byName_.push_back(&e);
    // The stable sort keeps equal names in file order, so unique keeps the first.
    std::stable_sort(byName_.begin(), byName_.end(),
                     [](const SEntry* a, const SEntry* b) { return a->Name < b->Name; });
    // A name given twice: the first in the file counts.
    byName_.erase(std::unique(byName_.begin(), byName_.end(),
                              [](const SEntry* a, const SEntry* b) { return a->Name == b->Name; }),
                  byName_.end());
    return true;
}

// What can be told without reading the pixels; run-coded pixels are checked while decoding.
bool ResourcePackReader::EntryIsValid(const SEntry& e) const {
    // Bounding each side keeps width * height * 3 within 64 bits and the int casts in Load exact.
    if (e.Width > resourcepack::kMaxSide || e.Height > resourcepack::kMaxSide) return false;
    // Rows without pixels (or pixels without rows) are no picture: there would be no row to copy.
    if ((e.Width == 0) != (e.Height == 0)) return false;
    const uint64_t size = data_->Size();
    // Offset is checked first, so size - Offset cannot wrap.
    if (e.Offset > size || e.Length > size - e.Offset) return false;
    const uint64_t pixels = static_cast<uint64_t>(e.Width) * e.Height;
    switch (e.Format) {
        case resourcepack::kFormatBgr24:
            // For example, a 2 x 3 raw picture must have exactly 18 data bytes.
            return pixels * 3 == e.Length;
        case resourcepack::kFormatBgr24Runs:
            // Run-coded data can only be checked by decoding it.
            return true;
        default:
            return false;
    }
}

const ResourcePackReader::SEntry* ResourcePackReader::Find(std::string_view name) const {
    // Binary search over byName_, which ReadDirectory sorted by Name.
    auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                               [](const SEntry* e, std::string_view n) { return e->Name < n; });
    return it != byName_.end() && (*it)->Name == name ? *it : nullptr;
}

bool ResourcePackReader::Contains(std::string_view name) const { return Find(name) != nullptr; }

bool ResourcePackReader::Size(std::string_view name, int& width, int& height) const {
    if (!data_) return false;
    const SEntry* e = Find(name);
    // Size checks the entry the same way Load does before decoding, so both reject the same
    // damaged headers.
    if (!e || !EntryIsValid(*e)) return false;
    width = static_cast<int>(e->Width);
    height = static_cast<int>(e->Height);
    return true;
}

bool ResourcePackReader::Load(std::string_view name, plat::Bitmap& bitmap) const {
    if (!data_) return false;
    const SEntry* e = Find(name);
    if (!e || !EntryIsValid(*e)) return false;
    const int w = static_cast<int>(e->Width), h = static_cast<int>(e->Height);
    // Decoded into a picture of its own, so a damaged entry leaves the caller's bitmap as it was.
    plat::Bitmap picture;
    picture.SetPixelFormat(plat::PixelFormat::Bgr24);
    picture.SetSizeForOverwrite(w, h);
    const uint8_t* src = data_->Bytes() + e->Offset;
    const size_t rowBytes = static_cast<size_t>(w) * 3;
    if (e->Format == resourcepack::kFormatBgr24) {
        // Rows are copied one at a time because the bitmap's stride may exceed 3 * width.
        for (int y = 0; y < h; ++y) std::memcpy(picture.ScanLine(y), src + y * rowBytes, rowBytes);
    } else if (picture.Stride() == static_cast<int>(rowBytes) || h == 0) {
        if (!resourcepack::DecodeRuns(src, e->Length, rowBytes ? picture.ScanLine(0) : nullptr,
                                      static_cast<uint64_t>(w) * h))
            return false;
    } else {
        // Otherwise the runs decode into a packed buffer, which is then copied row by row.
        std::vector<uint8_t> pixels(rowBytes * h);
        if (!resourcepack::DecodeRuns(src, e->Length, pixels.data(), static_cast<uint64_t>(w) * h)) return false;
        for (int y = 0; y < h; ++y) std::memcpy(picture.ScanLine(y), pixels.data() + y * rowBytes, rowBytes);
    }
    // The caller's bitmap changes only here, after decoding has succeeded.
    bitmap.TakeFrom(picture);
    return true;
}

// Names come in file order and include duplicates, but only entries the directory could read.
std::vector<std::string> ResourcePackReader::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const SEntry& e : entries_) names.push_back(e.Name);
    return names;
}
