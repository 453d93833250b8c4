// The pixel pass shared by both resampling filters: a separable weighted sum over the taps of the
// columns and of the rows, divided once by the product of their denominators. Summing a row of
// taps first and the columns after gives the same integer as the four-term (or area) sum, since
// nothing is rounded before the one final truncating division.
#pragma once

#include "gfx/ResampleTables.h"
#include "platform/Bitmap.h"

namespace gfx {

// dest and src are distinct 24-bit bitmaps; columns map src's width onto dest's, rows its height.
void ResampleSeparable(plat::Bitmap& dest, const plat::Bitmap& src, const AxisTaps& columns,
                       const AxisTaps& rows);

}  // namespace gfx
