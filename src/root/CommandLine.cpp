/*
 * Parses the program's argument list into a CommandLine and runs the options that need no window.
 * ParseCommandLine reads the arguments once, in order. It sets flags, paths and optional values,
 * passes window, scale, kiosk, child and bare words on into GameArgs, and keeps only the first
 * usage error. RunCommandLine then acts in a fixed order: help, the usage error (exit 2), version,
 * the sibilant judgement, the own-voice commands, and last the exports and pages, which all read
 * one child's files. It returns nullopt when none of these was asked, and the caller then starts
 * the game.
 */
#include "root/CommandLine.h"

#include <vector>

#include "app/TFormOProgramie.h"
#include "play/ChildProfiles.h"
#include "content/OwnVoice.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "report/AttemptsCsv.h"
#include "report/ProgressReport.h"
#include "report/Worksheet.h"
#include "recording/OwnVoiceStore.h"
#include "report/WordList.h"
#include "root/FileLocations.h"
#include "root/KeptDataFiles.h"
#include "root/SibilantCommand.h"
#include "root/WorksheetCommand.h"
#include "sibilant/WzorzecStore.h"

namespace {

namespace fs = std::filesystem;

// The file paths in the text come from LocateFiles for the given program folder, so they show this
// installation's real data and user folders. Help is checked before the usage error, so it prints
// even when other options are wrong.
void Help(std::ostream& out, const fs::path& programDir) {
    const FileLocations where = LocateFiles(programDir);
    out << "Użycie: mowiaki [OPCJE]\n"
           "Mowiaki – gry logopedyczne dla dzieci: głoski S, Z, C, DZ – SZ, Ż, CZ, DŻ – Ś, Ź, Ć, DŹ.\n\n"
           "Opcje:\n"
           "  --window SZERxWYS     okno o podanym rozmiarze (np. --window 1024x768) zamiast pełnego ekranu\n"
           "  --scale               na dużym ekranie powiększa obraz 1024x768 do pełnego ekranu (z zachowaniem proporcji)\n"
           "  z                     sprawdza pliki obrazków słów; braki zapisuje w \"Raport zasobów.txt\"\n"
           "                        w bieżącym folderze\n"
           "  --report [PLIK]       zapisuje raport postępów dziecka jako stronę HTML (domyślnie\n"
           "                        \"" << report::kDefaultReportName << "\" w bieżącym folderze) i otwiera ją\n"
           "  --worksheet [PLIK]    zapisuje karty pracy do wydruku na A4 (obrazki słów, ćwiczona głoska\n"
           "                        na czerwono) jako stronę HTML (domyślnie \"" << report::kDefaultWorksheetName << "\"\n"
           "                        w bieżącym folderze) i otwiera ją; domyślnie głoska Ś w nagłosie\n"
           "  --sounds LISTA        z --worksheet: głoski po przecinku, np. S,SZ,Ś (S Z C DZ SZ Ż CZ DŻ Ś Ź Ć DŹ;\n"
           "                        bez polskich liter: si zi ci dzi = Ś Ź Ć DŹ, rz drz = Ż DŻ)\n"
           "  --positions LISTA     z --worksheet: pozycje po przecinku: nagłos, śródgłos, wygłos\n"
           "                        (także naglos, srodglos, wyglos)\n"
           "  --no-open             z --report lub --worksheet: zapisuje stronę, ale jej nie otwiera\n"
           "  --csv PLIK            zapisuje wszystkie gry z pliku statystyk do arkusza CSV\n"
           "  --attempts-csv PLIK   zapisuje wszystkie ocenione próby z gry \"Powiedz\" do arkusza CSV\n"
           "  --words               wypisuje listę słów (klucz, słowo, głoska, pozycja, litery, głos:\n"
           "                        własny lub synteza; UTF-8, kolumny oddzielone tabulatorem)\n"
           "  --import-voice FOLDER wczytuje własne nagrania słów: pliki <klucz>.wav, .flac, .ogg lub .mp3\n"
           "                        (klucz jak w --words); przycina je do słowa i wyrównuje głośność\n"
           "  --export-voice FOLDER zapisuje własne nagrania słów do folderu jako <klucz>.wav\n"
           "  --sibilant PLIK       ocenia utrzymaną głoskę syczącą w nagraniu (WAV, FLAC, Ogg, MP3): środek\n"
           "                        ciężkości i szczyt szumu w Hz, jaką część czasu trwał szum, i do której\n"
           "                        głoski (S, SZ, Ś) jest najbliżej; z --child wobec wzorców tego dziecka\n"
           "  --child IMIĘ          sesja tego dziecka (nowe imię dodaje dziecko); z --report, --csv,\n"
           "                        --attempts-csv i --worksheet: pliki tego dziecka (bez niej: dziecka z ostatniej sesji)\n"
           "  --kiosk               tryb dziecka: pełny ekran; nic w menu nie kończy programu, nie zmienia\n"
           "                        dziecka ani niczego nie usuwa; koniec trybu: Shift+Ctrl+Esc\n"
           "  --help, -h            ten opis\n"
           "  --version             wersja programu\n\n"
           "Pliki programu:\n"
           "  dane (obrazki, dźwięki)  " << (where.DataDir / "Data").string() << " i " << (where.DataDir / "resource.pak").string() << "\n"
           "  statystyki gier          " << (where.UserDir / kStatFileName).string() << "\n"
           "  nagrania głosu           " << (where.UserDir / "Nagrane").string() << "\n"
           "  dzieci                   " << (where.UserDir / kChildrenFolder).string() << "/<imię>-<nr>/ (statystyki,\n"
           "                           nagrania i ustawienia gier każdego dziecka)\n"
           "  własne nagrania słów     " << (where.UserDir / kOwnVoiceFolder).string() << "\n"
           "Dane leżą obok programu albo w <prefiks>/share/mowiaki. Statystyki i nagrania zostają obok\n"
           "programu, gdy leżą tam dane i folder jest zapisywalny; inaczej trafiają do\n"
           "$XDG_DATA_HOME/mowiaki (domyślnie ~/.local/share/mowiaki).\n"
           "Raport postępów i arkusz tylko czytają plik statystyk; nie zmieniają go.\n"
           "Karty pracy można też zapisać w menu gry przyciskiem z kartką, dla ustawień wybranej zakładki.\n";
}

// The value of "--name VALUE" or "--name=VALUE"; nullopt when there is none.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, size_t& i, const std::string& name) {
    const std::string& a = args[i];
    if (a != name) {
        // For "--sounds=S,SZ" the name has 8 characters, so substr(9) skips the name and the "="
        // and yields "S,SZ". "--sounds=" yields an empty string, which is returned as nullopt.
        std::string value = a.substr(name.size() + 1);
        return value.empty() ? std::nullopt : std::optional(value);
    }
    // The separate form takes the next argument, whatever it starts with, and moves i onto it so
    // the parse loop's ++i goes past it. Callers that must refuse a following option check
    // IsOption themselves. A missing or empty next argument leaves i unchanged.
    if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
    return args[++i];
}

