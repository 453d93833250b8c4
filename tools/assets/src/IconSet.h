// The emoji icon sets (npm packages @iconify-json/noto and others): SVG bodies by name, drawn
// in-process. Noto is the default set; an icon of another set is named "set:name".
#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <string>

namespace assets {

class IconSet {
public:
    // Reads the package's icons.json. Throws std::runtime_error when it is missing or malformed.
    explicit IconSet(const std::filesystem::path& iconsJson);
    // Adds another set whose icons are then named "prefix:name". Throws like the constructor.
    void AddSet(const std::string& prefix, const std::filesystem::path& iconsJson);

    bool Has(const std::string& name) const { return icons_.count(name) != 0; }
    // The icon as a whole SVG document. Throws when the name is not in the set.
    std::string Document(const std::string& name) const;
    // The icon as an SVG element placed in the rectangle of an enclosing document.
    std::string Placed(const std::string& name, double x, double y, double width, double height) const;
    // Draws the icon fitted into the rectangle.
    void Draw(cairo_t* cr, const std::string& name, double x, double y, double width, double height) const;

private:
    struct Icon {
        std::string Body;
        double Width = 0;
        double Height = 0;
    };
    void Load(const std::string& prefix, const std::filesystem::path& iconsJson);
    const Icon& Find(const std::string& name) const;
    std::map<std::string, Icon> icons_;
};

}  // namespace assets
