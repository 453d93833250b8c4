/*
 * Keeps the statistics of games in a binary file prgst<N>.stt: a header written when the file is
 * created, then fixed-size records appended. BeginGame resets the counters and starts counting,
 * NoteActivity restarts the idle timer, and OnIdle stops counting when the timer fires. EndGame
 * fixes the duration, and WriteRecord appends one record only while counting is still on. Only the
 * constructor and UseFolder create the file, never WriteRecord. One process-wide instance is held
 * behind StatRec and SetStatRec.
 */
#include "play/CStatRec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

#include "app/Feedback.h"
#include "gfx/CBlad.h"
#include "play/CUstGry.h"
#include "platform/Application.h"
#include "platform/FileDescriptor.h"
#include "platform/SystemError.h"

namespace {

// Writes all bytes at the offset; false on any failure or short write.
bool WriteAllAt(int fd, const uint8_t* data, size_t size, off_t offset) {
    // pwrite may write fewer bytes than asked, so the loop advances data and offset until
    // everything is written. EINTR retries, and a write of zero bytes is reported as ENOSPC so
    // that callers always have an errno to report.
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

plat::Clock& AppClock() { return plat::App().GetClock(); }

}  // namespace

// The counts are compared in 64 bits, so the products cannot overflow. Examples: 2 right and 5
// wrong give 1 (10 <= 10); 6 right and 4 wrong give 2 (20 >= 18); 10 right and 1 wrong give 4. No
// answers at all give 1.
int RatingFor(int32_t correct, int32_t wrong) {
    const int64_t c = correct;
    const int64_t w = wrong;
    if (5 * c <= 2 * w) return 1;
    if (5 * w >= 3 * c) return 2;
    return 4;
}

CStatRec::CStatRec(int32_t nrPliku, CUstGry* ustGry, std::filesystem::path folder)
    : Timer(kIdleMs, false), NrPliku(nrPliku), UstGry(ustGry) {
    Timer.OnTimer = [this] { OnIdle(); };
    path_ = std::move(folder) / ("prgst" + std::to_string(nrPliku) + ".stt");
    CreateFileWithHeader();
    std::error_code ec;
    // A file that is still missing after the attempt to create it, or is not a regular file, makes
    // the constructor throw.
    if (!std::filesystem::is_regular_file(path_, ec)) throw CBlad(CBlad::kStatisticsFile);
}

// Counting stops first, so a game already running is never written into the new folder's file. The
// result tells whether the file there is a usable regular file.
bool CStatRec::UseFolder(const std::filesystem::path& folder) {
    Timer.SetEnabled(false);
    Liczona = false;
    path_ = folder / ("prgst" + std::to_string(NrPliku) + ".stt");
    CreateFileWithHeader();
    std::error_code ec;
    return std::filesystem::is_regular_file(path_, ec);
}

void CStatRec::CreateFileWithHeader() {
    std::error_code ec;
    // An existing file is left as it is, and so is any path whose existence cannot be checked.
    if (std::filesystem::exists(path_, ec) || ec) return;
    // O_EXCL refuses a file that appeared at the path since the check, so an existing file's
    // records are never truncated here.
    plat::FileDescriptor fd(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.Valid()) return;
    const auto header = EncodeStatHeader(NrPliku, AppClock().UtcNow());
    // A header that could not be written whole is no file at all: the caller then reports it.
    if (!WriteAllAt(fd.Get(), header.data(), header.size(), 0)) ::unlink(path_.c_str());
}

void CStatRec::TakeBack(GameOutcomes::Answer answer) {
    // Any answer other than Hint or Correct takes back a wrong one; counters never go below zero.
    int32_t& counter = answer == GameOutcomes::Answer::Hint      ? Pomoc
                       : answer == GameOutcomes::Answer::Correct ? Dobre
                                                                 : Zle;
    if (counter > 0) --counter;
}

void CStatRec::BeginGame(CUstGry& settings) {
    IdGry = settings.Id;
    UstGry = &settings;
    Pomoc = Dobre = Zle = Czas = 0;
    Liczona = true;
    plat::Clock& clock = AppClock();
    // The UTC time goes into the record, while the NowMs reading is what EndGame subtracts from.
    Poczatek = clock.UtcNow();
    startMs_ = clock.NowMs();
    NoteActivity();
}

void CStatRec::NoteActivity() {
    if (!Liczona) return;
    // Disabling and then enabling restarts the countdown, so idleness is measured from the last
    // activity.
    Timer.SetEnabled(false);
    Timer.SetInterval(kIdleMs);
    Timer.SetEnabled(true);
}

void CStatRec::OnIdle() {
    Timer.SetEnabled(false);
    // After this, WriteRecord returns false with an empty writeError_, so the game is not recorded
    // and no error is shown.
    Liczona = false;
}

void CStatRec::EndGame() {
    plat::Clock& clock = AppClock();
    Koniec = clock.UtcNow();
    // Without a BeginGame the duration is zero. Otherwise it counts whole seconds: 90500 ms gives
    // 90, a negative difference becomes 0 and a huge one the int32 maximum.
    if (!startMs_) {
        Czas = 0;
        return;
    }
    const int64_t seconds = (clock.NowMs() - *startMs_) / 1000;
    Czas = static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int32_t>::max()));
}

