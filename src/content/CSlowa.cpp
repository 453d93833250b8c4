/*
 * Holds the run's word catalogue, built from WordSource records, and the working lists the games
 * take words from. The value lists (filtered_, drawn_) hold copies without graphics, so a drawn
 * copy owns any picture loaded onto it. The reference lists (pool_, picked_) point into entries_,
 * so marking or loading a picture through them changes the catalogue entry itself. The kUzyte flag
 * keeps draws and picks from repeating until every candidate has been used. Sound playback, file
 * checks, letter splitting and the run's single catalogue instance also live here.
 */
#include "content/CSlowa.h"

#include <ctime>
#include <stdexcept>
#include <string_view>

#include "content/OwnVoice.h"
#include "content/WordPictures.h"
#include "gfx/Jpeg.h"
#include "platform/Bitmap.h"
#include "platform/Application.h"
#include "platform/Random.h"

namespace {

constexpr int kSmallPictureOutline = 1;

// Uniform over 0 to n-1; for n zero or below it gives 0 without drawing from the generator.
int Random(int n) { return n > 0 ? plat::RuntimeRandom().Uniform(n) : 0; }

// Whole seconds of the wall clock: the application's clock (virtual in tests), or the system's
// when the catalogue is made before the application (the resource report).
int64_t ClockSeconds() {
    // Milliseconds become whole seconds by integer division.
    if (plat::Application* app = plat::Application::Current()) return app->GetClock().UtcNowMs() / 1000;
    return static_cast<int64_t>(std::time(nullptr));
}

void PlayWave(const std::string& path, bool wait) {
    if (plat::Application* app = plat::Application::Current()) app->PlayWave(path, wait);
}

template <class T>
T& At(MyArray<T>& list, int i) {
    // Every index accessor goes through this check, which names the bad index in the exception.
    if (i < 0 || i >= list.Count()) throw std::out_of_range("word list index " + std::to_string(i));
    return list[i];
}

template <class T>
const T& At(const MyArray<T>& list, int i) {
    if (i < 0 || i >= list.Count()) throw std::out_of_range("word list index " + std::to_string(i));
    return list[i];
}

}  // namespace

// --- SPaczka ---

CSlowa::SPaczka::SPaczka() = default;
CSlowa::SPaczka::~SPaczka() = default;
CSlowa::SPaczka::SPaczka(SPaczka&&) noexcept = default;
CSlowa::SPaczka& CSlowa::SPaczka::operator=(SPaczka&&) noexcept = default;

// Takes name, flags, sound path and letters only; the new copy starts with no pictures, and the
// source's pictures stay where they are.
CSlowa::SPaczka CSlowa::SPaczka::CopyWithoutGraphics() const {
    SPaczka copy;
    copy.name = name;
    copy.flags = flags;
    copy.soundFile = soundFile;
    copy.letters = letters;
    return copy;
}

void CSlowa::SPaczka::ReleaseGraphics() {
    picture.reset();
    spareGraphic.reset();
    smallPicture.reset();
}

// --- construction ---

CSlowa::CSlowa(std::span<const WordSource> words) : entries_(words.size()) {
    for (size_t i = 0; i < words.size(); ++i) {
        entries_[i].name = words[i].Key;
        entries_[i].letters = words[i].Letters;
        entries_[i].flags = words[i].Flags;
    }
    ReseedFromClock();
    // Every entry gets its built-in sound path from its name, after the names are filled in.
    for (SPaczka& entry : entries_) entry.soundFile = BuiltInWordSoundPath(entry.name);
}

// Frees all graphics and empties the working lists, so no list is left pointing at entries being
// destroyed.
CSlowa::~CSlowa() { ReleaseAll(); }

void CSlowa::ReseedFromClock() {
    // The seconds count is truncated to 32 bits for the seed.
    plat::RuntimeRandom().Seed(static_cast<uint32_t>(ClockSeconds()));
}

// --- value lists ---

void CSlowa::FilterByMasks(int phonemeMask, int positionMask) {
    // Releases the drawn copies' pictures before the filtered list they came from is rebuilt.
    ClearDrawn();
    filtered_.Clear();
    // Reserves room for every entry because the number of matches is unknown, then trims to the
    // real count afterwards.
    filtered_.SetCapacity(EntryCount());
    int count = 0;
    for (const SPaczka& entry : entries_) {
        if (entry.Fits(phonemeMask, positionMask)) {
            filtered_[count++] = entry.CopyWithoutGraphics();
        }
    }
    filtered_.SetCount(count);
    filtered_.SetCapacity(count);
}

