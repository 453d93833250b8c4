// The word catalogue: the practice words every game draws from (content/WordTable.h). It hands out copies of
// the words that fit one game's settings (memory and scribe games) and references picked task by
// task from a pool without repeats (odd-one-out and diver games), and loads their pictures.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/Maski.h"
#include "content/WordTable.h"
#include "gfx/containers/MyArray.h"

class CJpegImage;
namespace plat {
class Bitmap;
}

class CSlowa {
public:
    // Set in flags while the word has been drawn or picked in the current selection.
    static constexpr int32_t kUzyte = 0x8000;

    // One word: its file name, phoneme and position, pictures and sound.
    struct SPaczka {
        SPaczka();
        ~SPaczka();
        SPaczka(SPaczka&&) noexcept;
        SPaczka& operator=(SPaczka&&) noexcept;

        std::string name;  // plain lower-case letters without diacritics: key of its files
        int32_t flags = 0;  // phoneme bit | position bit | kUzyte
        std::unique_ptr<CJpegImage> picture;        // small picture at the current game's size
        std::unique_ptr<plat::Bitmap> spareGraphic;  // kept empty; released with the others
        std::unique_ptr<plat::Bitmap> smallPicture;  // small picture as a bitmap (diver rafts)
        std::string soundFile;  // "Data/Smd/<name>.pw"
        std::string letters;    // "_s,a,m,o,ch,ó,d,": letters each followed by a comma

        // A value copy for the value lists: texts and flags, no graphics.
        SPaczka CopyWithoutGraphics() const;
        void ReleaseGraphics();
        bool IsUsed() const { return (flags & kUzyte) != 0; }
        // True when flags share a bit with each of the two masks.
        bool Fits(int phonemeMask, int positionMask) const {
            return (flags & phonemeMask) != 0 && (flags & positionMask) != 0;
        }
    };

    // The catalogue of the given words, in their order: the whole word table unless a test asks
    // for a part of it.
    explicit CSlowa(std::span<const WordSource> words = WordTable());
    ~CSlowa();
    CSlowa(const CSlowa&) = delete;
    CSlowa& operator=(const CSlowa&) = delete;

    // Reading an element beyond a list's count throws std::out_of_range.

    // --- value lists (memory and scribe games) ---

    // Copies of the words fitting a game's settings (anything with Pozycja and Gloski, normally a
    // CUstGry), in catalogue order. Empties the drawn list first.
    template <class Settings>
        requires requires(const Settings& s) {
            { s.Pozycja } -> std::convertible_to<int>;
            { s.Gloski } -> std::convertible_to<int>;
        }
    void FilterBySettings(const Settings& settings) {
        FilterByMasks(settings.Gloski, settings.Pozycja);
    }
    void FilterByMasks(int phonemeMask, int positionMask);
    // Draws n different filtered words at random (reseeding from the clock's whole seconds).
    // False, with nothing drawn, when fewer than n words are filtered.
    bool DrawWords(int n);
    // Every drawn copy gets its small picture as a JPEG object; false if any came back empty.
    bool LoadDrawnPictures(int width, int height);
    // Releases the drawn copies with their pictures and unmarks the filtered words.
    void ClearDrawn();

    int FilteredCount() const { return filtered_.Count(); }
    const SPaczka& Filtered(int i) const;
    int DrawnCount() const { return drawn_.Count(); }
    SPaczka& Drawn(int i);
    const SPaczka& Drawn(int i) const;

    // --- reference lists (odd-one-out and diver games) ---

    // References to the words fitting both masks, unmarked; returns their number.
    int BuildPool(int phonemeMask, int positionMask);
    // How many pooled words fit both masks.
    int CountInPool(int phonemeMask, int positionMask) const;
    // Appends n references to words of the pool fitting both masks, different within the call as
    // long as n does not exceed the candidates; nothing when there is no candidate.
    void PickWords(int n, int phonemeMask, int positionMask);
    // Appends one reference and returns its index in the picked list; -1 (nothing appended) when
    // no pooled word fits.
    int PickWord(int phonemeMask, int positionMask);
    // Loads the small JPEG picture of every picked word that has none yet; false if any load
    // came back empty.
    bool LoadPickedPictures(int width, int height);
    // Empties the picked list; the used marks stay.
    void ResetPicked();
    // Releases every word's graphics, unmarks all words, empties the picked and drawn lists.
    void ReleaseAll();

    int PoolCount() const { return pool_.Count(); }
    SPaczka& Pool(int i) const;
    int PickedCount() const { return picked_.Count(); }
    // A reference stays valid as long as the catalogue lives.
    SPaczka& Picked(int i) const;

    // The built-in word i (0 to EntryCount() - 1).
    int EntryCount() const { return static_cast<int>(entries_.size()); }
    SPaczka& Entry(int i);
    const SPaczka& Entry(int i) const;

    // Loads the word's small bitmap picture (outline 1) unless it already has one.
    void LoadSmallPicture(SPaczka& entry, int width, int height);

    // --- sounds ---
    void PlayWord(const SPaczka& entry);       // returns when the word has been spoken
    void PlayWordAsync(const SPaczka& entry);  // returns at once
    // Silent when the sound file is missing.
    void PlayWordIfPresent(const SPaczka& entry, bool wait);

    // Looks for both picture files of every word under programDir. Without a list, stops at the
    // first missing file; with one, appends every missing path (relative, as the report prints
    // it). True when nothing is missing.
    bool CheckWordFiles(const std::filesystem::path& programDir,
                        std::vector<std::string>* missing = nullptr) const;

private:
    void ReseedFromClock();
    std::vector<SPaczka*> Candidates(int phonemeMask, int positionMask) const;
    static int ProbeUnused(const std::vector<SPaczka*>& candidates, int start);
    static void UnmarkAll(MyArray<SPaczka>& list);

    std::vector<SPaczka> entries_;  // one per word of the table, never resized
    MyArray<SPaczka> filtered_;
    MyArray<SPaczka> drawn_;
    MyArray<SPaczka*> pool_;
    MyArray<SPaczka*> picked_;
};

// The letters of a decomposition: "_s,a,m," gives "_s", "a", "m". Text after the last comma
// is ignored; empty pieces are skipped; the "_" marker stays on its letter.
MyArray<std::string> SplitLetters(const std::string& letters);

// The letters of a decomposition as they are written, each with whether it is practised (its "_"
// marker taken off): "_s,a,m," gives s practised, then a and m.
struct WordLetter {
    std::string Text;
    bool Practised = false;
};
std::vector<WordLetter> WordLetters(const std::string& letters);

// The glyph name of a letter ("ś" -> "ss"); a leading "_" gives the red glyph ("_ś" -> "ss_red").
std::string LetterToGlyph(const std::string& letter);

// The one catalogue of the run, created by start-up before the forms and destroyed at shutdown.
void CreateSlowa(std::span<const WordSource> words = WordTable());
void DestroySlowa();
bool HasSlowa();
CSlowa& Slowa();  // throws std::logic_error when there is none
