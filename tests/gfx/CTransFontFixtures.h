// Builders of font records ("TFN1") and font set files ("TFS1") for tests and fuzz seeds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CTByteBitmapFixtures.h"

namespace fixtures {

struct SignSpec {
    int Before = 0;
    int After = 0;
    std::optional<std::vector<uint8_t>> Image;  // a stored byte bitmap
};

struct FontSpec {
    std::string Name = "test";
    int LineHeight = 10;
    int CharSpacing = 0;
    int LineSpacing = 0;
    std::array<uint8_t, 256> Map{};
    std::vector<SignSpec> Signs{SignSpec{0, 1, std::nullopt}};
    std::optional<int64_t> GlyphCount;  // written in place of Signs.size() when set
};

inline std::vector<uint8_t> FontRecord(const FontSpec& f) {
    Bytes b;
    b.Tag("TFN1").U8(static_cast<int>(f.Name.size())).Raw(f.Name);
    b.I32(f.LineHeight).I32(f.CharSpacing).I32(f.LineSpacing).I32(0);
    for (uint8_t m : f.Map) b.U8(m);
    b.I32(f.GlyphCount ? *f.GlyphCount : static_cast<int64_t>(f.Signs.size()));
    for (const SignSpec& s : f.Signs) {
        b.I16(s.Before).I16(s.After).U8(s.Image ? 1 : 0);
        if (s.Image) b.Raw(*s.Image);
    }
    return b.Data();
}

// A font set with the given directory names and font records, offsets computed.
inline std::vector<uint8_t> FontSet(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& fonts) {
    size_t namesLength = 0;
    for (const auto& [name, record] : fonts) namesLength += name.size();
    Bytes b;
    b.Tag("TFS1").I32(static_cast<int64_t>(fonts.size())).I32(static_cast<int64_t>(namesLength));
    for (const auto& [name, record] : fonts) b.U8(static_cast<int>(name.size()));
    for (const auto& [name, record] : fonts) b.Raw(name);
    size_t offset = b.Size() + 4 * fonts.size();
    for (const auto& [name, record] : fonts) {
        b.I32(static_cast<int64_t>(offset));
        offset += record.size();
    }
    for (const auto& [name, record] : fonts) b.Raw(record);
    return b.Data();
}

}  // namespace fixtures
