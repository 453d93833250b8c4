// Builds the main menu's recordings catalogue (with its panel on the menu) and its recorder.
#pragma once

#include <functional>

#include "menu/MenuRecordings.h"

MenuRecordings MakeRecordings(TFormMain& menu, std::function<void()> done);
