#include "platform/PixelMemory.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace plat {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

// Blocks of half a megabyte and more (screens, backgrounds, the splash, the summary's pictures)
// are mapped whole, aligned and rounded up to 2 MB, so that all of the block can be huge pages.
// On a virtual machine a first touch of a small page costs a fault of about 8 us: the splash's
// 0.6 MB took 1.2 ms of faults in small pages and takes 0.1 ms as one huge page, for at most 2 MB
// more memory a block. Mapping them directly also spares the allocator's aligned path, which cost
// 40 to 100 us a block. Smaller pictures stay on the heap: rounded up, the tab pictures, word
// pictures and zoom frames that the forms keep would add 8 MB by twenty games.
size_t MappedSize(size_t bytes) {
    if (bytes < kHugePage / 4) return 0;
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

void* MapAligned(size_t size) {
    constexpr int kProtection = PROT_READ | PROT_WRITE;
    constexpr int kFlags = MAP_PRIVATE | MAP_ANONYMOUS;
    void* p = mmap(nullptr, size, kProtection, kFlags, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    if (reinterpret_cast<uintptr_t>(p) % kHugePage == 0) return p;
    // Kernels before 6.7 do not align large mappings themselves: map more and trim.
    munmap(p, size);
    const size_t padded = size + kHugePage;
    auto* q = static_cast<uint8_t*>(mmap(nullptr, padded, kProtection, kFlags, -1, 0));
    if (q == MAP_FAILED) return nullptr;
    const size_t head = (kHugePage - reinterpret_cast<uintptr_t>(q) % kHugePage) % kHugePage;
    if (head > 0) munmap(q, head);
    if (padded - head > size) munmap(q + head + size, padded - head - size);
    return q + head;
}

}  // namespace

void* AllocatePixels(size_t bytes) {
    const size_t mapped = MappedSize(bytes);
    if (mapped == 0) {
        void* p = std::malloc(bytes == 0 ? 1 : bytes);
        if (!p) throw std::bad_alloc();
        return p;
    }
    auto* p = static_cast<uint8_t*>(MapAligned(mapped));
    if (!p) throw std::bad_alloc();
    madvise(p, mapped, MADV_HUGEPAGE);  // only advice
    // The rounding belongs to no bitmap: under the address sanitizer a touch there is reported,
    // as past the end of a block from the heap.
    ASAN_POISON_MEMORY_REGION(p + bytes, mapped - bytes);
    return p;
}

bool PixelsStartZeroed(size_t bytes) { return MappedSize(bytes) > 0; }

void FreePixels(void* pixels, size_t bytes) {
    if (!pixels) return;
    const size_t mapped = MappedSize(bytes);
    if (mapped == 0) {
        std::free(pixels);
        return;
    }
    ASAN_UNPOISON_MEMORY_REGION(pixels, mapped);
    munmap(pixels, mapped);
}

}  // namespace plat
