/*
 * Builds one item row, moving the bonus lists into the base the getters read them from.
 */
#include "content/WeaponItemInfo.h"

#include <utility>

namespace cf {

// Unlike a weapon row, an item hands its own maxLevel to the base.
WeaponItemInfo::WeaponItemInfo(std::string zh_name, std::string name, WeaponItemType type, StatBonusLists bonusLists,
                               bool doomsday, int32_t weight, int32_t maxLevel, BookId bookId,
                               std::vector<std::string> descList)
    : BaseWeaponInfo(weight, maxLevel, true), StatBonusLists(std::move(bonusLists)), type(type), doomsday(doomsday),
      descList(std::move(descList)), zh_name(std::move(zh_name)), name(std::move(name)), bookId(bookId) {}

} // namespace cf
