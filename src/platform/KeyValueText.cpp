/*
 * Reads text line by line into a key-ordered map, using the rules given at its declaration.
 */
#include "platform/KeyValueText.h"

#include <sstream>

namespace plat {

std::map<std::string, std::string> ParseKeyValueLines(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        // Keys and values keep their spaces: "a = b" stores " b" under "a ", and "a=b=c" stores
        // "b=c" under "a".
        if (eq != std::string::npos && line.front() != '#') values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

}  // namespace plat
