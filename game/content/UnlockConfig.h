#pragma once

#include "content/UnlockInfo.h"

#include <vector>

namespace cf {

// What a new profile starts with. Built on first use and kept for the whole
// process.
class UnlockConfig {
public:
    UnlockConfig() = delete;

    // The content a new profile has unlocked, in the order the unlock and
    // hero managers take it up: Hero1; the weapons DamascusKnife, M1911,
    // MagneticFieldGenerator, Intercoms, AK47, TeslaCoil; the item DanYaoBao;
    // the map Grassland.
    static const std::vector<UnlockInfo>& unlockInfoDefaultList();

private:
    // Catalogue of the content that starts locked. Nothing reads it; the
    // achievements decide what unlocks. FangDanYi is in neither list.
    static const std::vector<UnlockInfo>& lockInfoDefaultList();
};

} // namespace cf
