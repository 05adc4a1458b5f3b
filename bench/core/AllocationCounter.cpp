// Replaces the global allocation functions of the bench program with
// counting ones over malloc/free. The program is single-threaded while it
// measures, but the counter is atomic so that the library's own threads (if
// any) cannot tear it.
#include "bench/core/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Adds one for each call to an operator new defined here, before the allocator is asked, so failed
// requests count too. Deletes leave the total alone: the difference of two readings is allocations
// made, not blocks still held. Plain and aligned blocks both end in free, which accepts memory
// from malloc and aligned_alloc alike.
std::atomic<uint64_t> g_allocations{0};

void* allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t align = static_cast<std::size_t>(alignment);
    // For example, 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32. Size 0 stays 0, so
    // the call below asks for one whole alignment unit instead.
    std::size_t rounded = (size + align - 1) / align * align; // aligned_alloc wants a multiple
    if (void* p = std::aligned_alloc(align, rounded ? rounded : align)) return p;
    throw std::bad_alloc();
}

} // namespace

namespace bench_support {

uint64_t allocationCount() { return g_allocations.load(std::memory_order_relaxed); }

} // namespace bench_support

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
// Doesn't go through allocate(), whose bad_alloc would end the program inside a noexcept function;
// the caller gets malloc's null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// The size, like the alignment further down, is ignored because free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
