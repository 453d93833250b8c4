// The catalogue's date parser: any text gives a day or 0, and every day it gives is written back
// as a text that parses to the same day.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "recording/ShortDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const double day = shortdate::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (day != 0 && shortdate::Parse(shortdate::Format(day)) != day) std::abort();
    return 0;
}
