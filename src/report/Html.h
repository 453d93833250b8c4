// Escaping text for HTML, SVG and CSS, so that a file name or any stored text stays text on the page.
#pragma once

#include <string>
#include <string_view>

namespace report {

std::string Escape(std::string_view text);
// The text as a quoted CSS string inside a <style> element: quotes, backslashes, angle brackets
// and control characters become CSS escapes, so no text can end the string or the element.
std::string CssString(std::string_view text);

}  // namespace report