CStatRec::Record CStatRec::EncodeRecord() const {
    StatRecord r;
    r.IdGry = IdGry;
    r.Poczatek = Poczatek;
    // Without game settings, the level, sounds and position keep StatRecord's defaults.
    if (UstGry) {
        r.Poziom = UstGry->Poziom;
        r.Gloski = UstGry->Gloski;
        r.Pozycja = UstGry->Pozycja;
    }
    r.Czas = Czas;
    r.Ukonczona = Ukonczona;
    r.Pomoc = Pomoc;
    r.Dobre = Dobre;
    r.Zle = Zle;
    return EncodeStatRecord(r);
}

bool CStatRec::WriteRecord(bool completed) {
    writeError_.clear();
    // False with an empty writeError_ means the game was not counted (the player went idle or the
    // folder changed); it is not a failure.
    if (!Liczona) return false;
    Ukonczona = completed ? 1 : 0;
    // Never created here: a file deleted while the program runs stays deleted.
    plat::FileDescriptor fd(::open(path_.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd.Valid()) return WriteFailed(errno);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return WriteFailed(errno);
    // Anything but a regular file, such as a folder put in its place, is reported with EISDIR's
    // text.
    if (!S_ISREG(st.st_mode)) return WriteFailed(EISDIR);

    // Every record starts on the 44-byte grid after a whole header: a short header is written
    // again and a partial record left by an earlier failure is cut off before appending.
    const off_t size = st.st_size;
    off_t end = 0;
    if (size < kHeaderSize) {
        const auto header = EncodeStatHeader(NrPliku, AppClock().UtcNow());
        if (!WriteAllAt(fd.Get(), header.data(), header.size(), 0)) {
            const int error = errno;
            (void)::ftruncate(fd.Get(), size);
            return WriteFailed(error);
        }
        end = kHeaderSize;
    } else {
        // Rounds the body down to whole records: a header, two records and a few stray bytes are
        // cut back to the header and two records.
        end = kHeaderSize + (size - kHeaderSize) / kRecordSize * kRecordSize;
    }
    if (end != size && ::ftruncate(fd.Get(), end) != 0) return WriteFailed(errno);

    const Record record = EncodeRecord();
    if (!WriteAllAt(fd.Get(), record.data(), record.size(), end)) {
        const int error = errno;
        (void)::ftruncate(fd.Get(), end);
        return WriteFailed(error);
    }
    // On the disk before the summary shows: a power cut right after a game must not lose it.
    if (::fdatasync(fd.Get()) != 0) return WriteFailed(errno);
    return true;
}

bool CStatRec::WriteFailed(int error) {
    // Returns false, so callers can return WriteFailed(...) directly.
    writeError_ = "Tej gry nie udało się zapisać w statystykach: " + plat::SystemErrorText(error) + ".";
    return false;
}

std::string CStatRec::TimeText() const { return FormatGameTime(Czas); }
std::string CStatRec::HintsText() const { return std::to_string(Pomoc); }
std::string CStatRec::CorrectText() const { return std::to_string(Dobre); }
std::string CStatRec::WrongText() const { return std::to_string(Zle); }
int CStatRec::Rating() const { return RatingFor(Dobre, Zle); }

namespace {

std::unique_ptr<CStatRec>& RunStatRec() {
    // A function-local static holds the one instance for the whole program, empty until SetStatRec
    // fills it. SetStatRec destroys any previous instance, and StatRec gives null after
    // DestroyStatRec.
    static std::unique_ptr<CStatRec> statRec;
    return statRec;
}

}  // namespace

CStatRec* StatRec() { return RunStatRec().get(); }

void SetStatRec(std::unique_ptr<CStatRec> statRec) { RunStatRec() = std::move(statRec); }

void DestroyStatRec() { RunStatRec().reset(); }
