// Windows-1250 (Central European) <-> UTF-8, for the byte formats that store Polish text in the
// Windows code page. Every defined byte round-trips; unmappable characters become '?'.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Unicode code point of a Windows-1250 byte; the five bytes the code page leaves undefined give
// the C1 control of the same number, as Windows does, so that every byte round-trips.
char32_t Cp1250ToUnicode(unsigned char byte);
// Windows-1250 byte of a code point, or -1 when the code page has none.
int UnicodeToCp1250(char32_t codePoint);

std::string Cp1250ToUtf8(std::string_view bytes);
// Malformed UTF-8 sequences and characters outside the code page become '?'.
std::string Utf8ToCp1250(std::string_view utf8);

// Decodes one UTF-8 code point at pos and advances pos; malformed input gives 0xFFFD.
char32_t DecodeUtf8(std::string_view utf8, size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace plat
