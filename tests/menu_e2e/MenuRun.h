// The menu's end-to-end tests drive the real program through the shared program run.
#pragma once

#include "support/ProgramRun.h"

namespace menue2e {

using MenuRun = testsupport::ProgramRun;

}  // namespace menue2e
