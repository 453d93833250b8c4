/*
 * Runs the layer rules two ways: over the program's real src folder, where no violation is
 * expected, and over one-file cases whose whole report is compared as text.
 */
#include <gtest/gtest.h>

#include "LayerRules.h"
#include "support/Paths.h"

namespace {

using layers::FindViolations;
using layers::SourceFile;

// Ends every line with '\n', so an empty report is "", which is how the cases below write "no
// violation".
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layering, TheProgramsIncludesPointDownAndOnlyThePlatformSeesSdl) {
    // Reads the src folder under the root that testsupport::SourceDir gives.
    const auto files = layers::ReadSources(testsupport::SourceDir() / "src");
    // Guards against a wrong folder: with few or no files read, an empty report would pass without
    // checking anything.
    ASSERT_GT(files.size(), 100u);
    const auto violations = FindViolations(files);
    // On failure, prints every violation, one per line.
    EXPECT_TRUE(violations.empty()) << Joined(violations);
}

// Each case is a single file whose text runs through FindViolations alone.
TEST(Layering, ABrokenRuleIsReportedWithItsFileAndLine) {
    struct Case {
        const char* what;
        SourceFile file;
        const char* expected;  // empty: no violation
    };
    const Case cases[] = {
        {"gfx up to app", {"gfx/controls/CButton.cpp", "#include \"gfx/Resample.h\"\n#include \"app/CBlad.h\"\n"},
         "gfx/controls/CButton.cpp:2: includes \"app/CBlad.h\" from a higher layer\n"},
        {"a game up to the menu", {"games/memory/TFormVovore2.cpp", "  #  include \"menu/TFormMain.h\"\n"},
         "games/memory/TFormVovore2.cpp:1: includes \"menu/TFormMain.h\" from a higher layer\n"},
        {"the report up to the menu", {"report/WorksheetChoice.cpp", "#include \"menu/MenuWorksheet.h\"\n"},
         "report/WorksheetChoice.cpp:1: includes \"menu/MenuWorksheet.h\" from a higher layer\n"},
        {"the menu down to a game", {"menu/TFormMain.cpp", "#include \"games/memory/TFormVovore2.h\"\n"}, ""},
        {"app up to the root", {"app/Program.h", "#include \"root/Startup.h\"\n"},
         "app/Program.h:1: includes \"root/Startup.h\" from a higher layer\n"},
        {"recording up to the menu", {"recording/CNagrywanie.h", "#include \"menu/MenuRecordings.h\"\n"},
         "recording/CNagrywanie.h:1: includes \"menu/MenuRecordings.h\" from a higher layer\n"},
        {"recording up to the report", {"recording/OwnVoiceStore.cpp", "#include \"report/OutputFile.h\"\n"},
         "recording/OwnVoiceStore.cpp:1: includes \"report/OutputFile.h\" from a higher layer\n"},
        {"the sibilant analysis up to play", {"sibilant/HeldSibilant.cpp", "#include \"play/CStatRec.h\"\n"},
         "sibilant/HeldSibilant.cpp:1: includes \"play/CStatRec.h\" from a higher layer\n"},
        {"the menu down to the sibilant analysis", {"menu/Thing.cpp", "#include \"sibilant/HeldSibilant.h\"\n"}, ""},
        {"the menu down to recording", {"menu/RecordingsPanel.cpp", "#include \"recording/CNagData.h\"\n"}, ""},
        {"one game into another", {"games/diver/TFormZuvad.cpp", "#include \"games/memory/CKarta.h\"\n"},
         "games/diver/TFormZuvad.cpp:1: includes \"games/memory/CKarta.h\" of another game\n"},
        {"SDL outside the platform", {"gfx/Blit.cpp", "#include <SDL2/SDL.h>\n"},
         "gfx/Blit.cpp:1: SDL header <SDL2/SDL.h> outside platform/\n"},
        {"SDL in the platform", {"platform/SdlBackend.cpp", "#include <SDL.h>\n#include <SDL_ttf.h>\n"}, ""},
        {"down and sideways", {"games/memory/graMemory.cpp", "#include \"games/memory/CKarta.h\"\n#include \"play/CStatRec.h\"\n#include \"platform/Random.h\"\n"}, ""},
        {"the root sees everything", {"root/GameTable.cpp", "#include \"games/memory/TFormVovore2.h\"\n"}, ""},
        {"main is the root", {"main.cpp", "#include \"root/Startup.h\"\n"}, ""},
        {"a commented include is still an include", {"content/CSlowa.cpp", "#include \"play/CUstGry.h\" // settings\n"},
         "content/CSlowa.cpp:1: includes \"play/CUstGry.h\" from a higher layer\n"},
        {"a file outside the layers", {"extra/Thing.cpp", ""}, "extra/Thing.cpp: outside every layer\n"},
        {"a game reaching for the catalogue", {"games/memory/TFormVovore2.cpp", "void F() {\n    Slowa().DrawWords(3);\n}\n"},
         "games/memory/TFormVovore2.cpp:2: calls Slowa() instead of what the game is handed\n"},
        {"a game reaching for its settings", {"games/diver/TFormZuvad.cpp", "    Session().Begin(UstZuvad());\n"},
         "games/diver/TFormZuvad.cpp:1: calls UstZuvad() instead of what the game is handed\n"},
        {"a game reaching for the application", {"games/mirror/TFormLusterko.cpp", "x = plat::App().GetClock();\n"},
         "games/mirror/TFormLusterko.cpp:1: calls plat::App() instead of what the game is handed\n"},
        {"a game reaching for the display", {"games/scribe/TFormPodpisz3.cpp", "layout_(Display())\n"},
         "games/scribe/TFormPodpisz3.cpp:1: calls Display() instead of what the game is handed\n"},
        {"a game's own member of such a name", {"games/scribe/CKompTable.cpp", "board.Display(); p->Display();\n"}, ""},
        {"the root may use them", {"root/ApplicationForms.cpp", "services.Words = &Slowa();\n"}, ""},
    };
    // Each case gets a fresh one-file vector, so no case's report carries into another.
    for (const Case& c : cases) {
        // Labels any failure with the case's description.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Joined(FindViolations({c.file})), c.expected);
    }
}

}  // namespace
