// Whether the hand-vectorised kernels may run. They are chosen at run time when the processor has
// AVX2; the portable kernels give the same bytes everywhere else. Tests switch the fast kernels
// off to check both against the same reference.
#pragma once

namespace gfx {

bool SimdEnabled();
// Allows the fast kernels (the default where the processor supports them) or forbids them.
void SetSimdAllowed(bool allowed);

}  // namespace gfx
