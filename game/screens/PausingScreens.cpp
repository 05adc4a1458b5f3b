#include "screens/PausingScreens.h"

#include "core/GameManager.h"

#include <algorithm>

namespace cf {

std::vector<const void*>& PausingScreens::holders() {
    static std::vector<const void*> list;
    return list;
}

void PausingScreens::hold(const void* screen) {
    auto& list = holders();
    if (std::find(list.begin(), list.end(), screen) == list.end()) list.push_back(screen);
    if (GameManager* gm = GameManager::Instance()) gm->setPause(true);
}

void PausingScreens::release(const void* screen) {
    auto& list = holders();
    auto it = std::find(list.begin(), list.end(), screen);
    if (it != list.end()) list.erase(it);
    if (!list.empty()) return;
    if (GameManager* gm = GameManager::Instance()) gm->setPause(false);
}

} // namespace cf
