#pragma once

#include "content/AchievementID.h"
#include "content/BookId.h"
#include "content/FireManagerType.h"
#include "content/HeroId.h"
#include "content/WeaponItemType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cf {

// The whole save file as one record: the fields in file order, each stored
// under its own name. Empty on creation (0, no lists).
struct GameData {
    int32_t gold = 0;
    int32_t talentCost = 0;
    std::vector<HeroId> ownHeroList;
    std::vector<AchievementID> unlockAchievementList;
    std::vector<HeroId> unlockHeroList;
    std::vector<FireManagerType> unlockWeaponList;
    std::vector<WeaponItemType> unlockWeaponItemList;
    // One JSON text of a SaveTalentInfo per bought talent, in bought order.
    std::vector<std::string> talentInfoList;
    std::vector<BookId> bookList;
    int32_t destroyCandlestickAmount = 0;
    int32_t killMonsterAmount = 0;
};

} // namespace cf
