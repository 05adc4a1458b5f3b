#include "run/RunDump.h"

namespace cf {

nlohmann::json runDumpJson() { return nullptr; }

} // namespace cf
