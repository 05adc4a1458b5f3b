/*
 * Assembles one weapon table row: the level lists are moved whole into the WeaponLevelLists base,
 * while BaseWeaponInfo receives the weight plus a fixed 0 and false that callers cannot choose.
 */
#include "content/WeaponInfo.h"

#include <utility>

namespace cf {

WeaponInfo::WeaponInfo(std::string zh_name, std::string name, std::string desc, FireManagerType type,
                       WeaponLevelLists levelLists, int32_t weight, BookId bookId, WeaponItemType superWeaponItemType,
                       std::vector<std::string> levelDescList)
    : BaseWeaponInfo(weight, 0, false), WeaponLevelLists(std::move(levelLists)), zh_name(std::move(zh_name)),
      name(std::move(name)), desc(std::move(desc)), type(type), levelDescList(std::move(levelDescList)),
      superWeaponItemType(superWeaponItemType), bookId(bookId) {}

} // namespace cf
