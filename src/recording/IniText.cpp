#include "recording/IniText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/TextCodec.h"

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
    CIniText ini;
    SSection* current = nullptr;
    size_t start = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = Trim(bytes.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            if (close == std::string_view::npos) continue;
            const std::string name = plat::Cp1250ToUtf8(Trim(line.substr(1, close - 1)));
            current = ini.Find(name);
            if (!current) {
                ini.sections_.push_back(SSection{name, {}});
                current = &ini.sections_.back();
            } else {
                // A repeated section adds nothing: the first one counts.
                current = nullptr;
            }
            continue;
        }
        if (!current) continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key = plat::Cp1250ToUtf8(Trim(line.substr(0, eq)));
        if (key.empty()) continue;
        bool seen = false;
        for (const SEntry& e : current->entries) seen = seen || SameName(e.key, key);
        if (!seen) current->entries.push_back(SEntry{key, plat::Cp1250ToUtf8(Trim(line.substr(eq + 1)))});
    }
    return ini;
}

bool CIniText::Load(const std::string& path) {
    sections_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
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

bool CIniText::Save(const std::string& path) const {
    const std::string bytes = Serialize();
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

CIniText::SSection* CIniText::Find(std::string_view section) {
    for (SSection& s : sections_)
        if (SameName(s.name, section)) return &s;
    return nullptr;
}

const CIniText::SSection* CIniText::Find(std::string_view section) const {
    for (const SSection& s : sections_)
        if (SameName(s.name, section)) return &s;
    return nullptr;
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
    if (!s) {
        sections_.push_back(SSection{Flatten(section), {}});
        s = &sections_.back();
    }
    for (SEntry& e : s->entries)
        if (SameName(e.key, key)) {
            e.value = Flatten(value);
            return;
        }
    s->entries.push_back(SEntry{Flatten(key), Flatten(value)});
}
