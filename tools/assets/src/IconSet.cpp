/*
 * Loads iconify-style icons.json files into one name-to-icon map and turns an icon into SVG. An
 * icon can come out as a whole document, as a nested element placed in a rectangle, or drawn
 * straight onto a cairo context. The first file is loaded without a prefix and each later one
 * under "prefix:". Every lookup goes through Find, which throws on an unknown name.
 */
#include "IconSet.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "Fmt.h"
#include "SvgRenderer.h"

namespace assets {

IconSet::IconSet(const std::filesystem::path& iconsJson) { Load("", iconsJson); }

void IconSet::AddSet(const std::string& prefix, const std::filesystem::path& iconsJson) {
    Load(prefix + ":", iconsJson);
}

void IconSet::Load(const std::string& prefix, const std::filesystem::path& iconsJson) {
    std::ifstream in(iconsJson, std::ios::binary);
    if (!in) {
        throw std::runtime_error("icon set not found: " + iconsJson.string() +
                                 " (run scripts/setup, which installs it with npm ci)");
    }
    // With exceptions turned off, a parse error gives a discarded value instead of throwing; that
    // value is checked below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.contains("icons") || !doc["icons"].is_object()) {
        throw std::runtime_error("icon set is malformed: " + iconsJson.string());
    }
    // Icons without their own width or height take the file's values, or 16 when the file gives
    // none.
    const double defaultWidth = doc.value("width", 16.0);
    const double defaultHeight = doc.value("height", 16.0);
    for (const auto& [name, icon] : doc["icons"].items()) {
        if (!icon.is_object() || !icon.contains("body") || !icon["body"].is_string()) continue;
        // Assignment replaces any icon of the same full name that was loaded earlier.
        icons_[prefix + name] = Icon{icon["body"].get<std::string>(), icon.value("width", defaultWidth),
                                     icon.value("height", defaultHeight)};
    }
    // An alias that only renames its parent is the same picture; aliases that turn or flip it are
    // left out rather than drawn wrongly.
    if (!doc.contains("aliases") || !doc["aliases"].is_object()) return;
    for (const auto& [name, alias] : doc["aliases"].items()) {
        // Only an alias whose sole key is a string parent is taken, and its parent must already be
        // in the map under the same prefix.
        if (!alias.is_object() || alias.size() != 1 || !alias.contains("parent") || !alias["parent"].is_string()) continue;
        const auto parent = icons_.find(prefix + alias["parent"].get<std::string>());
        // emplace leaves any existing icon of that name in place.
        if (parent != icons_.end()) icons_.emplace(prefix + name, parent->second);
    }
}

const IconSet::Icon& IconSet::Find(const std::string& name) const {
    auto it = icons_.find(name);
    if (it == icons_.end()) throw std::runtime_error("icon not in the set: " + name);
    return it->second;
}

std::string IconSet::Document(const std::string& name) const {
    const Icon& icon = Find(name);
    return SvgDocument(icon.Width, icon.Height, icon.Body);
}

std::string IconSet::Placed(const std::string& name, double x, double y, double width, double height) const {
    const Icon& icon = Find(name);
    // The viewBox is the icon's own size, so its body scales to fill the given rectangle.
    return Fmt("<svg x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\">", x, y, width, height,
               icon.Width, icon.Height) +
           icon.Body + "</svg>";
}

void IconSet::Draw(cairo_t* cr, const std::string& name, double x, double y, double width,
                   double height) const {
    RenderSvg(cr, Document(name), x, y, width, height);
}

}  // namespace assets
