/*
 * Turns named bitmaps into the pack's little-endian byte layout. Add converts each bitmap to
 * top-down BGR and keeps the run-length form only when it is strictly shorter. It stores the
 * result in a map keyed by name. Serialize walks that sorted map twice: first for the header and
 * directory, whose offsets it computes ahead, then for the picture bytes in the same order. Save
 * hands Serialize's bytes to ReplaceFileWhole.
 */
#include "gfx/ResourcePackWriter.h"

#include <cstring>
#include <stdexcept>
#include <string_view>

#include "gfx/ResourcePackFormat.h"
#include "gfx/ResourcePackRuns.h"
#include "platform/WholeFile.h"

namespace {

// Low byte first; bits above 16 are dropped.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Rows top-down, blue, green, red, whatever the bitmap's own format.
std::vector<uint8_t> ToBgr(const plat::Bitmap& bitmap) {
    // An empty bitmap counts as 0 by 0, so no scan line is read.
    const int w = bitmap.Empty() ? 0 : bitmap.Width(), h = bitmap.Empty() ? 0 : bitmap.Height();
    std::vector<uint8_t> bgr(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        uint8_t* dst = bgr.data() + static_cast<size_t>(y) * w * 3;
        // Bgr24 rows are copied as they are; any other format goes through Pixel one pixel at a
        // time.
        if (bitmap.Format() == plat::PixelFormat::Bgr24) {
            std::memcpy(dst, bitmap.ScanLine(y), static_cast<size_t>(w) * 3);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const plat::Colour c = bitmap.Pixel(x, y);
            dst[3 * x] = static_cast<uint8_t>(plat::BlueOf(c));
            dst[3 * x + 1] = static_cast<uint8_t>(plat::GreenOf(c));
            dst[3 * x + 2] = static_cast<uint8_t>(plat::RedOf(c));
        }
    }
    return bgr;
}

}  // namespace

void ResourcePackWriter::Add(const std::string& name, const plat::Bitmap& bitmap) {
    if (name.empty() || name.size() > 0xFFFF)
        throw std::invalid_argument("resource pack: a picture name must have 1 to 65535 bytes");
    SPicture picture;
    picture.Data = ToBgr(bitmap);
    // With no pixel data, width and height stay 0, so a 10 by 0 bitmap is recorded as 0 by 0.
    if (!picture.Data.empty()) {
        picture.Width = static_cast<uint32_t>(bitmap.Width());
        picture.Height = static_cast<uint32_t>(bitmap.Height());
    }
    // Four equal pixels are 12 raw bytes but 4 run bytes, so runs win. One pixel is 3 raw bytes
    // against 4 run bytes, so raw stays. Empty data gives 0 against 0, so format 3 stays.
    std::vector<uint8_t> runs = resourcepack::EncodeRuns(picture.Data.data(), picture.Data.size() / 3);
    if (runs.size() < picture.Data.size()) {
        picture.Data = std::move(runs);
        picture.Format = resourcepack::kFormatBgr24Runs;
    }
    // The directory's length field has 32 bits.
    if (picture.Data.size() > 0xFFFFFFFFu)
        throw std::invalid_argument("resource pack: picture too large: " + name);
    pictures_[name] = std::move(picture);
}

std::vector<uint8_t> ResourcePackWriter::Serialize() const {
    // Totals are taken first so that out is reserved once and the first picture's offset is known
    // before any entry is written.
    uint64_t directorySize = 0, dataSize = 0;
    for (const auto& [name, picture] : pictures_) {
        directorySize += resourcepack::kEntryFixedSize + name.size();
        dataSize += picture.Data.size();
    }

    std::vector<uint8_t> out;
    out.reserve(resourcepack::kHeaderSize + directorySize + dataSize);
    for (const char c : resourcepack::kMagic) out.push_back(static_cast<uint8_t>(c));
    PutU32(out, resourcepack::kVersion);
    PutU32(out, static_cast<uint32_t>(pictures_.size()));
    // The first picture starts right after the header and the whole directory.
    uint64_t offset = resourcepack::kHeaderSize + directorySize;
    for (const auto& [name, picture] : pictures_) {
        PutU16(out, static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        PutU32(out, picture.Width);
        PutU32(out, picture.Height);
        out.push_back(picture.Format);
        PutU64(out, offset);
        PutU32(out, static_cast<uint32_t>(picture.Data.size()));
        offset += picture.Data.size();
    }
    // The same map order as the directory, so each stored offset is where its bytes land.
    for (const auto& [name, picture] : pictures_) out.insert(out.end(), picture.Data.begin(), picture.Data.end());
    return out;
}

bool ResourcePackWriter::Save(const std::string& path) {
    const std::vector<uint8_t> bytes = Serialize();
    return plat::ReplaceFileWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
