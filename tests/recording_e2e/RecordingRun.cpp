#include "RecordingRun.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/Program.h"
#include "app/TFormReklama.h"
#include "gfx/controls/CCheckBut.h"
#include "menu/TFormMain.h"
#include "platform/Form.h"
#include "recording/CNagData.h"
#include "root/ProgramReset.h"

namespace recordinge2e {

namespace fs = std::filesystem;

RecordingRun::RecordingRun(const std::string& catalogue) : programDir_(temp_.Path() / "program") {
    fs::create_directories(programDir_);
    const fs::path game = testsupport::GameDir();
    fs::create_symlink(game / "resource.pak", programDir_ / "resource.pak");
    fs::create_directory_symlink(game / "Data", programDir_ / "Data");
    if (!catalogue.empty()) {
        fs::create_directories(programDir_ / "Nagrane");
        std::ofstream(programDir_ / "Nagrane/record.xtr", std::ios::binary) << catalogue;
    }
    options_.ProgramDir = programDir_;
    options_.InstanceDir = temp_.Path() / "instance";
    fs::create_directories(options_.InstanceDir);
}

RecordingRun::~RecordingRun() { ResetProgram(); }

bool RecordingRun::PackBuilt() {
    const fs::path game = testsupport::GameDir();
    return fs::exists(game / "resource.pak") && fs::exists(game / "Data/Intf/Spec/R2_Tm1.xji");
}

int RecordingRun::Run() { return RunMowiaki({}, app_.App(), options_); }

TFormMain& RecordingRun::Menu() {
    if (!Forms().Main) throw std::logic_error("no main menu");
    return *Forms().Main;
}

CNagData& RecordingRun::Catalogue() {
    auto* catalogue = dynamic_cast<CNagData*>(Menu().Recordings());
    if (!catalogue) throw std::logic_error("no recordings catalogue");
    return *catalogue;
}

void RecordingRun::Click(const plat::Control& control) {
    const plat::Form& form = control.OwnerForm();
    const plat::Rect r = control.BoundsRect();
    app_.Click(form.Left() + (r.Left + r.Right) / 2, form.Top() + (r.Top + r.Bottom) / 2);
}

void RecordingRun::OpenRecordingsTab() {
    const plat::Rect strip = Menu().g_Menu->BoundsRect();
    const int y = Menu().Layout().SmallSet() ? 400 : 500;
    app_.Click(strip.Left + 40, strip.Top + y);
}

void RecordingRun::TickAndName(int row, const std::string& name) {
    Click(Catalogue().TickBox(row).GetImage());
    app_.Type(name);
}

void RecordingRun::Leave() {
    Step([this] { app_.Key(0x1B); });
    Step([this] {
        if (Forms().Reklama) Click(Forms().Reklama->ExitButton());
    });
}

std::vector<uint8_t> RecordingRun::ReadFile(const std::string& relative) const {
    std::ifstream in(programDir_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace recordinge2e
