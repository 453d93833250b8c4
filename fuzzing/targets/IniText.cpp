// The recordings catalogue's ini text: parsing anything, reading the keys the catalogue reads,
// and writing back what was read, which must parse to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "recording/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CIniText ini = CIniText::Parse(bytes);
    const CIniText again = CIniText::Parse(ini.Serialize());
    for (int slot = 0; slot < 30; ++slot) {
        const std::string section = "Nagranie" + std::to_string(slot);
        for (const char* key : {"Plik", "Nazwa", "Data"})
            if (ini.Read(section, key) != again.Read(section, key)) std::abort();
    }
    ini.Write("Nagranie0", "Nazwa", bytes.substr(0, 64));
    if (CIniText::Parse(ini.Serialize()).Read("Nagranie0", "Nazwa").find('\n') != std::string::npos) std::abort();
    return 0;
}
