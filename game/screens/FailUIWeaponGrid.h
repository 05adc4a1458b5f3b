#pragma once
#include "content/FireManagerType.h"
#include "content/WeaponItemType.h"
#include "screens/PauseWeaponGrid.h"

namespace cf {

// One weapon or item on the results screen, looked up in the run by type
// (a weapon behaviour or item the run no longer holds shows nothing).
class FailUIWeaponGrid : public PauseWeaponGrid {
public:
    void initFireManager(FireManagerType type);
    void initWeaponItem(WeaponItemType type);
};

} // namespace cf
