#include "recording/IniText.h"

#include "platform/TextCodec.h"
#include "platform/WholeFile.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names are ASCII in practice; other bytes compare as they are.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string Flatten(std::string_view utf8) {
    std::string out(utf8);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

}  // namespace

CIniText CIniText::Parse(std::string_view bytes) {
    // A file saved by Windows Notepad as UTF-8 starts with a byte-order mark; its text is
    // brought to the file's own code page, so its first section is read like any other.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) {
        const std::string cp1250 = plat::Utf8ToCp1250(bytes.substr(kByteOrderMark.size()));
        return Parse(cp1250);
    }
    CIniText ini;
    SSection* current = nullptr;
    size_t start = 0;
    std::string withoutNul;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = Trim(bytes.substr(start, end - start));
        start = end + 1;
        // A NUL byte (a crash mid-write, a careless editor) is dropped, not the line it sits in.
        if (line.find('\0') != std::string_view::npos) {
            ++ini.mended_;
            withoutNul.assign(line);
            std::erase(withoutNul, '\0');
            line = Trim(withoutNul);
        }
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // A header without its bracket still names its section: the keys below it are kept.
            const size_t close = line.find(']');
            if (close == std::string_view::npos) ++ini.mended_;
            const std::string name = plat::Cp1250ToUtf8(Trim(line.substr(1, close == std::string_view::npos ? close : close - 1)));
            current = ini.Find(name);
            // A repeated section adds the keys the first one lacks.
            if (current) ++ini.mended_;
            else current = ini.Add(name);
            continue;
        }
        const size_t eq = line.find('=');
        if (!current || eq == std::string_view::npos) {
            ++ini.mended_;
            continue;
        }
        const std::string key = plat::Cp1250ToUtf8(Trim(line.substr(0, eq)));
        bool seen = key.empty() || current->entries.size() >= kMaxKeys;
        for (size_t i = 0; i < current->entries.size() && !seen; ++i) seen = SameName(current->entries[i].key, key);
        if (seen) ++ini.mended_;
        else current->entries.push_back(SEntry{key, plat::Cp1250ToUtf8(Trim(line.substr(eq + 1)))});
    }
    return ini;
}

bool CIniText::Load(const std::string& path) {
    *this = CIniText();
    std::string bytes;
    if (plat::ReadWholeFile(path, kMaxFileBytes, bytes) != plat::ReadResult::Ok) return false;
    *this = Parse(bytes);
    return true;
}

std::string CIniText::Serialize() const {
    std::string out;
    for (const SSection& s : sections_) {
        // Appended piece by piece: no temporaries of chained '+', which GCC 12 also misreads
        // as overlapping copies in optimised builds (-Wrestrict).
        out += '[';
        out += plat::Utf8ToCp1250(s.name);
        out += "]\r\n";
        for (const SEntry& e : s.entries) {
            out += plat::Utf8ToCp1250(e.key);
            out += '=';
            out += plat::Utf8ToCp1250(e.value);
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

bool CIniText::Save(const std::string& path) const { return plat::ReplaceFileWhole(path, Serialize()); }

std::string CIniText::IndexName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = Lower(c);
    return lower;
}

CIniText::SSection* CIniText::Find(std::string_view section) {
    const auto it = index_.find(IndexName(section));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

const CIniText::SSection* CIniText::Find(std::string_view section) const {
    const auto it = index_.find(IndexName(section));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

CIniText::SSection* CIniText::Add(std::string name) {
    index_.emplace(IndexName(name), sections_.size());
    sections_.push_back(SSection{std::move(name), {}});
    return &sections_.back();
}

bool CIniText::HasSection(std::string_view section) const { return Find(section) != nullptr; }

std::string CIniText::Read(std::string_view section, std::string_view key, const std::string& fallback) const {
    const SSection* s = Find(section);
    if (!s) return fallback;
    for (const SEntry& e : s->entries)
        if (SameName(e.key, key)) return e.value;
    return fallback;
}

void CIniText::Write(std::string_view section, std::string_view key, std::string_view value) {
    SSection* s = Find(section);
    if (!s) s = Add(Flatten(section));
    for (SEntry& e : s->entries)
        if (SameName(e.key, key)) {
            e.value = Flatten(value);
            return;
        }
    s->entries.push_back(SEntry{Flatten(key), Flatten(value)});
}
