/*
 * Resolves a type to the run's own entry and lets the base cell draw it; without an initialised
 * run or a match the cell stays untouched.
 */
#include "screens/FailUIWeaponGrid.h"

#include "run/PlayerInfo.h"

namespace cf {

void FailUIWeaponGrid::initFireManager(FireManagerType type) {
    const PlayerInfo* run = PlayerInfo::current();
    if (!run || !run->isInitialised()) return;
    // The base class must be named, as this overload hides the inherited one.
    if (const FireManagerInfo* info = run->propertyManager().getFireManagerByType(type))
        PauseWeaponGrid::initFireManager(*info);
}

void FailUIWeaponGrid::initWeaponItem(WeaponItemType type) {
    const PlayerInfo* run = PlayerInfo::current();
    if (!run || !run->isInitialised()) return;
    if (const WeaponAssistItemInfo* info = run->propertyManager().getWeaponItemByType(type))
        PauseWeaponGrid::initWeaponItem(*info);
}

} // namespace cf
