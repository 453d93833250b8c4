// The settings-style text of the recordings catalogue: sections of key=value lines, stored in
// Windows-1250 with CR LF line ends and held here as UTF-8. Section and key names compare without
// regard to case; lines that are neither are skipped, so junk and long lines do no harm.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CIniText {
public:
    // Parses Windows-1250 bytes; the first of repeated sections and keys counts.
    static CIniText Parse(std::string_view bytes);
    // False when the file cannot be read (it then holds nothing).
    bool Load(const std::string& path);
    // Writes the whole text to a temporary file beside path and renames it over path, so a crash
    // never leaves half a file. False when either step fails (the old file then stays).
    bool Save(const std::string& path) const;
    // Windows-1250 bytes with CR LF line ends.
    std::string Serialize() const;

    bool HasSection(std::string_view section) const;
    std::string Read(std::string_view section, std::string_view key, const std::string& fallback = {}) const;
    // Adds the section and the key when missing. Line breaks and other control characters of
    // the value become spaces, so a value can never start a line of its own.
    void Write(std::string_view section, std::string_view key, std::string_view value);

private:
    struct SEntry {
        std::string key;
        std::string value;
    };
    struct SSection {
        std::string name;
        std::vector<SEntry> entries;
    };
    SSection* Find(std::string_view section);
    const SSection* Find(std::string_view section) const;

    std::vector<SSection> sections_;
};
