#pragma once

// Contracts between the engine and its callers. ENG_ASSERT(condition, message)
// stops the program with the message, the condition and its place when a
// caller breaks a rule of an engine entry point (a dead Ref dereferenced, a
// physics call on a collider without a body, a component used before awake).
// It is for programmer errors only: bad content or bad files log and go on.
//
// The switch is ENG_ENABLE_ASSERTS, not NDEBUG: CMake's RelWithDebInfo (the
// test build) defines NDEBUG, yet the tests must run with the contracts on.
// CMakeLists.txt sets it for every build type but Release, where the checks
// compile to nothing and the condition is not evaluated.

namespace eng {

// Prints "contract broken: MESSAGE (CONDITION) at FILE:LINE" to stderr and
// aborts. Not routed through eng::log: a LogCapture in a test must not hide it.
[[noreturn]] void assertFailed(const char* condition, const char* message, const char* file, int line);

} // namespace eng

#if defined(ENG_ENABLE_ASSERTS) && ENG_ENABLE_ASSERTS
#define ENG_ASSERT(condition, message)                                                                                 \
    ((condition) ? static_cast<void>(0) : ::eng::assertFailed(#condition, message, __FILE__, __LINE__))
#else
// sizeof keeps the condition compiled (so it cannot rot) without evaluating it.
#define ENG_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#endif