// "--report", "-h": what the command line treats as an option rather than a value. A file whose
// name starts with a dash is given as "./-name" or with "--csv=".
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg.front() == '-'; }

// The word list and the own recordings of the words: all three read or fill the user's folder of
// own recordings.
int RunVoiceCommand(const CommandLine& line, const fs::path& userDir, std::ostream& out, std::ostream& err) {
    // Points the own-voice lookups at the user folder for this command only; the empty path set at
    // the end undoes it. Each later step runs only while code is still 0, so a failed import skips
    // the export and the word list.
    SetOwnVoiceDir(userDir / kOwnVoiceFolder);
    int code = 0;
    if (!line.ImportVoiceDir.empty()) {
        std::string error;
        // A failure to make the folder is only reported; the import still runs and reports its own
        // result through its code.
        if (!MakeUserDir(userDir, &error)) err << "mowiaki: " << error << "\n";
        code = ImportOwnVoices(line.ImportVoiceDir, WordTable(), out, err);
    }
    if (code == 0 && !line.ExportVoiceDir.empty()) code = ExportOwnVoices(line.ExportVoiceDir, WordTable(), out, err);
    if (code == 0 && line.Words) {
        // The callback marks each word as having an own recording or using synthesis.
        report::WriteWordList(out, WordTable(), [](const std::string& key) { return HasOwnVoice(key); });
        out.flush();
        // Flushing first makes a failed write show in the stream state, which then becomes exit
        // code 1.
        if (!out) code = 1;
    }
    SetOwnVoiceDir({});
    return code;
}

