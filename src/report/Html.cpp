/*
 * Escapes text for the report's HTML page and for quoted CSS strings, so that stored text cannot
 * open a tag, end an attribute or close a style rule.
 */
#include "report/Html.h"

#include <cstdio>

namespace report {

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string CssString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&') {
            char code[8];
            // A CSS hex escape ends at the first character that is not a hex digit, so the
            // trailing space closes it: '<' becomes \3c followed by a space.
            std::snprintf(code, sizeof code, "\\%x ", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace report
