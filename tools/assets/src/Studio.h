// What every drawing routine of the pack works with: where to put the result, the icon set and
// the lettering.
#pragma once

#include <filesystem>

#include "IconSet.h"
#include "PackOutput.h"
#include "TextPainter.h"

namespace assets {

struct Studio {
    PackOutput& Out;
    const IconSet& Icons;
    TextPainter& Text;
    std::filesystem::path Drawings;  // our own word drawings, <name>.svg; empty when there are none
};

}  // namespace assets
