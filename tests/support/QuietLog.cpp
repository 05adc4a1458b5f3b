// Keeps test output readable: the engine log is not echoed to stderr while
// tests run (LogCapture still records every line).
#include "engine/core/Log.h"

namespace {
struct QuietLog {
    QuietLog() { eng::setLogEcho(false); }
} g_quietLog;
} // namespace