// Judged against the child's wzorce with --child, against the default ranges otherwise.
int RunSibilant(const CommandLine& line, const fs::path& userDir, std::ostream& out, std::ostream& err) {
    sibilant::TargetSet targets;
    if (line.Child) {
        // A name given with --child that matches no child is an error with exit 1; it does not
        // fall back to the default ranges.
        const std::optional<ChildProfile> child = ChildProfiles(userDir).Find(*line.Child);
        if (!child) {
            err << "mowiaki: nie ma dziecka o imieniu \"" << TidyChildName(*line.Child) << "\"\n";
            return 1;
        }
        targets = sibilant::TargetSet(sibilant::LoadWzorce(child->Folder / kWzorceFile));
    }
    return RunSibilantCommand(line.SibilantFile, targets, out, err);
}

}  // namespace

// Later occurrences overwrite earlier ones: "--csv a.csv --csv b.csv" keeps b.csv. An error does
// not stop the loop, and fail keeps only the first message.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    const auto fail = [&line](std::string error) {
        if (line.Error.empty()) line.Error = std::move(error);  // the first problem is the one told
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Bare options whose value is optional look at the next argument through hasNext without
        // consuming it unless they take it.
        const bool hasNext = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            line.Help = true;
        } else if (a == "--version") {
            line.Version = true;
        } else if (a == "--words") {
            line.Words = true;
        } else if (a == "--report") {
            line.Report = true;
            // The file is optional: a following option is not taken for it.
            if (hasNext && !args[i + 1].empty() && args[i + 1].front() != '-') line.ReportFile = args[++i];
        } else if (a.starts_with("--report=")) {
            line.Report = true;
            // "--report=" has 9 characters, so "--report=a.html" gives "a.html".
            line.ReportFile = a.substr(9);
            if (line.ReportFile.empty()) fail("opcja --report= wymaga nazwy pliku");
        } else if (a == "--worksheet") {
            line.Worksheet = true;
            // The next argument is refused when it starts with any dash, so even a lone "-" is not
            // taken for the worksheet file.
            if (hasNext && !args[i + 1].empty() && args[i + 1].front() != '-') line.WorksheetFile = args[++i];
        } else if (a.starts_with("--worksheet=")) {
            line.Worksheet = true;
            // "--worksheet=" has 12 characters.
            line.WorksheetFile = a.substr(12);
            if (line.WorksheetFile.empty()) fail("opcja --worksheet= wymaga nazwy pliku");
        } else if (a == "--sounds" || a.starts_with("--sounds=")) {
            // Unlike --child or --csv, a following argument is taken here even when it starts with
            // a dash; only a missing or empty list is an error.
            line.Sounds = OptionValue(args, i, "--sounds");
            if (!line.Sounds) fail("opcja --sounds wymaga listy głosek");
        } else if (a == "--positions" || a.starts_with("--positions=")) {
            line.Positions = OptionValue(args, i, "--positions");
            if (!line.Positions) fail("opcja --positions wymaga listy pozycji");
        } else if (a == "--child" || a.starts_with("--child=")) {
            // "--child --kiosk" forgot the name: an option is not taken for one.
            const bool optionNext = a == "--child" && hasNext && IsOption(args[i + 1]);
            // optionNext applies only to the separate form. "--child=--kiosk" is taken as a name
            // and then goes through ChildNameProblem.
            line.Child = optionNext ? std::nullopt : OptionValue(args, i, "--child");
            if (!line.Child) {
                fail("opcja --child wymaga imienia dziecka");
            } else if (const std::string problem = ChildNameProblem(*line.Child); !problem.empty()) {
                fail("opcja --child: " + problem);
            } else {
                // A valid name also goes on to the game as two GameArgs, so the window session
                // uses the same child the reports read.
                line.GameArgs.push_back("--child");
                line.GameArgs.push_back(*line.Child);
            }
        } else if (a == "--kiosk") {
            // Kiosk is both recorded here and passed on to the game.
            line.Kiosk = true;
            line.GameArgs.push_back(a);
        } else if (a == "--scale") {
            line.GameArgs.push_back(a);
        } else if (a == "--no-open") {
            // --no-open on its own is refused by the check after the loop.
            line.Open = false;
        } else if (a == "--attempts-csv" || a.starts_with("--attempts-csv=")) {
            // In "--attempts-csv --report" the following option is not taken. AttemptsCsvFile
            // stays empty and gives the error, and --report is parsed on the next pass.
            // "--attempts-csv=" has 15 characters.
            if (a == "--attempts-csv" && hasNext && !IsOption(args[i + 1])) line.AttemptsCsvFile = args[++i];
            if (a != "--attempts-csv") line.AttemptsCsvFile = a.substr(15);
            if (line.AttemptsCsvFile.empty()) fail("opcja --attempts-csv wymaga nazwy pliku");
        } else if (a == "--csv" || a.starts_with("--csv=")) {
            // An option after it is not its file: "--csv --report" is a mistake, not a file name.
            if (a == "--csv" && hasNext && !IsOption(args[i + 1])) line.CsvFile = args[++i];
            // "--csv=" has 6 characters, so "--csv=x.csv" gives "x.csv".
            if (a != "--csv") line.CsvFile = a.substr(6);
            if (line.CsvFile.empty()) fail("opcja --csv wymaga nazwy pliku");
        } else if (a == "--import-voice" || a.starts_with("--import-voice=")) {
            const auto dir = OptionValue(args, i, "--import-voice");
            // For the separate form OptionValue has already consumed the next argument. When that
            // argument looks like an option, the error is set and the argument is not parsed as an
            // option. The stored folder is never used, because RunCommandLine stops at the error.
            if (!dir || (a == "--import-voice" && IsOption(*dir))) fail("opcja --import-voice wymaga folderu");
            if (dir) line.ImportVoiceDir = *dir;
        } else if (a == "--export-voice" || a.starts_with("--export-voice=")) {
            const auto dir = OptionValue(args, i, "--export-voice");
            if (!dir || (a == "--export-voice" && IsOption(*dir))) fail("opcja --export-voice wymaga folderu");
            if (dir) line.ExportVoiceDir = *dir;
        } else if (a == "--sibilant" || a.starts_with("--sibilant=")) {
            const auto file = OptionValue(args, i, "--sibilant");
            if (!file || (a == "--sibilant" && IsOption(*file))) fail("opcja --sibilant wymaga nazwy pliku");
            if (file) line.SibilantFile = *file;
        } else if (a == "--window") {
            // --window is passed on even without a value, but the error stops the run before the
            // game starts. The size itself is not checked here; the game reads it.
            if (!hasNext) fail("opcja --window wymaga wartości");
            line.GameArgs.push_back(a);
            if (hasNext) line.GameArgs.push_back(args[++i]);
        } else if (a.starts_with("--window=") || a.empty() || a.front() != '-') {
            line.GameArgs.push_back(a);  // "z" and whatever else the start-up reads
        } else {
            // Any other dashed argument is unknown, for example "-x" or a misspelt "--reprot".
            fail("nieznana opcja \"" + a + "\"");
        }
    }
    // These checks run after the loop, so option order does not matter: "--no-open --report" is
    // accepted. An error found during the loop still wins, since fail keeps the first.
    if (!line.Open && !line.Report && !line.Worksheet) fail("opcja --no-open działa tylko z --report lub --worksheet");
    if ((line.Sounds || line.Positions) && !line.Worksheet)
        fail(std::string("opcja ") + (line.Sounds ? "--sounds" : "--positions") + " działa tylko z --worksheet");
    return line;
}

