// The menu's notices (the notice form's table of numbered texts), shown modally over the menu.
#pragma once

#include <string>

void ShowMenuNotice(int number, const std::string& detail = {});
