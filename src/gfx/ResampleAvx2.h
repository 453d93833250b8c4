// The resampling pixel pass vectorised with AVX2, for processors that have it. Same results as
// the portable pass, bit for bit. Each returns false, touching nothing, when the picture falls
// outside what it handles (sums beyond 31 bits, weights beyond 16 bits); the caller then runs
// the portable pass.
#pragma once

#include "gfx/ResampleTables.h"
#include "platform/Bitmap.h"

namespace gfx {

// Both axes with at most two taps (the bilinear filter).
bool ResampleBilinearAvx2(plat::Bitmap& dest, const plat::Bitmap& src, const AxisTaps& columns,
                          const AxisTaps& rows);

// Any taps (area averaging, or area on one axis and bilinear on the other).
bool ResampleTapsAvx2(plat::Bitmap& dest, const plat::Bitmap& src, const AxisTaps& columns,
                      const AxisTaps& rows);

}  // namespace gfx
