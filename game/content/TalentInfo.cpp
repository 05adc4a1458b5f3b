/*
 * Fills a talent row by moving its by-value arguments into place.
 */
#include "content/TalentInfo.h"

#include <utility>

namespace cf {

// The base lists are initialised first; the flags not named here keep their false defaults.
TalentInfo::TalentInfo(TalentId talentId, WeaponItemType weaponItemType, std::string name, int32_t maxLevel,
                       int32_t price, StatBonusLists bonusLists, std::vector<std::string> descList)
    : StatBonusLists(std::move(bonusLists)), talentId(talentId), weaponItemType(weaponItemType), name(std::move(name)),
      maxLevel(maxLevel), price(price), descList(std::move(descList)) {}

} // namespace cf
