/*
 * Hands out and takes back coroutine frames through one singly linked free list per size class, or
 * straight from the heap when built with AddressSanitizer. Both calls work out the class from the
 * size, so a frame must be released with the size it was allocated with.
 */
#include "engine/time/RoutineFramePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define CF_ROUTINE_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CF_ROUTINE_FRAMES_FROM_HEAP 1
#endif
#endif

#ifdef CF_ROUTINE_FRAMES_FROM_HEAP

namespace eng {

void* RoutineFramePool::allocate(std::size_t size) { return ::operator new(size); }

void RoutineFramePool::release(void* frame, std::size_t /*size*/) noexcept { ::operator delete(frame); }

} // namespace eng

#else

#include <array>

namespace eng {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClassCount = 16; // up to 1 KiB

struct FreeBlock {
    FreeBlock* next;
};

// Never destroyed: a routine held by a static object may be freed after
// every other static is gone.
std::array<FreeBlock*, kClassCount>& freeLists() {
    static auto* lists = new std::array<FreeBlock*, kClassCount>{};
    return *lists;
}

// Rounds up to whole granules: 1 to 64 bytes give class 0, 65 gives 1, 1024 gives 15, and 1025
// gives 16, which is past the last list.
std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

} // namespace

void* RoutineFramePool::allocate(std::size_t size) {
    std::size_t sizeClass = classOf(size);
    if (sizeClass >= kClassCount) return ::operator new(size);
    FreeBlock*& head = freeLists()[sizeClass];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    // The full class width, not `size`, so that the block fits any later frame of its class: 65
    // bytes take 128.
    return ::operator new((sizeClass + 1) * kGranule);
}

void RoutineFramePool::release(void* frame, std::size_t size) noexcept {
    std::size_t sizeClass = classOf(size);
    if (sizeClass >= kClassCount) {
        ::operator delete(frame);
        return;
    }
    // The link is written over the dead frame's first bytes, so the lists need no memory of their
    // own.
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = freeLists()[sizeClass];
    freeLists()[sizeClass] = block;
}

} // namespace eng

#endif
