#pragma once

#include "profile/GameData.h"

namespace cf {

// Gathers the live profile into one GameData and hands a loaded one back.
// Every change of persistent progress calls save(); load() runs once, when
// the profile is created.
class SaveManager {
public:
    SaveManager() = delete;

    // Writes the whole live profile to the save file; false when it could
    // not (JsonFileManager::unsaved() stays true until a save succeeds).
    static bool save();
    // Reads the save file, if there is a usable one, into the profile.
    static void load();
    // Merges a record into the managers' defaults: defaults stay first,
    // stored entries they lack follow. Raises the unlocks of stored
    // achievements again. Never saves.
    static void initGameInfo(const GameData& data);

    // The live profile as a record (what save() writes).
    static GameData collect();
};

} // namespace cf
