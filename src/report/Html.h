// Escaping text for HTML and SVG, so that a file name or any stored text stays text on the page.
#pragma once

#include <string>
#include <string_view>

namespace report {

std::string Escape(std::string_view text);

}  // namespace report