bool CSlowa::DrawWords(int n) {
    ClearDrawn();
    const int available = filtered_.Count();
    // Asking for more words than are filtered draws nothing and returns false, leaving drawn_
    // empty.
    if (n > available) return false;
    ReseedFromClock();
    drawn_.SetCapacity(available);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        // Probes forward from a random start, wrapping around: with 5 words, k 3, and words 3 and
        // 4 already used, the probe moves to 4 and then lands on 0.
        int k = Random(available);
        // n never exceeds the filtered words, so an unmarked one is always found.
        while (filtered_[k].IsUsed()) k = (k + 1) % available;
        // Marking the filtered word keeps later draws in this call off it; the copy taken next
        // carries the flag too.
        filtered_[k].flags |= kUzyte;
        drawn_[count++] = filtered_[k].CopyWithoutGraphics();
    }
    drawn_.SetCount(count);
    drawn_.SetCapacity(count);
    return true;
}

bool CSlowa::LoadDrawnPictures(int width, int height) {
    bool all = true;
    for (SPaczka& copy : drawn_) {
        // Resetting first means a failed load leaves the copy with no picture rather than an old
        // one.
        copy.picture.reset();
        copy.picture = LoadSmallWordPictureAsJpeg(copy.name, width, height, kSmallPictureOutline);
        if (!copy.picture) all = false;
    }
    return all;
}

void CSlowa::ClearDrawn() {
    for (SPaczka& copy : drawn_) copy.ReleaseGraphics();
    drawn_.Clear();
    // Unmarking lets the next DrawWords choose from every filtered word again.
    UnmarkAll(filtered_);
}

void CSlowa::UnmarkAll(MyArray<SPaczka>& list) {
    for (SPaczka& element : list) element.flags &= ~kUzyte;
}

const CSlowa::SPaczka& CSlowa::Filtered(int i) const { return At(filtered_, i); }
CSlowa::SPaczka& CSlowa::Drawn(int i) { return At(drawn_, i); }
const CSlowa::SPaczka& CSlowa::Drawn(int i) const { return At(drawn_, i); }

// --- reference lists ---

int CSlowa::BuildPool(int phonemeMask, int positionMask) {
    // The pool points into entries_, which is sized only by the constructor, so the pointers stay
    // valid for the catalogue's life.
    pool_.SetCapacity(EntryCount());
    int count = 0;
    for (SPaczka& entry : entries_) {
        if (entry.Fits(phonemeMask, positionMask)) pool_[count++] = &entry;
    }
    pool_.SetCount(count);
    pool_.SetCapacity(count);
    // Pool members start unused, so picks after a rebuild begin fresh.
    for (SPaczka* entry : pool_) entry->flags &= ~kUzyte;
    return count;
}

int CSlowa::CountInPool(int phonemeMask, int positionMask) const {
    int count = 0;
    for (const SPaczka* entry : pool_) {
        if (entry->Fits(phonemeMask, positionMask)) ++count;
    }
    return count;
}

std::vector<CSlowa::SPaczka*> CSlowa::Candidates(int phonemeMask, int positionMask) const {
    std::vector<SPaczka*> candidates;
    for (SPaczka* entry : pool_) {
        if (entry->Fits(phonemeMask, positionMask)) candidates.push_back(entry);
    }
    return candidates;
}

// Walks the list circularly from start and returns the first unused index, or -1 after a full
// loop. It needs a non-empty list and a start within 0 to n-1, as Random(n) gives.
int CSlowa::ProbeUnused(const std::vector<SPaczka*>& candidates, int start) {
    const int n = static_cast<int>(candidates.size());
    int k = start;
    do {
        if (!candidates[k]->IsUsed()) return k;
        k = (k + 1) % n;
    } while (k != start);
    return -1;
}

