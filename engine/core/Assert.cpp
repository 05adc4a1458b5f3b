/*
 * Reports a broken contract on stderr, flushing before the abort so that the message gets out.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

void assertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "contract broken: %s (%s) at %s:%d\n", message, condition, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace eng
