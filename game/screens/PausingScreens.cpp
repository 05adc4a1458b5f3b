#include "screens/PausingScreens.h"

#include "core/GameManager.h"

#include <algorithm>

namespace cf {

std::vector<eng::Ref<const eng::Component>>& PausingScreens::holders() {
    static std::vector<eng::Ref<const eng::Component>> list;
    auto gone = [](const eng::Ref<const eng::Component>& r) { return !r; };
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
    return list;
}

bool PausingScreens::isHeld() { return !holders().empty(); }

void PausingScreens::hold(const eng::Component* screen) {
    auto& list = holders();
    if (std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == screen; }) == list.end())
        list.emplace_back(screen);
    if (GameManager* gm = GameManager::Instance()) gm->setPause(true);
}

void PausingScreens::release(const eng::Component* screen) {
    auto& list = holders();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == screen; }), list.end());
    if (!list.empty()) return;
    if (GameManager* gm = GameManager::Instance()) gm->setPause(false);
}

} // namespace cf