namespace {

// Checked before anything is written: a page or a spreadsheet must never take the place of a
// file the program keeps its data in.
bool NamesKeptData(const CommandLine& line, const fs::path& userDir, std::ostream& err) {
    // Collects every path the run would write, with the same default names RunCommandLine uses for
    // empty report and worksheet files. It stops at the first path HoldsKeptData rejects, so one
    // message is told.
    std::vector<fs::path> outputs;
    if (!line.CsvFile.empty()) outputs.push_back(line.CsvFile);
    if (!line.AttemptsCsvFile.empty()) outputs.push_back(line.AttemptsCsvFile);
    if (line.Worksheet) outputs.push_back(line.WorksheetFile.empty() ? fs::path(report::kDefaultWorksheetName) : line.WorksheetFile);
    if (line.Report) outputs.push_back(line.ReportFile.empty() ? fs::path(report::kDefaultReportName) : line.ReportFile);
    for (const fs::path& output : outputs) {
        if (!HoldsKeptData(output, userDir)) continue;
        // Only the statistics file gets its own wording, and only by file name; every other kept
        // file is called a program data file.
        const char* what = output.filename() == kStatFileName ? "plik statystyk" : "plik z danymi programu";
        err << "mowiaki: \"" << output.string() << "\" to " << what << "; nie zostanie nadpisany.\n";
        return true;
    }
    return false;
}

}  // namespace

