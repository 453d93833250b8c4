/*
 * Answers the questions the diver scripts ask each frame and drives the Pilot. The static queries
 * find the form registered under tab 4 and report whether it and the summary are visible.
 * Pilot::Tick reads the diver's position, the next pipe's landing raft and whether the exit is
 * reachable. It then presses right or holds up or down, and Hold keeps at most one steering key
 * down.
 */
#include "DiverRun.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/CDisplay.h"
#include "app/Program.h"
#include "games/diver/TFormZuvad.h"
#include "menu/GameRegistry.h"
#include "play/TFormKoniecGry.h"
#include "platform/Keys.h"

namespace divere2e {

namespace fs = std::filesystem;

bool DiverRun::PackBuilt() {
    return ProgramRun::PackBuilt() && fs::exists(testsupport::GameDir() / "Data/Intf/Spec/R3_Tnur.xji");
}

TFormZuvad& DiverRun::Diver() {
    // Throws rather than dereferencing a missing form, so a phase that looks too early fails at
    // once.
    if (!Games().FormOf<TFormZuvad>(4)) throw std::logic_error("no diver form");
    return *Games().FormOf<TFormZuvad>(4);
}

bool DiverRun::DiverShown() { return Games().FormOf<TFormZuvad>(4) && Diver().Visible(); }

bool DiverRun::SummaryShown() { return Forms().KoniecGry && Summary().Visible(); }

void DiverRun::PressRight() {
    App().KeyDown(plat::VK_RIGHT);
    App().KeyUp(plat::VK_RIGHT);
}


// --- the pilot ---------------------------------------------------------------------------------

void Pilot::Hold(int vk) {
    // A repeated call with the same key sends nothing, so the game sees one key-down for the whole
    // hold.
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
