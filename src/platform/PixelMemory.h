// Memory for bitmaps' pixels: blocks of half a megabyte and more go in whole huge pages where
// the kernel offers them, and a vector allocator that leaves new pixels unwritten.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace plat {

// A block of at least `bytes`; throws std::bad_alloc. It is given back with the size it was
// asked for.
void* AllocatePixels(size_t bytes);
void FreePixels(void* pixels, size_t bytes);
// True when a new block of that size comes zeroed, fresh from the system.
bool PixelsStartZeroed(size_t bytes);

// Leaves a vector's new bytes uninitialised: every path that sizes a bitmap writes each pixel
// itself (a fill, a conversion, a decoder), so zeroing them first only cost a pass and page faults.
template <class T>
struct UninitialisedAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(AllocatePixels(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { FreePixels(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const UninitialisedAllocator<U>&) const { return true; }
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}  // namespace plat
