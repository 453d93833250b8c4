// The settings-style text of the recordings catalogue: sections of key=value lines, stored in
// Windows-1250 with CR LF line ends and held here as UTF-8. Section and key names compare without
// regard to case; lines that are neither are skipped, so junk and long lines do no harm, and a
// file of any size parses in time linear in its length.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CIniText {
public:
    // Parses Windows-1250 bytes; the first of repeated keys counts, and a repeated section adds
    // the keys its first appearance lacks.
    static CIniText Parse(std::string_view bytes);
    // How many lines Parse had to skip or mend (junk, a header without its bracket, a repeated
    // section or key): 0 for a well-kept file.
    int Mended() const { return mended_; }
    // A catalogue is a few kilobytes; a file far larger is not one.
    static constexpr size_t kMaxFileBytes = 16u << 20;

    // False when path is not a readable file of at most kMaxFileBytes (it then holds nothing).
    bool Load(const std::string& path);
    // Replaces the file whole (a temporary file beside it, flushed to disk, then renamed), so a
    // crash or a full disk never leaves half a file. False when it fails (the old file stays).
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
    // A real catalogue has three keys a section; more are junk, and comparing each new key with
    // all before it must not grow without bound.
    static constexpr size_t kMaxKeys = 64;

    static std::string IndexName(std::string_view name);
    SSection* Find(std::string_view section);
    const SSection* Find(std::string_view section) const;
    SSection* Add(std::string name);

    std::vector<SSection> sections_;
    std::unordered_map<std::string, size_t> index_;  // lower-case name to its place in sections_
    int mended_ = 0;
};
