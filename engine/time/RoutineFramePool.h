#pragma once
#include <cstddef>

namespace eng {

// Recycles the memory of routine (coroutine) frames: a flash or a delayed
// call started on every hit would otherwise cost a heap allocation each.
// Frames are kept by size class (multiples of 64 bytes up to 1 KiB) in free
// lists that only grow to the largest number alive at once; bigger frames go
// to the heap. The engine runs on one thread, and so does this pool. Under
// AddressSanitizer every frame goes to the heap so that misuse stays visible.
class RoutineFramePool {
public:
    static void* allocate(std::size_t size);
    static void release(void* frame, std::size_t size) noexcept;
};

} // namespace eng