std::optional<int> RunCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err,
                                  const CommandContext& context) {
    // An empty ProgramDir in the context falls back to the executable's folder; the clock and the
    // opener below fall back the same way.
    const fs::path programDir = context.ProgramDir.empty() ? plat::Application::ProgramDir() : context.ProgramDir;
    if (line.Help) {
        Help(out, programDir);
        return 0;
    }
    if (!line.Error.empty()) {
        err << "mowiaki: " << line.Error << "\nSpróbuj: mowiaki --help\n";
        return 2;
    }
    // Version comes after the error check, so "--version --bad" exits 2 without printing the
    // version.
    if (line.Version) {
        out << TFormOProgramie::kVersion << "\n";
        return 0;
    }
    // The sibilant judgement comes first: with --sibilant, any voice, CSV, report or worksheet
    // options given too are not run.
    if (!line.SibilantFile.empty()) return RunSibilant(line, LocateFiles(programDir).UserDir, out, err);
    // Next come the own-voice commands, so "--words --report" prints only the word list.
    if (line.Words || !line.ImportVoiceDir.empty() || !line.ExportVoiceDir.empty())
        return RunVoiceCommand(line, LocateFiles(programDir).UserDir, out, err);
    // nullopt tells the caller to start the game. A line with only --child, --kiosk, --window or
    // bare words ends here.
    if (!line.Report && line.CsvFile.empty() && line.AttemptsCsvFile.empty() && !line.Worksheet) return std::nullopt;

    // Read once, so every file written in this run carries the same time.
    const int64_t now = context.NowUnixMs ? context.NowUnixMs() : plat::RealClock().UtcNowMs();
    // The same file start-up writes: the child's, else the one beside the program or in the
    // user's XDG data folder.
    const ChildProfiles profiles(LocateFiles(programDir).UserDir);
    // Without --child the last session's child is used; child may still be nullopt, which
    // SessionFilesDir receives as is.
    const std::optional<ChildProfile> child = line.Child ? profiles.Find(*line.Child) : profiles.LastChild();
    if (line.Child && !child) {
        err << "mowiaki: nie ma dziecka o imieniu \"" << TidyChildName(*line.Child) << "\"\n";
        return 1;
    }
    const fs::path filesDir = SessionFilesDir(profiles.UserDir(), child);
    const fs::path statFile = filesDir / kStatFileName;
    // Runs before any output is written and after the child is known, against the resolved user
    // folder from the profiles.
    if (NamesKeptData(line, profiles.UserDir(), err)) return 1;
    // Outputs run in this order: attempts CSV, statistics CSV, worksheet, report. The first
    // non-zero code stops the rest. When the attempts CSV is the only output, its code is returned
    // at once.
    if (!line.AttemptsCsvFile.empty()) {
        const int code = report::WriteAttemptsCsv(filesDir, line.AttemptsCsvFile, out, err);
        if (code != 0 || (line.CsvFile.empty() && !line.Worksheet && !line.Report)) return code;
    }
    if (!line.CsvFile.empty()) {
        const int code = report::WriteStatCsv(statFile, line.CsvFile, now, out, err);
        if (code != 0) return code;
    }
    if (line.Worksheet) {
        // The worksheet gets the context's opener, possibly empty, along with the shared time and
        // statistics file, and does its own opening.
        const WorksheetCommandPlaces places{LocateFiles(programDir).DataDir, statFile, context.Open, now};
        const int code = RunWorksheetCommand(line, places, out, err);
        if (code != 0 || !line.Report) return code;
    }
    if (!line.Report) return 0;
    const fs::path page = line.ReportFile.empty() ? fs::path(report::kDefaultReportName) : line.ReportFile;
    // The child's name, or an empty string when there is no child.
    const int code = report::WriteProgressReport(statFile, page, child ? child->Name : "", now, out, err);
    if (code != 0 || !line.Open) return code;
    std::error_code ec;
    // The page is opened and shown by its absolute path, so the message names a path the user can
    // paste into a browser.
    const std::string shown = fs::absolute(page, ec).string();
    const bool opened = context.Open ? context.Open(shown) : plat::OpenWithDesktop(shown);
    // Failing to open is only a warning; the page is already written, so the exit code stays 0.
    if (!opened) err << "mowiaki: nie udało się otworzyć strony; otwórz ją w przeglądarce: " << shown << "\n";
    return 0;
}
