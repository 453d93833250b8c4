/*
 * Stores and deletes the per-word WAV recordings under OwnVoiceDir, and moves them between that
 * folder and another one. Import sorts the folder's entries and matches each stem to a word key
 * without regard to case. It then decodes and checks the sound, keeps it through KeepOwnVoice and
 * prints one line per entry to out. Export copies the bytes of each existing recording unchanged
 * to <key>.wav. Failures are reported in Polish, built from SystemErrorText of the failing call.
 */
#include "recording/OwnVoiceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>

#include "content/OwnVoice.h"
#include "platform/AudioFile.h"
#include "platform/SystemError.h"
#include "platform/WaveFile.h"
#include "platform/WholeFile.h"
#include "recording/WordVoice.h"

namespace fs = std::filesystem;

namespace {

// A phone recording may hold some silence around the word; anything longer is not one word.
constexpr double kLongestFileSeconds = 60.0;

std::string Lower(std::string text) {
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool MakeVoiceDir(std::string* error) {
    std::error_code ec;
    fs::create_directories(OwnVoiceDir(), ec);
    if (!ec) return true;
    if (error) *error = "Nie można utworzyć folderu \"" + OwnVoiceDir().string() + "\": " + plat::SystemErrorText(ec.value()) + ".";
    return false;
}

std::string Seconds(int64_t ms) {
    char text[32];
    // One decimal is kept: 2300 ms gives "2.3 s".
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(ms) / 1000.0);
    return text;
}

// Every entry of the folder, whatever it is: each gets its line. False (errno set) when the
// folder cannot be read.
bool ListFolder(const fs::path& folder, std::vector<fs::path>& entries) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) entries.push_back(it->path());
    // Entries read before an error stay in the vector. errno takes the error's value so the caller
    // can print it with SystemErrorText.
    if (ec) errno = ec.value();
    return !ec;
}

// Why an entry is no file to import, or null for a regular file (or a link to one).
const char* NotAFile(const fs::path& entry) {
    std::error_code ec;
    const fs::file_status target = fs::status(entry, ec);
    // status follows links, so a missing target is told apart with symlink_status: either a link
    // whose file is gone, or an entry removed since the folder was read.
    if (!fs::exists(target)) return fs::is_symlink(fs::symlink_status(entry, ec)) ? "dowiązanie do pliku, którego nie ma" : "plik zniknął";
    if (fs::is_directory(target)) return "to folder, a nie plik";
    if (!fs::is_regular_file(target)) return "to nie jest zwykły plik (potok, urządzenie lub gniazdo)";
    return nullptr;
}

// The reason a file was not taken, or empty when it was prepared.
std::string Prepare(const fs::path& file, PreparedWordVoice& prepared) {
    // Told apart from a file that is no sound: one that cannot be read at all says why.
    const int probe = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) return "nie można otworzyć pliku: " + plat::SystemErrorText(errno);
    ::close(probe);
    plat::DecodedAudio audio;
    // Decoding is at kWordVoiceRate and at most kLongestFileSeconds long. Each result other than
    // Ok becomes the reason shown for the file.
    switch (plat::ReadAudioFile(file.string(), kWordVoiceRate, kLongestFileSeconds, audio)) {
        case plat::AudioReadResult::Ok: break;
        case plat::AudioReadResult::NotAudio: return "to nie jest plik dźwiękowy";
        case plat::AudioReadResult::TooLong: return "za długie (ponad 60 s; słowo może trwać najwyżej 4 s)";
        case plat::AudioReadResult::Unsuitable:
            return "to nie może być nagranie słowa (" + std::to_string(audio.SourceChannels) + " kanałów, " +
                   std::to_string(audio.SourceRate) + " Hz; najwyżej " + std::to_string(plat::kMaxAudioChannels) +
                   " kanałów i " + std::to_string(plat::kMaxAudioRate) + " Hz)";
        case plat::AudioReadResult::Failed: return "nie udało się odczytać dźwięku (plik uszkodzony?)";
    }
    // PrepareWordVoice then judges the speech itself, so silence or speech too long for a word is
    // refused even in a readable sound file.
    prepared = PrepareWordVoice(audio.Samples);
    switch (prepared.Fault) {
        case WordVoiceFault::None: return {};
        case WordVoiceFault::Silent: return "cisza, nie słychać słowa";
        case WordVoiceFault::TooLong: return "za długie (" + Seconds(prepared.SpeechMs) + " mowy; słowo może trwać najwyżej 4 s)";
    }
    return {};
}

}  // namespace

