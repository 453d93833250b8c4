/*
 * Decodes one audio file at the recorder's rate, measures it frame by frame, summarises the
 * longest held sibilant and prints the result on out, or prints why the file cannot be read on
 * err. It returns 0 only when the analysis ran and out was still writable after the flush.
 */
#include "root/SibilantCommand.h"

#include <cmath>
#include <string>

#include "platform/AudioFile.h"
#include "platform/RecordingDevice.h"
#include "sibilant/HeldSibilant.h"
#include "sibilant/SibilantTracker.h"

namespace {

// A held sound lasts seconds; a long file is a session, judged all the same but not endless.
constexpr double kMaxSeconds = 600;

}  // namespace

int RunSibilantCommand(const std::filesystem::path& file, const sibilant::TargetSet& targets, std::ostream& out,
                       std::ostream& err) {
    plat::DecodedAudio audio;
    const int rate = plat::RecordingDevice::kSampleRate;
    // Decoding at the recorder's rate makes a file judge like a recording made in the program;
    // files longer than kMaxSeconds are refused, not cut.
    switch (plat::ReadAudioFile(file.string(), rate, kMaxSeconds, audio)) {
        case plat::AudioReadResult::Ok: break;
        case plat::AudioReadResult::TooLong:
            err << "mowiaki: nagranie jest dłuższe niż 10 minut: " << file.string() << "\n";
            return 1;
        case plat::AudioReadResult::Unsuitable:
            err << "mowiaki: to nie jest nagranie głosu (za dużo kanałów lub za wysoka częstotliwość): "
                << file.string() << "\n";
            return 1;
        case plat::AudioReadResult::NotAudio:
        case plat::AudioReadResult::Failed:
            err << "mowiaki: nie można odczytać dźwięku z pliku: " << file.string() << "\n";
            return 1;
    }
    const sibilant::HeldSibilant held = sibilant::SummariseHeld(sibilant::AnalyseSound(audio.Samples, rate));
    // A frequency of 0 means no sibilant frame was measured and prints "brak"; otherwise it is
    // rounded, so 4321.6 prints as "4322 Hz".
    const auto hertz = [](double hz) { return hz > 0 ? std::to_string(std::lround(hz)) + " Hz" : std::string("brak"); };
    out << "środek ciężkości: " << hertz(held.CentreHz) << "\n"
        << "szczyt: " << hertz(held.PeakHz) << "\n";
    out << "szum głoski syczącej: " << std::lround(held.HeldShare * 100) << "% czasu\n";
    if (!held.Held) {
        out << "nie słychać utrzymanej głoski syczącej\n";
    } else {
        out << "najbliżej: " << sibilant::PlaceName(targets.Nearest({held.CentreHz, held.PeakHz})) << "\n";
    }
    out.flush();
    return out ? 0 : 1;
}
