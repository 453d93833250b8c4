// Synthetic pictures for the benchmarks: the same bytes on every run.
#pragma once

#include <memory>

#include "platform/Bitmap.h"

namespace bench {

// A 24-bit picture of pseudo-random bytes.
std::unique_ptr<plat::Bitmap> NoisePicture(int width, int height, unsigned seed = 1);

// An 8-bit mask shaped like a sprite: an ellipse filling the box, opaque inside, transparent
// outside, with a soft edge a few pixels wide.
std::unique_ptr<plat::Bitmap> SoftEllipseMask(int width, int height);

}  // namespace bench
