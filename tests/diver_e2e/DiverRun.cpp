#include "DiverRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/CDisplay.h"
#include "app/Program.h"
#include "games/diver/TFormZuvad.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/GameRegistry.h"
#include "menu/TFormKoniecGry.h"
#include "menu/TFormMain.h"
#include "platform/Form.h"
#include "platform/Keys.h"
#include "root/ProgramReset.h"

namespace divere2e {

namespace fs = std::filesystem;

DiverRun::DiverRun(int screenWidth, int screenHeight)
    : app_(screenWidth, screenHeight), programDir_(temp_.Path() / "program") {
    fs::create_directories(programDir_);
    const fs::path game = testsupport::GameDir();
    fs::create_directory_symlink(game / "Data", programDir_ / "Data");
    fs::create_symlink(game / "resource.pak", programDir_ / "resource.pak");
    options_.ProgramDir = programDir_;
    options_.InstanceDir = temp_.Path() / "instance";
    fs::create_directories(options_.InstanceDir);
}

DiverRun::~DiverRun() { ResetProgram(); }

bool DiverRun::PackBuilt() {
    const fs::path game = testsupport::GameDir();
    return fs::exists(game / "resource.pak") && fs::exists(game / "Data/Intf/Spec/R3_Tnur.xji");
}

int DiverRun::Run() {
    if (!phases_.empty() && !pumping_) {
        pumping_ = true;
        app_.Step([this] { Pump(); });
    }
    return RunMowiaki({}, app_.App(), options_);
}

void DiverRun::Pump() {
    if (phases_.empty()) return;
    Entry& entry = phases_.front();
    if (entry.phase()) {
        phases_.pop_front();
    } else if (--entry.framesLeft <= 0) {
        ADD_FAILURE() << "a phase of the script did not end in time";
        phases_.clear();
    }
    if (!phases_.empty()) app_.Step([this] { Pump(); });
}

void DiverRun::Phase(std::function<bool()> phase, int maxFrames) { phases_.push_back(Entry{std::move(phase), maxFrames}); }

void DiverRun::Do(std::function<void()> action) {
    Phase([action = std::move(action)] {
        action();
        return true;
    });
}

void DiverRun::Frames(int n) {
    auto left = std::make_shared<int>(n);
    Phase([left] { return --*left < 0; }, n + 2);
}

TFormMain& DiverRun::Menu() {
    if (!Forms().Main) throw std::logic_error("no main menu");
    return *Forms().Main;
}

TFormZuvad& DiverRun::Diver() {
    if (!Games().FormOf<TFormZuvad>(4)) throw std::logic_error("no diver form");
    return *Games().FormOf<TFormZuvad>(4);
}

TFormKoniecGry& DiverRun::Summary() {
    if (!Forms().KoniecGry) throw std::logic_error("no summary");
    return *Forms().KoniecGry;
}

bool DiverRun::DiverShown() { return Games().FormOf<TFormZuvad>(4) && Diver().Visible(); }

bool DiverRun::SummaryShown() { return Forms().KoniecGry && Summary().Visible(); }

void DiverRun::StartDiverFromMenu() {
    // Tab 4 of the strip: y 280 to 345 in the 800x600 set, 360 to 450 in the 1024x768 set.
    const plat::Rect strip = Menu().g_Menu->BoundsRect();
    app_.Click(strip.Left + 40, strip.Top + (Display().IsSmallSet() ? 310 : 400));
    Click(Menu().StartButton());
}

void DiverRun::Click(const plat::Control& control) {
    const plat::Form& form = control.OwnerForm();
    const plat::Rect r = control.BoundsRect();
    app_.Click(form.Left() + (r.Left + r.Right) / 2, form.Top() + (r.Top + r.Bottom) / 2);
}

void DiverRun::PressRight() {
    app_.KeyDown(plat::VK_RIGHT);
    app_.KeyUp(plat::VK_RIGHT);
}

// The summary's buttons are 70 x 60 at (235, 340) and (325, 340) of the summary.
void DiverRun::ClickPlayAgain() { app_.Click(Summary().Left() + 235 + 35, Summary().Top() + 340 + 30); }

void DiverRun::ClickEnd() { app_.Click(Summary().Left() + 325 + 35, Summary().Top() + 340 + 30); }

namespace {

int32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

}  // namespace

std::vector<GameRecord> DiverRun::Records() const {
    std::ifstream in(programDir_ / "prgst3.stt", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<GameRecord> records;
    for (size_t at = 20; at + 44 <= bytes.size(); at += 44) {
        GameRecord r;
        r.Game = Le32(bytes, at);
        r.Level = Le16(bytes, at + 20);
        r.Phonemes = Le16(bytes, at + 22);
        r.Positions = Le16(bytes, at + 24);
        r.Seconds = Le32(bytes, at + 26);
        r.Completed = Le16(bytes, at + 30);
        r.Hints = Le32(bytes, at + 32);
        r.Correct = Le32(bytes, at + 36);
        r.Wrong = Le32(bytes, at + 40);
        records.push_back(r);
    }
    return records;
}

// --- the pilot ---------------------------------------------------------------------------------

void Pilot::Hold(int vk) {
    if (held_ == vk) return;
    if (held_) run_.App().KeyUp(held_);
    if (vk) run_.App().KeyDown(vk);
    held_ = vk;
}

bool Pilot::Tick() {
    if (DiverRun::SummaryShown()) {
        Hold(0);
        return true;
    }
    TFormZuvad& form = DiverRun::Diver();
    if (!form.InControl()) return false;
    const int position = form.Position();
    if (position == TFormZuvad::kRightPlatform) {
        if (form.ExitReachable()) {
            Hold(0);
            run_.PressRight();
            ++Exits;
            return false;
        }
        Hold(form.Diver().Y > form.Layout().EndY ? plat::VK_UP : plat::VK_DOWN);
        return false;
    }
    Hold(0);
    if (position == TFormZuvad::kPipes - 1) {
        run_.PressRight();
        return false;
    }
    CZuvadRura& next = form.Pipe(position + 1);
    const CZuvadRura::STratwa* raft = next.LandingRaft(form.Diver());
    if (!raft) return false;
    if (raft->Correct) {
        run_.PressRight();
        ++CorrectJumps;
    } else if (wrongJumpsLeft_ > 0 && (position < 0 || !form.Pipe(position).WillLoseRider(TFormZuvad::kSafeFrames))) {
        run_.PressRight();
        --wrongJumpsLeft_;
        ++WrongJumps;
    }
    return false;
}

}  // namespace divere2e
