/*
 * Makes a data: address for a word's picture: the large picture's file bytes when they start like
 * a JPEG, otherwise the small BMP picture read and encoded as JPEG, then Base64 after the prefix.
 */
#include "report/WordPictureData.h"

#include <fstream>
#include <iterator>

#include "content/WordPictures.h"
#include "gfx/BmpReader.h"
#include "gfx/Jpeg.h"

namespace report {

namespace {

// Quality handed to EncodeJpeg for the small pictures only; the large picture is never re-encoded.
constexpr int kSmallPictureQuality = 90;

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives no bytes, which LooksLikeJpeg turns down.
    if (!in) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The start-of-image marker every JPEG begins with; anything else would show as a broken picture.
bool LooksLikeJpeg(const std::vector<uint8_t>& bytes) {
    return bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::vector<uint8_t> SmallPictureAsJpeg(const std::filesystem::path& path) {
    plat::Bitmap picture;
    if (!ReadBmpFile(path.string(), picture)) return {};
    return EncodeJpeg(picture, kSmallPictureQuality);
}

}  // namespace

std::string Base64(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters per started group of three bytes: 5 bytes give (5+2)/3*4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (left > 1 ? uint32_t{bytes[i + 1]} << 8 : 0) |
                               (left > 2 ? uint32_t{bytes[i + 2]} : 0);
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        // With one or two bytes left the missing digits become '=': for 5 bytes the last group has
        // left = 2, giving three digits and one '='.
        out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        out += left > 2 ? kDigits[group & 63] : '=';
    }
    return out;
}

std::string WordPictureDataUri(const std::filesystem::path& dataDir, const std::string& key) {
    std::vector<uint8_t> jpeg = FileBytes(dataDir / WordPicturePath(key));
    if (!LooksLikeJpeg(jpeg)) jpeg = SmallPictureAsJpeg(dataDir / SmallWordPicturePath(key));
    if (jpeg.empty()) return {};
    return "data:image/jpeg;base64," + Base64(jpeg);
}

}  // namespace report
