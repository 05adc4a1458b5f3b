/*
 * Polls the profile's gold on enabling and at each update, comparing it with the last amount seen
 * before touching the label.
 */
#include "screens/MenuGoldText.h"

#include "profile/GameInfo.h"

#include <string>

namespace cf {

void MenuGoldText::onEnable() { refresh(); }

void MenuGoldText::update(float) { refresh(); }

void MenuGoldText::refresh() {
    int32_t gold = GameInfo::instance().gold();
    if (gold == _shown) return;
    _shown = gold;
    if (eng::Text* t = text.get()) t->text = std::to_string(gold);
}

} // namespace cf
