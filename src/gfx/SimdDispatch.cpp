/*
 * Reports that the AVX2 kernels may run only when the processor has AVX2 and SetSimdAllowed has
 * not forbidden them; on builds for other processors, the answer is false.
 */
#include "gfx/SimdDispatch.h"

#include <atomic>

namespace gfx {

namespace {

bool ProcessorHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

std::atomic<bool> allowed{true};

}  // namespace

bool SimdEnabled() {
    // The processor is probed once, on the first call.
    static const bool hasAvx2 = ProcessorHasAvx2();
    return hasAvx2 && allowed.load(std::memory_order_relaxed);
}

void SetSimdAllowed(bool value) { allowed.store(value, std::memory_order_relaxed); }

}  // namespace gfx
