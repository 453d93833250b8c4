// Windows-1250 <-> UTF-8.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "platform/TextCodec.h"

namespace {

using plat::Cp1250ToUtf8;
using plat::Utf8ToCp1250;

// All 256 byte values, including any the code page leaves undefined, must come back unchanged
// through UTF-8.
TEST(TextCodec, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1250ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1250(utf8), all);
}

TEST(TextCodec, PolishLettersMapBothWays) {
    // The nine Polish letters in both cases, as the code page stores them.
    const std::string cp("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF");
    EXPECT_EQ(Cp1250ToUtf8(cp), "ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    EXPECT_EQ(Utf8ToCp1250("Raport zasobów.txt"), "Raport zasob\xF3w.txt");
}

// Only bytes 0x80 to 0xFF are compared with iconv. The test is skipped where the system has no
// CP1250 converter.
TEST(TextCodec, AgreesWithTheSystemConverterOnEveryDefinedByte) {
    iconv_t cd = iconv_open("UTF-8", "CP1250");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1250 converter on this system";
    for (int b = 0x80; b < 256; ++b) {
        char in[1] = {static_cast<char>(b)};
        char out[8] = {};
        char* ip = in;
        char* op = out;
        size_t il = 1, ol = sizeof(out);
        // iconv reports (size_t)-1 for a byte it cannot convert. Such bytes are left out here.
        if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) continue;  // undefined byte
        // op has been advanced past the bytes iconv wrote, so [out, op) is exactly its output.
        EXPECT_EQ(Cp1250ToUtf8(std::string(1, static_cast<char>(b))), std::string(out, op)) << "byte " << b;
    }
    iconv_close(cd);
}

// Each unmappable character or malformed sequence turns into one question mark, and the valid text
// after it is kept. For example "\xFFz" gives "?z" and a cut-short sequence gives a single "?".
TEST(TextCodec, UnmappableAndMalformedInputBecomesQuestionMarks) {
    struct Case {
        std::string utf8;
        std::string cp;
    };
    const Case cases[] = {
        {"日本", "??"},
        {"a\xC3", "a?"},          // cut short
        {"\xC0\xAF", "?"},        // overlong '/'
        {"\xED\xA0\x80x", "?x"},  // surrogate
        {"\xFFz", "?z"},
        {"€ – „”", "\x80 \x96 \x84\x94"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1250(c.utf8), c.cp) << c.utf8;
}

}  // namespace
