#include "profile/ProfileDump.h"

namespace cf {

nlohmann::json profileDumpJson() { return nullptr; }

} // namespace cf
