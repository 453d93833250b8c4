// Soft window masks (white shows the word picture, black the background) and small filters.
#pragma once

#include <memory>

#include "platform/Bitmap.h"

namespace assets {

// A white rounded window with feathered edges on black, width x height.
std::unique_ptr<plat::Bitmap> SoftWindowMask(int width, int height, double radius, double feather);

}  // namespace assets
