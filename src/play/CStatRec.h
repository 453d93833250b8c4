// The statistics store: counts one game at a time (hints, right and wrong answers, duration) for
// the end-of-game summary and appends a fixed 44-byte record per counted game to "prgst<n>.stt".
// A game left without any action for two minutes stops being counted and writes no record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "play/GameOutcomes.h"
#include "play/StatFileFormat.h"
#include "platform/Clock.h"
#include "platform/Timer.h"

class CUstGry;

class CStatRec {
public:
    static constexpr int kIdleMs = 120000;
    static constexpr int kHeaderSize = kStatHeaderSize;
    static constexpr int kRecordSize = kStatRecordSize;
    using Record = StatRecordBytes;

    // Creates the statistics file "prgst<nrPliku>.stt" in folder (empty: the current folder, which
    // is the program's folder) with its header when it does not exist yet; throws CBlad code 3
    // when the file still cannot be found afterwards. Needs the application (clock and timer).
    explicit CStatRec(int32_t nrPliku, CUstGry* ustGry = nullptr, std::filesystem::path folder = {});
    CStatRec(const CStatRec&) = delete;
    CStatRec& operator=(const CStatRec&) = delete;

    // Starts counting a game played with these settings and restarts the idle timer.
    void BeginGame(CUstGry& settings);
    // The child did something: the idle timer starts again (only while the game is counted).
    void NoteActivity();
    void AddHint() { ++Pomoc; }
    void AddCorrect() { ++Dobre; }
    void AddWrong() { ++Zle; }
    // Takes back one answer counted in this game; a counter never goes below zero.
    void TakeBack(GameOutcomes::Answer answer);
    // Takes the end time and the duration in whole seconds.
    void EndGame();
    // Appends the game's record when the game is still counted. Returns true when a record was
    // appended; a counted game whose record could not be written leaves WriteError().
    bool WriteRecord(bool completed);
    // Why the last WriteRecord lost a counted game, in Polish; empty when nothing was lost.
    const std::string& WriteError() const { return writeError_; }

    std::string TimeText() const;     // "2 min 5 s"
    std::string HintsText() const;    // the counters in decimal
    std::string CorrectText() const;
    std::string WrongText() const;
    // 1 (at most 0.4 right per wrong), 2 (wrong at least 0.6 of right) or 4.
    int Rating() const;

    const std::filesystem::path& FilePath() const { return path_; }
    // Another child's session: the records go to the statistics file in folder from now on, made
    // with its header when missing; false when it cannot be made. A game being counted is dropped.
    bool UseFolder(const std::filesystem::path& folder);
    // The record WriteRecord would append now (settings read from UstGry at this moment).
    Record EncodeRecord() const;

    plat::Timer Timer;
    int32_t NrPliku;
    bool Liczona = false;
    int32_t IdGry = 0;
    CUstGry* UstGry = nullptr;  // borrowed: the running game's settings, none before the first
    int32_t Czas = 0;
    uint16_t Ukonczona = 0;
    plat::SystemTime Poczatek;  // wall time, UTC, as stored
    plat::SystemTime Koniec;
    int32_t Pomoc = 0;
    int32_t Dobre = 0;
    int32_t Zle = 0;

private:
    void OnIdle();
    void CreateFileWithHeader();
    bool WriteFailed(int error);

    std::filesystem::path path_;
    std::string writeError_;
    // Monotonic start of the game: the duration never depends on changes of the wall clock.
    std::optional<int64_t> startMs_;
};

// The rating for C right and W wrong answers, compared exactly in integers.
int RatingFor(int32_t correct, int32_t wrong);

// The statistics record of the run (file number 3): null before start-up creates it and after
// shutdown.
CStatRec* StatRec();
void SetStatRec(std::unique_ptr<CStatRec> statRec);
void DestroyStatRec();
