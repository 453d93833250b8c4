/*
 * Reads fonts from a binary font set and draws text with them. LoadFromFontSet clears the font,
 * and SeekFace walks the set's directory to the face's record. ReadFont then reads the header and
 * the glyph records, and checks the byte map. Drawing looks up each byte in map_ and then in
 * signs_, so every map entry must index an existing record; Clear and DropMapEntriesPastGlyphs
 * restore that rule after any failure.
 */
#include "gfx/CTransFont.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

constexpr char kFontTag[4] = {'T', 'F', 'N', '1'};
constexpr char kFontSetTag[4] = {'T', 'F', 'S', '1'};
constexpr int32_t kMaxLineHeight = 30000;
constexpr int32_t kMaxSpacing = 30000;  // CharSpacing, LineSpacing, Before and After: -30000 .. 30000
constexpr int32_t kMaxFontsInSet = 1000;
constexpr int32_t kMaxNamesLength = 100000;

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool ReadTag(CByteStream& stream, const char (&tag)[4]) {
    char read[4];
    return stream.ReadExact(read, 4) && std::memcmp(read, tag, 4) == 0;
}

int32_t LittleEndianI32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

CTransFont::CTransFont() { Clear(); }

void CTransFont::Clear() {
    // With one record left, the all-zero map points every code at it; each character then moves
    // the pen by After 1 plus CharSpacing.
    signs_.SetCapacity(0);
    signs_.SetCapacity(1);
    signs_.SetCount(1);
    signs_[0].After = 1;
    LineHeight = CharSpacing = LineSpacing = 0;
    map_.fill(0);
}

bool CTransFont::ReadFont(CByteStream& stream) {
    Clear();
    try {
        int32_t glyphCount = 0;
        if (!ReadHeader(stream, glyphCount)) return false;
        const bool glyphsRead = ReadGlyphs(stream, glyphCount);
        // This runs even when the glyphs failed, so map entries pointing at records that were
        // never read fall back to 0.
        const bool mapValid = DropMapEntriesPastGlyphs();
        return glyphsRead && mapValid;
    } catch (...) {
        // A stream error or lack of memory midway must not leave a half-read font behind when the
        // exception reaches the caller.
        Clear();
        throw;
    }
}

// The header is taken into the font only once all of it is valid, so a bad header leaves the
// font cleared (only the name may change).
bool CTransFont::ReadHeader(CByteStream& stream, int32_t& glyphCount) {
    if (!ReadTag(stream, kFontTag)) return false;
    uint8_t nameLength;
    if (!stream.ReadU8(nameLength)) return false;
    std::string name(nameLength, '\0');
    if (!stream.ReadExact(name.data(), nameLength)) return false;
    name_ = std::move(name);

    int32_t lineHeight, charSpacing, lineSpacing, reserved;
    if (!stream.ReadI32(lineHeight) || !InRange(lineHeight, 0, kMaxLineHeight)) return false;
    if (!stream.ReadI32(charSpacing) || !InRange(charSpacing, -kMaxSpacing, kMaxSpacing)) return false;
    if (!stream.ReadI32(lineSpacing) || !InRange(lineSpacing, -kMaxSpacing, kMaxSpacing)) return false;
    if (!stream.ReadI32(reserved)) return false;
    std::array<uint8_t, 256> map;
    if (!stream.ReadExact(map.data(), map.size())) return false;
    // At least one glyph is required, so record 0 exists after ReadGlyphs.
    if (!stream.ReadI32(glyphCount) || !InRange(glyphCount, 1, kMaxGlyphs)) return false;

    LineHeight = lineHeight;
    CharSpacing = charSpacing;
    LineSpacing = lineSpacing;
    map_ = map;
    return true;
}

bool CTransFont::ReadGlyphs(CByteStream& stream, int32_t count) {
    // The cleared record is dropped. Each record is added before it is read, so a failed read
    // leaves the records read so far plus the partial one, never an empty array.
    signs_.SetCapacity(0);
    for (int32_t i = 0; i < count; ++i) {
        signs_.Add(CSign{});
        if (!ReadSign(stream, signs_[signs_.Count() - 1])) return false;
    }
    return true;
}

bool CTransFont::ReadSign(CByteStream& stream, CSign& sign) {
    int16_t before, after;
    uint8_t hasImage;
    if (!stream.ReadI16(before) || !InRange(before, -kMaxSpacing, kMaxSpacing)) return false;
    // Before is stored as soon as it is valid, so a partial record can keep it while After stays
    // 0.
    sign.Before = before;
    if (!stream.ReadI16(after) || !InRange(after, -kMaxSpacing, kMaxSpacing)) return false;
    sign.After = after;
    if (!stream.ReadU8(hasImage)) return false;
    if (hasImage == 0) return true;
    auto glyph = std::make_unique<CTByteBitmap>();
    if (!glyph->Read(stream)) return false;
    sign.Glyph = std::move(glyph);
    return true;
}

