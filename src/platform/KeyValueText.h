// The key=value lines of the program's small settings files (a child's game settings and
// "wzorce", the run's mowiaki.ini), read the same way for all of them.
#pragma once

#include <map>
#include <string>

namespace plat {

// The first '=' of a line splits it; lines starting with '#' and lines without '=' are left out,
// a CR before the line end is dropped, and of repeated keys the later line wins.
std::map<std::string, std::string> ParseKeyValueLines(const std::string& text);

}  // namespace plat
