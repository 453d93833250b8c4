/*
 * Sets up and drives the recordings tab on top of ProgramRun at 800 × 600: the constructor writes
 * the catalogue before start-up, Panel and Catalogue reach the live rows through the main menu,
 * and Leave queues the closing steps.
 */
#include "RecordingRun.h"

#include <fstream>
#include <iterator>

#include "app/Program.h"
#include "app/TFormReklama.h"
#include "gfx/controls/CCheckBut.h"
#include "menu/RecordingsPanel.h"
#include "menu/RecordingsTab.h"
#include "menu/TFormMain.h"
#include "recording/CNagData.h"

namespace recordinge2e {

namespace fs = std::filesystem;

RecordingRun::RecordingRun(const std::string& catalogue) : ProgramRun(800, 600) {
    // With no catalogue the Nagrane folder is not created either.
    if (catalogue.empty()) return;
    fs::create_directories(ProgramDir() / "Nagrane");
    std::ofstream(ProgramDir() / "Nagrane/record.xtr", std::ios::binary) << catalogue;
}

RecordingsPanel& RecordingRun::Panel() {
    RecordingsPanel* panel = Menu().RecordingsView().Recordings();
    // Throws instead of handing out a reference to null when the tab has built no panel.
    if (!panel) throw std::logic_error("no recordings catalogue");
    return *panel;
}

CNagData& RecordingRun::Catalogue() { return Panel().Catalogue(); }

void RecordingRun::OpenRecordingsTab() { ClickTab(TFormMain::kRecordingsTab); }

void RecordingRun::TickAndName(int row, const std::string& name) {
    Click(Panel().TickBox(row).GetImage());
    App().Type(name);
}

void RecordingRun::Leave() {
    Step([this] { App().Key(0x1B); });
    Step([this] {
        // The closing screen may not be up, so its exit button is clicked only if that form
        // exists.
        if (Forms().Reklama) Click(Forms().Reklama->ExitButton());
    });
}

std::vector<uint8_t> RecordingRun::ReadFile(const std::string& relative) const {
    std::ifstream in(ProgramDir() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace recordinge2e
