// Builds the main menu's recordings catalogue, in the user's folder, and its recorder.
#pragma once

#include <functional>

#include "menu/MenuRecordings.h"

MenuRecordings MakeRecordings(std::function<void()> done);
