// The settings of one game (phonemes, positions, amount of tasks), the records the run keeps for
// the five games of the menu, and the small helpers on masks that the menu and the games share.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "content/Maski.h"
#include "content/SoundNames.h"

class CUstGry {
public:
    static constexpr int32_t kRuvaro = 1;
    static constexpr int32_t kVovore2 = 2;
    static constexpr int32_t kRoZidAdavor2 = 3;
    static constexpr int32_t kZuvad = 4;
    // The sibilant mirror of the recordings tab: a game in the statistics, with no settings record.
    static constexpr int32_t kLusterko = 5;
    // "Powiedz": the child says each word and the therapist scores it.
    static constexpr int32_t kPowiedz = 6;

    static constexpr int16_t kMalo = 1;     // few tasks
    static constexpr int16_t kSrednio = 2;  // medium
    static constexpr int16_t kDuzo = 3;     // many

    static constexpr int kMaxPhonemes = 12;
    static constexpr int kMaxTasks = 36;  // 3 positions x 12 phonemes

    CUstGry(int32_t id, std::string nazwa);

    int32_t Id;
    std::string Nazwa;
    int16_t Poziom = kMalo;
    uint16_t Pozycja = 0;
    uint16_t Gloski = 0;
    // Only "Powiedz" reads these two: whether the child's attempts are recorded and kept, and
    // whether the card shows the word's letters.
    bool NagrywajProby = true;
    bool PokazLitery = true;

    bool IsLevel(int n) const { return Poziom == n; }
    bool HasPosition(uint16_t bits) const { return (Pozycja & bits) != 0; }
    bool HasPhoneme(uint16_t bits) const { return (Gloski & bits) != 0; }

    // The phoneme bits that are set, ascending; returns their count.
    int ListPhonemes(std::array<int32_t, kMaxPhonemes>& out) const;
    // Every practice combination (position | phoneme), position-major; returns their count.
    int ListTasks(std::array<uint16_t, kMaxTasks>& out) const;
};

// The games of the menu in the order of their ids, with the name the therapist reads for each in
// the report and the spreadsheet. The ids are the ones the statistics and settings files store.
struct SGameName {
    int32_t Id;
    const char* Name;
};
inline constexpr std::array<SGameName, 5> kGameNames{{
    {CUstGry::kRuvaro, "Podpisz"},
    {CUstGry::kVovore2, "Pary"},
    {CUstGry::kRoZidAdavor2, "Co nie pasuje?"},
    {CUstGry::kZuvad, "Nurek"},
    {CUstGry::kPowiedz, "Powiedz"},
}};
inline constexpr SGameName kLusterkoName{CUstGry::kLusterko, "Lusterko"};

// Forward Fisher-Yates with the framework's range generator.
void ShuffleInts(std::span<int32_t> values);
inline void ShuffleInts(int32_t* values, int n) {
    if (values && n > 1) ShuffleInts(std::span<int32_t>(values, static_cast<size_t>(n)));
}

// Ś in the initial position, few tasks, for every game of the menu.
void ApplyDefaults();

// The records of the run; they live until the process ends.
CUstGry& UstRuvaro();
CUstGry& UstVovore2();
CUstGry& UstRoZidAdavor2();
CUstGry& UstZuvad();
CUstGry& UstPowiedz();
// The record of a game of kGameNames; throws std::out_of_range for any other id.
CUstGry& UstGry(int32_t id);
