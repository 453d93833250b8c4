// Anti-aliased bitmap font carried in our own font files: up to 256 glyphs (coverage images),
// a 256-entry map from Windows-1250 byte codes to glyphs, and the metrics that drive the layout.
// Loaded from a font set file ("TFS1") that holds several named fonts ("TFN1").
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/ByteStream.h"
#include "gfx/CTByteBitmap.h"
#include "gfx/containers/MyArray.h"
#include "platform/Bitmap.h"
#include "platform/Geometry.h"

class CTransFont {
public:
    // One glyph record: its image (absent for glyphs that draw nothing, such as space) and the
    // horizontal offsets before and after it.
    class CSign {
    public:
        std::unique_ptr<CTByteBitmap> Glyph;
        int16_t Before = 0;
        int16_t After = 0;
    };

    static constexpr int kMaxGlyphs = 256;

    CTransFont();
    CTransFont(const CTransFont&) = delete;
    CTransFont& operator=(const CTransFont&) = delete;

    // The cleared state: one empty record (Before 0, After 1), metrics 0, Map all 0; Name stays.
    void Clear();
    // Reads one font record from the stream's position. False for a malformed record; the font
    // then still maps every code to an existing record. Stream errors (CFileError) and lack of
    // memory clear the font and reach the caller.
    bool ReadFont(CByteStream& stream);
    // Finds the face (exact bytes, with case) in a font set and reads it. A file that cannot be
    // opened raises CFileError; a malformed set or a missing face gives false.
    bool LoadFromFontSet(const std::string& fileName, std::string_view faceName);
    bool LoadFromFontSet(CByteStream& stream, std::string_view faceName);
    // Whether the font set lists the face, from its directory alone (nothing is read of the
    // face itself). Raises CFileError as LoadFromFontSet does.
    static bool FontSetHasFace(const std::string& fileName, std::string_view faceName);

    // Draws Windows-1250 text with the rectangle's top-left as the first pen position and the
    // whole rectangle as the clip. Line feed starts a new line, carriage return goes back to the
    // left edge.
    void DrawText(plat::Bitmap& dest, const plat::Rect& rect, int opacity, plat::Colour colour,
                  std::string_view text) const;

    // Raises std::out_of_range("Index poza zakresem!") outside 0 .. SignCount() - 1.
    const CSign& GetSign(int index) const;
    int SignCount() const { return signs_.Count(); }
    const std::array<uint8_t, 256>& Map() const { return map_; }
    // The face name as read from the file (Windows-1250 bytes).
    const std::string& Name() const { return name_; }

    // Public metrics: callers may change them between calls.
    int32_t LineHeight = 0;
    int32_t CharSpacing = 0;   // added after every glyph
    int32_t LineSpacing = 0;   // added to LineHeight at every line feed

private:
    // Reads the set's directory and moves the stream to the face's record; false when the set is
    // malformed or has no such face.
    static bool SeekFace(CByteStream& stream, std::string_view faceName);
    bool ReadHeader(CByteStream& stream, int32_t& glyphCount);
    bool ReadGlyphs(CByteStream& stream, int32_t count);
    bool ReadSign(CByteStream& stream, CSign& sign);
    bool DropMapEntriesPastGlyphs();

    std::string name_;
    MyArray<CSign> signs_;
    std::array<uint8_t, 256> map_{};
};
