#include "profile/ProfileDump.h"

#include "profile/GameInfo.h"
#include "profile/JsonFileManager.h"
#include "profile/SaveManager.h"

namespace cf {

// Reads the profile only when it exists: a dump must not create (and load)
// it as a side effect.
nlohmann::json profileDumpJson() {
    if (!GameInfo::exists()) return nullptr;
    return nlohmann::json::parse(JsonFileManager::toJson(SaveManager::collect()).dump());
}

} // namespace cf