void CSlowa::PickWords(int n, int phonemeMask, int positionMask) {
    const std::vector<SPaczka*> candidates = Candidates(phonemeMask, positionMask);
    const int available = static_cast<int>(candidates.size());
    // With no candidates, or n at zero or below, picked_ is left unchanged.
    if (available == 0 || n <= 0) return;

    const int base = picked_.Count();
    // picked_ grows by n up front, and this call fills slots base to base+n-1.
    picked_.SetCount(base + n);
    bool restarted = false;
    for (int i = 0; i < n;) {
        int k = ProbeUnused(candidates, Random(available));
        if (k < 0) {
            // Every candidate has been used: free them all. The first time this happens within
            // one call, start the call's picks afresh so that they stay different.
            for (SPaczka* candidate : candidates) candidate->flags &= ~kUzyte;
            if (!restarted) {
                restarted = true;
                // With 3 candidates and n 5: slots 0 to 2 take all three; at i 3 all are freed and
                // i goes back to 0, so the slots are filled again. When the candidates run out a
                // second time there is no restart, so a word can repeat.
                i = 0;
            }
            k = Random(available);
        }
        candidates[k]->flags |= kUzyte;
        picked_[base + i] = candidates[k];
        ++i;
    }
    picked_.SetCapacity(picked_.Count());
}

int CSlowa::PickWord(int phonemeMask, int positionMask) {
    const std::vector<SPaczka*> candidates = Candidates(phonemeMask, positionMask);
    const int available = static_cast<int>(candidates.size());
    // Returns -1 and changes nothing when no entry fits the masks.
    if (available == 0) return -1;

    int k = ProbeUnused(candidates, Random(available));
    if (k < 0) {
        for (SPaczka* candidate : candidates) candidate->flags &= ~kUzyte;
        // Once every candidate is used, all are freed and any one is taken, which may be the word
        // just picked.
        k = Random(available);
    }
    candidates[k]->flags |= kUzyte;
    // The returned value is the new pick's position in picked_, for use with Picked.
    const int index = picked_.Count();
    picked_.Add(candidates[k]);
    picked_.SetCapacity(picked_.Count());
    return index;
}

bool CSlowa::LoadPickedPictures(int width, int height) {
    bool all = true;
    for (SPaczka* entry : picked_) {
        // A picture already on the entry is kept, so an entry picked more than once loads only
        // once; it stays on the entry until ReleaseAll.
        if (entry->picture) continue;
        entry->picture = LoadSmallWordPictureAsJpeg(entry->name, width, height, kSmallPictureOutline);
        if (!entry->picture) all = false;
    }
    return all;
}

// Drops the references only; the entries' flags and pictures stay as they are.
void CSlowa::ResetPicked() { picked_.Clear(); }

void CSlowa::ReleaseAll() {
    for (SPaczka& entry : entries_) {
        entry.ReleaseGraphics();
        entry.flags &= ~kUzyte;
    }
    ResetPicked();
    ClearDrawn();
}

// Pool and Picked hand back mutable entries even from const methods, because the lists hold
// pointers into entries_.
CSlowa::SPaczka& CSlowa::Pool(int i) const { return *At(pool_, i); }
CSlowa::SPaczka& CSlowa::Picked(int i) const { return *At(picked_, i); }

CSlowa::SPaczka& CSlowa::Entry(int i) { return entries_.at(static_cast<size_t>(i)); }
const CSlowa::SPaczka& CSlowa::Entry(int i) const { return entries_.at(static_cast<size_t>(i)); }

void CSlowa::LoadSmallPicture(SPaczka& entry, int width, int height) {
    // Loaded only once: a later call with a different size keeps the first picture.
    if (!entry.smallPicture) {
        entry.smallPicture = LoadSmallWordPicture(entry.name, width, height, kSmallPictureOutline);
    }
}

// --- sounds ---

// The therapist's own recording, when there is one, speaks for the built-in soundFile.
void CSlowa::PlayWord(const SPaczka& entry) { PlayWave(WordSoundPath(entry.name), true); }

void CSlowa::PlayWordAsync(const SPaczka& entry) { PlayWave(WordSoundPath(entry.name), false); }

void CSlowa::PlayWordIfPresent(const SPaczka& entry, bool wait) {
    const std::string path = WordSoundPath(entry.name);
    std::error_code ec;
    // A missing recording plays nothing; the error_code overload keeps exists from throwing.
    if (!std::filesystem::exists(path, ec)) return;
    PlayWave(path, wait);
}

// --- files ---

