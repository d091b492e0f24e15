/*
 * Replaces the global new and delete so that each block adds its size to one atomic count and
 * takes it off again when freed.
 */
#include "LiveHeap.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> g_live{0};

void* counted(std::size_t size) {
    // malloc may return null for zero bytes, which would pass for a failure here.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    // The usable size can exceed the request, so release measures the same way to keep the count
    // balanced.
    g_live.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void released(void* block) noexcept {
    if (block != nullptr) {
        // The size has to be read before free, while the block is still valid.
        g_live.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
        std::free(block);
    }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own new meets this program's delete (through free) across
// its runtime, which it would report as a mismatch.
extern "C" const char* __asan_default_options() {
    return "alloc_dealloc_mismatch=0";
}
#endif

std::size_t haldrim::test::liveHeapBytes() {
    return g_live.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* block) noexcept {
    released(block);
}
void operator delete[](void* block) noexcept {
    released(block);
}
void operator delete(void* block, std::size_t /*size*/) noexcept {
    released(block);
}
void operator delete[](void* block, std::size_t /*size*/) noexcept {
    released(block);
}
