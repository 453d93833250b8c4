/*
 * Runs the word catalogue's file check and turns its result into one message box: all present,
 * report saved, or save failed.
 */
#include "app/ResourceReport.h"

#include <cstdio>
#include <string>
#include <vector>

#include "content/CSlowa.h"
#include "platform/Application.h"
#include "platform/TextCodec.h"
#include "platform/WholeFile.h"

namespace {

const char* const kCaption = "Mowiaki- Raport zasobów";
const char* const kFileName = "Raport zasobów.txt";
const char* const kHeading = "Raport Zasobów\r\n\r\nZasoby słów, których brakuje:";
const char* const kAllPresent = "Wszystkie zasoby słów istnieją.";
const char* const kSaved = "Brak niektórych plików!\n\nRaport zapisano w pliku \"Raport zasobów.txt\"";
const char* const kSaveFailed = "Błąd podczas zapisu do pliku \"Raport zasobów.txt\"!";

void Tell(const std::string& text, plat::MessageBoxIcon icon) {
    if (plat::Application* app = plat::Application::Current()) {
        app->MessageBox(nullptr, text, kCaption, icon);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

// Every line ends with CR LF, in Windows-1250. Replaced whole, so a failed save never leaves a
// cut report behind.
bool SaveLines(const std::vector<std::string>& lines, const std::filesystem::path& path) {
    std::string bytes;
    // The texts are UTF-8 in the source; each line is converted to Windows-1250 before its CR LF
    // is added.
    for (const std::string& line : lines) bytes += plat::Utf8ToCp1250(line) + "\r\n";
    return plat::ReplaceFileWhole(path, bytes);
}

}  // namespace

void RunResourceReport(const std::filesystem::path& programDir, const std::filesystem::path& startDir) {
    std::vector<std::string> lines;
    const CSlowa catalogue;
    // A true result ends here with the all-present notice and writes no file.
    if (catalogue.CheckWordFiles(programDir, &lines)) {
        Tell(kAllPresent, plat::MessageBoxIcon::Information);
        return;
    }
    // The heading goes above the collected entries; its embedded CR LF pairs put a blank line
    // between the title and the list's caption.
    lines.insert(lines.begin(), kHeading);
    if (SaveLines(lines, startDir / kFileName)) {
        Tell(kSaved, plat::MessageBoxIcon::Warning);
    } else {
        Tell(kSaveFailed, plat::MessageBoxIcon::Error);
    }
}