bool CSlowa::CheckWordFiles(const std::filesystem::path& programDir,
                            std::vector<std::string>* missing) const {
    bool all = true;
    for (const SPaczka& entry : entries_) {
        // Both the full-size and the small picture path of each entry are checked, relative to
        // programDir.
        for (const std::string& path : {WordPicturePath(entry.name), SmallWordPicturePath(entry.name)}) {
            std::error_code ec;
            if (std::filesystem::exists(programDir / path, ec)) continue;
            // Without a list to fill, the check stops at the first missing file; with one, it
            // collects every missing path.
            if (!missing) return false;
            missing->push_back(path);
            all = false;
        }
    }
    return all;
}

// --- letters ---

namespace {
// The first max characters of a UTF-8 text (a Polish letter is one character, two bytes).
std::string Utf8Prefix(const std::string& text, size_t max) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        // Only lead bytes are counted, and the text is cut at the lead byte of character max+1.
        // For "żab" with max 2, ż counts 1 and a counts 2, so b at byte 3 ends the text at "ża".
        if (!continuation && characters++ == max) return text.substr(0, i);
    }
    return text;
}
}  // namespace

MyArray<std::string> SplitLetters(const std::string& letters) {
    // The rest of the text is kept to 255 characters after each letter, as the letter fields
    // of the word table have always been.
    constexpr size_t kMaxRest = 255;
    // The comma count limits the number of letters, so only text followed by a comma becomes a
    // letter: "a,b,c" gives a and b.
    int commas = 0;
    for (char c : letters) commas += (c == ',');

    MyArray<std::string> result;
    result.SetCapacity(commas);
    int count = 0;
    std::string rest = letters;
    for (int i = 0; i < commas; ++i) {
        const size_t comma = rest.find(',');
        // Cutting the rest to 255 characters can drop later commas, which ends the loop early.
        if (comma == std::string::npos) break;
        // An empty field between two commas is skipped, so ",,a," gives only a.
        if (comma > 0) result[count++] = rest.substr(0, comma);
        rest = Utf8Prefix(rest.substr(comma + 1), kMaxRest);
    }
    result.SetCount(count);
    result.SetCapacity(count);
    return result;
}

std::vector<WordLetter> WordLetters(const std::string& letters) {
    std::vector<WordLetter> out;
    const MyArray<std::string> split = SplitLetters(letters);
    for (int i = 0; i < split.Count(); ++i) {
        const std::string& letter = split[i];
        // SplitLetters never returns an empty letter, so front() always has a character; a leading
        // underscore marks the practised letter.
        const bool practised = letter.front() == '_';
        out.push_back({practised ? letter.substr(1) : letter, practised});
    }
    return out;
}

// Maps a letter to its glyph name, and a leading underscore adds "_red": "_ś" gives "ss_red".
// Letters not in the table keep their own spelling, so "sz" gives "sz".
std::string LetterToGlyph(const std::string& letter) {
    static constexpr std::pair<std::string_view, std::string_view> kGlyphs[] = {
        {"ą", "aa"}, {"ę", "ee"}, {"ś", "ss"}, {"ć", "cc"},  {"ń", "nn"},  {"ź", "zzz"},
        {"ż", "zz"}, {"ó", "oo"}, {"ł", "ll"}, {"dż", "dzz"}, {"dź", "dzzz"},
    };
    if (letter.empty()) return "";
    const bool red = letter.front() == '_';
    const std::string_view plain = red ? std::string_view(letter).substr(1) : std::string_view(letter);
    std::string glyph(plain);
    for (const auto& [from, to] : kGlyphs) {
        if (plain == from) {
            glyph = to;
            break;
        }
    }
    return red ? glyph + "_red" : glyph;
}

// --- the catalogue of the run ---

namespace {
std::unique_ptr<CSlowa>& Instance() {
    static std::unique_ptr<CSlowa> instance;
    return instance;
}
}  // namespace

// Replacing an existing catalogue destroys it, which releases its graphics.
void CreateSlowa(std::span<const WordSource> words) { Instance() = std::make_unique<CSlowa>(words); }
void DestroySlowa() { Instance().reset(); }
bool HasSlowa() { return Instance() != nullptr; }

CSlowa& Slowa() {
    // Throws before CreateSlowa has run or after DestroySlowa.
    if (!Instance()) throw std::logic_error("the word catalogue has not been created");
    return *Instance();
}
