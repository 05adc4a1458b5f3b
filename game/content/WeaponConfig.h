#pragma once

#include "content/FireManagerType.h"
#include "content/WeaponInfo.h"

#include <vector>

namespace cf {

// The weapon table: nine rows in FireManagerType order, built on first use
// and kept for the whole process. The list itself stays private; callers go
// through the lookup or the award lists.
class WeaponConfig {
public:
    WeaponConfig() = delete;

    // The row of that weapon, or nullptr for Non or an unknown value.
    static const WeaponInfo* getWeaponInfoByFireManagerType(FireManagerType type);

private:
    static const std::vector<WeaponInfo>& list();
};

} // namespace cf
