// What a zoom view asks of the word catalogue, written down in a log: each large picture it
// reads (a flat picture of one colour), each word it says and each pause.
#pragma once

#include <string>
#include <vector>

#include "gfx/CZoom.h"
#include "platform/Bitmap.h"

namespace testsupport {

CZoom::Words LoggedZoomWords(std::vector<std::string>& log, plat::Colour picture);

}  // namespace testsupport