bool KeepOwnVoice(const std::string& key, const std::vector<int16_t>& samples, std::string* error) {
    // An empty take is refused before the folder is made, so nothing is created on disk.
    if (samples.empty()) {
        if (error) *error = "Nagranie jest puste.";
        return false;
    }
    if (!MakeVoiceDir(error)) return false;
    int failure = 0;
    // A link the user put into the folder keeps pointing at its file.
    if (plat::SaveWaveFile(OwnVoicePath(key).string(), plat::MonoWave16(samples, kWordVoiceRate), plat::ExistingTarget::Keep, &failure))
        return true;
    if (error) *error = plat::OutputFailureText(OwnVoicePath(key), failure);
    return false;
}

bool RemoveOwnVoice(const std::string& key, std::string* error) {
    std::error_code ec;
    // With an error_code, removing a path that does not exist is no error, so a word with no own
    // recording also gives true.
    fs::remove(OwnVoicePath(key), ec);
    if (!ec) return true;
    if (error) *error = "Nie można usunąć nagrania \"" + OwnVoicePath(key).string() + "\": " + plat::SystemErrorText(ec.value()) + ".";
    return false;
}

int ImportOwnVoices(const fs::path& from, std::span<const WordSource> words, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        err << "mowiaki: \"" << from.string() << "\" nie jest folderem\n";
        return 1;
    }
    std::vector<fs::path> files;
    if (!ListFolder(from, files)) {
        err << "mowiaki: nie można odczytać folderu \"" << from.string() << "\": " << plat::SystemErrorText(errno) << "\n";
        return 1;
    }
    // Sorting fixes both the report's order and which file wins for a word: the first in sorted
    // order is kept, and later ones are reported as repeats.
    std::sort(files.begin(), files.end());
    std::map<std::string, std::string> keys;  // lower-case key -> the catalogue's key
    // emplace keeps the first word when two keys differ only in case.
    for (const WordSource& word : words) keys.emplace(Lower(word.Key), word.Key);
    std::map<std::string, std::string> taken;  // key -> the file it was imported from
    int imported = 0;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const auto key = keys.find(Lower(file.stem().string()));
        std::string why;
        PreparedWordVoice prepared;
        // Each entry gets exactly one reason. Decoding only runs for a regular file that names a
        // word not yet taken.
        if (const char* kind = NotAFile(file)) {
            why = kind;
        } else if (key == keys.end()) {
            why = "nieznane słowo \"" + file.stem().string() + "\"";
        } else if (taken.contains(key->second)) {
            why = "słowo " + key->second + " zaimportowano już z pliku " + taken[key->second];
        } else {
            why = Prepare(file, prepared);
        }
        std::string error;
        // why is empty here only after Prepare ran, so key is known to point at a word.
        if (why.empty() && !KeepOwnVoice(key->second, prepared.Samples, &error)) why = error;
        if (!why.empty()) {
            out << name << ": pominięto – " << why << "\n";
            continue;
        }
        taken[key->second] = name;
        ++imported;
        // Samples × 1000 / kWordVoiceRate is the kept length in whole milliseconds.
        out << name << ": zaimportowano jako " << key->second << " (" << Seconds(static_cast<int64_t>(prepared.Samples.size()) * 1000 / kWordVoiceRate)
            << ")\n";
    }
    // An empty folder leaves the loop with nothing to do; it is reported here and gives 1, since
    // nothing was imported.
    if (files.empty()) err << "mowiaki: folder \"" << from.string() << "\" jest pusty\n";
    return imported > 0 ? 0 : 1;
}

int ExportOwnVoices(const fs::path& to, std::span<const WordSource> words, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    fs::create_directories(to, ec);
    // The result of create_directories is not checked by itself: an existing folder passes, and
    // anything that is not a folder fails here.
    if (!fs::is_directory(to, ec)) {
        err << "mowiaki: nie można utworzyć folderu \"" << to.string() << "\"\n";
        return 1;
    }
    int written = 0;
    bool failed = false;
    for (const WordSource& word : words) {
        if (!HasOwnVoice(word.Key)) continue;
        std::string bytes;
        const bool read = plat::ReadWholeFile(OwnVoicePath(word.Key), plat::kMaxWaveFileBytes, bytes) == plat::ReadResult::Ok;
        std::string error;
        const fs::path target = to / (std::string(word.Key) + ".wav");
        // When reading fails, WriteOutputFile is never called. error then stays empty and the read
        // message is printed instead.
        if (!read || !plat::WriteOutputFile(target, bytes, &error)) {
            err << "mowiaki: " << (error.empty() ? "nie można odczytać " + OwnVoicePath(word.Key).string() : error) << "\n";
            failed = true;
            continue;
        }
        out << target.string() << "\n";
        ++written;
    }
    // Nothing written and nothing failed means that no word has an own recording.
    if (written == 0 && !failed) err << "mowiaki: nie ma własnych nagrań słów (" << OwnVoiceDir().string() << ")\n";
    return written > 0 && !failed ? 0 : 1;
}