// Every code must lead to an existing record, even after a failed read, so drawing never
// leaves the glyph array.
bool CTransFont::DropMapEntriesPastGlyphs() {
    bool valid = true;
    // Example: with 40 records read, an entry of 50 becomes 0 and the result is false; entries 0
    // .. 39 stay.
    for (uint8_t& entry : map_) {
        if (entry >= signs_.Count()) {
            entry = 0;
            valid = false;
        }
    }
    return valid;
}

bool CTransFont::LoadFromFontSet(const std::string& fileName, std::string_view faceName) {
    Clear();
    // Clear runs first, so a file that cannot be opened leaves the font cleared when the error is
    // thrown.
    CFileStream stream(fileName);
    return LoadFromFontSet(stream, faceName);
}

bool CTransFont::LoadFromFontSet(CByteStream& stream, std::string_view faceName) {
    Clear();
    return SeekFace(stream, faceName) && ReadFont(stream);
}

bool CTransFont::FontSetHasFace(const std::string& fileName, std::string_view faceName) {
    CFileStream stream(fileName);
    return SeekFace(stream, faceName);
}

bool CTransFont::SeekFace(CByteStream& stream, std::string_view faceName) {
    int32_t fontCount, namesLength;
    if (!ReadTag(stream, kFontSetTag)) return false;
    if (!stream.ReadI32(fontCount) || !InRange(fontCount, 0, kMaxFontsInSet)) return false;
    if (!stream.ReadI32(namesLength) || !InRange(namesLength, 0, kMaxNamesLength)) return false;

    // Name lengths, then the names, then one offset per font.
    const size_t n = static_cast<size_t>(fontCount);
    // n * 5 + namesLength covers n length bytes, the name bytes, then n four-byte offsets.
    // Example: names "Ab" and "Cde" give 2 * 5 + 5 = 15 bytes, with the offsets at 7 and 11.
    std::vector<uint8_t> directory(n * 5 + static_cast<size_t>(namesLength));
    if (!stream.ReadExact(directory.data(), directory.size())) return false;
    size_t lengthsTotal = 0;
    for (size_t i = 0; i < n; ++i) lengthsTotal += directory[i];
    // The lengths must add up to namesLength, which keeps the name walk below inside the
    // directory.
    if (lengthsTotal != static_cast<size_t>(namesLength)) return false;

    const uint8_t* name = directory.data() + n;
    for (size_t i = 0; i < n; ++i) {
        const size_t length = directory[i];
        // The first matching name wins.
        if (length == faceName.size() && std::memcmp(name, faceName.data(), length) == 0) {
            const int32_t offset = LittleEndianI32(directory.data() + n + namesLength + 4 * i);
            // A negative offset is refused before the unsigned cast.
            return offset >= 0 && stream.Seek(static_cast<uint64_t>(offset));
        }
        name += length;
    }
    return false;
}

void CTransFont::DrawText(plat::Bitmap& dest, const plat::Rect& rect, int opacity, plat::Colour colour,
                          std::string_view text) const {
    // The pen runs in 64 bits: long texts with large spacings must not wrap around.
    int64_t x = rect.Left, y = rect.Top;
    constexpr int64_t kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    for (const char ch : text) {
        const uint8_t code = static_cast<uint8_t>(ch);
        if (code == 10) {
            x = rect.Left;
            // Example: LineHeight 20 and LineSpacing -2 move the next line down by 18.
            y += static_cast<int64_t>(LineHeight) + LineSpacing;
            continue;
        }
        if (code == 13) {
            x = rect.Left;
            continue;
        }
        const CSign& sign = signs_[map_[code]];
        x += sign.Before;
        if (sign.Glyph) {
            // A pen outside the int range is not drawn, but it keeps advancing so later glyphs
            // keep their places.
            if (x >= kMin && x <= kMax && y >= kMin && y <= kMax)
                sign.Glyph->DrawInColour(dest, static_cast<int>(x), static_cast<int>(y), opacity, rect, colour);
            // Only glyphs with an image add their width; a record without one advances the pen by
            // Before, After and CharSpacing alone.
            x += sign.Glyph->Width();
        }
        x += static_cast<int64_t>(sign.After) + CharSpacing;
    }
}

const CTransFont::CSign& CTransFont::GetSign(int index) const {
    if (index < 0 || index >= signs_.Count()) throw std::out_of_range("Index poza zakresem!");
    return signs_[index];
}
