// "mowiaki --sibilant FILE" as a therapist or a script runs it: the built program, with no display.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "play/ChildProfiles.h"
#include "root/CommandLine.h"
#include "sibilant/WzorzecStore.h"
#include "support/ProgramProcess.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunProgram;

// Fixtures come from the source tree's tests/fixtures/sibilants folder, so the path does not
// depend on where the test binary runs.
fs::path Fixture(const char* name) { return testsupport::SourceDir() / "tests" / "fixtures" / "sibilants" / name; }

// Gives the last non-empty line without its newline by skipping trailing newlines first, then
// starting after the newline before them. For "a\nb\n\n", end is 2 and start is 1, so the result
// is "b"; empty text gives an empty string.
std::string LastLine(const std::string& text) {
    const size_t end = text.find_last_not_of('\n');
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Each test is skipped when the built program is absent; home_ is a fresh temporary folder handed
// to every run.
class SibilantCommand : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(testsupport::BuildDir() / "mowiaki")) GTEST_SKIP() << "the program is not built";
    }
    testsupport::TempDir home_;
};

// The verdict is the final line. The centre line must end in Hz with the peak line right after it,
// and a held fixture must count as sibilant noise the whole time.
TEST_F(SibilantCommand, PrintsTheMeasuresAndTheNearestSound) {
    const struct {
        const char* file;
        const char* last;
    } cases[] = {{"s.wav", "najbliżej: S"}, {"sz.wav", "najbliżej: SZ"}, {"si.wav", "najbliżej: Ś"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto result = RunProgram({"--sibilant", Fixture(c.file).string()}, home_.Path());
        EXPECT_EQ(result.Code, 0) << result.Err;
        EXPECT_EQ(LastLine(result.Out), c.last);
        EXPECT_NE(result.Out.find("środek ciężkości: "), std::string::npos);
        EXPECT_NE(result.Out.find(" Hz\nszczyt: "), std::string::npos);
        EXPECT_NE(result.Out.find("szum głoski syczącej: 100% czasu\n"), std::string::npos) << result.Out;
    }
}

// The --sibilant=FILE spelling works too; a vowel gives "brak" for both measures and a 0% share.
TEST_F(SibilantCommand, AVowelIsNoHeldSibilantAndABadFileEndsWithOne) {
    const auto vowel = RunProgram({"--sibilant=" + Fixture("a.wav").string()}, home_.Path());
    EXPECT_EQ(vowel.Code, 0) << vowel.Err;
    EXPECT_EQ(vowel.Out,
              "środek ciężkości: brak\nszczyt: brak\nszum głoski syczącej: 0% czasu\nnie słychać utrzymanej głoski syczącej\n");

    // Text under a .wav name, a missing file and a folder all fail alike: code 1, empty standard
    // output and one line naming the path.
    std::ofstream(home_ / "tekst.wav") << "to nie jest dźwięk";
    for (const fs::path& bad : {home_ / "tekst.wav", home_ / "brak.wav", home_.Path()}) {
        const auto result = RunProgram({"--sibilant", bad.string()}, home_.Path());
        EXPECT_EQ(result.Code, 1) << bad;
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "mowiaki: nie można odczytać dźwięku z pliku: " + bad.string() + "\n");
    }
    EXPECT_EQ(RunProgram({"--sibilant"}, home_.Path()).Code, 2);
}

// A child whose own S sounds as the synthesiser's Ś: against her wzorzec that sound is her S. Run
// in the program's own command line over a program folder of the test, whose user files lie in it.
TEST(SibilantChildCommand, WithAChildItJudgesAgainstHerWzorzec) {
    testsupport::TempDir program;
    std::string error;
    const auto child = ChildProfiles(program.Path()).Add("Ala", &error);
    ASSERT_TRUE(child) << error;
    sibilant::Wzorce wzorce;
    // Only her S is recorded, with centre 4850 Hz and peak 2760 Hz; the other places stay empty.
    wzorce[static_cast<size_t>(sibilant::Place::S)] = sibilant::SibilantMeasures{4850, 2760};
    ASSERT_TRUE(sibilant::SaveWzorce(child->Folder / kWzorceFile, wzorce));
    CommandContext context;
    context.ProgramDir = program.Path();
    // Runs the command line in this process with fresh streams per call, so out and err hold only
    // that call's text.
    const auto ask = [&](const std::string& name, std::string& out, std::string& err) {
        std::ostringstream o, e;
        const auto code = RunCommandLine(ParseCommandLine({"--sibilant", Fixture("si.wav").string(), "--child", name}), o, e, context);
        out = o.str();
        err = e.str();
        return code;
    };
    std::string out, err;
    EXPECT_EQ(ask("Ala", out, err), 0) << err;
    EXPECT_EQ(LastLine(out), "najbliżej: S");
    // An unknown child name ends with code 1 instead of falling back to the default ranges.
    EXPECT_EQ(ask("Ola", out, err), 1);
    EXPECT_EQ(err, "mowiaki: nie ma dziecka o imieniu \"Ola\"\n");
    // Without the child the same sound is Ś by the default ranges.
    std::ostringstream o, e;
    EXPECT_EQ(RunCommandLine(ParseCommandLine({"--sibilant", Fixture("si.wav").string()}), o, e, context), 0);
    EXPECT_EQ(LastLine(o.str()), "najbliżej: Ś");
}

}  // namespace
