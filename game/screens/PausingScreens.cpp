/*
 * Keeps the run paused while at least one recorded screen holds it, and queues screens that want
 * to open meanwhile. hold() records a screen and pauses; release() drops it, then hands the pause
 * to the next queued screen or resumes the run. Both lists are static and shared by all callers.
 */
#include "screens/PausingScreens.h"

#include "core/GameManager.h"

#include <algorithm>

namespace cf {

std::vector<eng::Ref<const eng::Component>>& PausingScreens::holders() {
    static std::vector<eng::Ref<const eng::Component>> list;
    auto gone = [](const eng::Ref<const eng::Component>& r) { return !r; };
    // Dead references are dropped on each access, so a destroyed screen stops counting without
    // calling release().
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
    return list;
}

std::vector<PausingScreens::Waiting>& PausingScreens::waiting() {
    static std::vector<Waiting> list;
    return list;
}

bool PausingScreens::isHeld() { return !holders().empty(); }

bool PausingScreens::heldByOther(const eng::Component* screen) {
    const auto& list = holders();
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() != screen; });
}

void PausingScreens::whenFree(const eng::Component* screen, std::function<void()> show) {
    if (!heldByOther(screen)) {
        show();
        return;
    }
    waiting().push_back({screen, std::move(show)});
}

void PausingScreens::clear() {
    holders().clear();
    waiting().clear();
}

void PausingScreens::hold(const eng::Component* screen) {
    auto& list = holders();
    // A screen is recorded once however often it calls hold(), so one release() is enough.
    if (std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == screen; }) == list.end())
        list.emplace_back(screen);
    if (GameManager* gm = GameManager::instance()) gm->setPause(true);
}

void PausingScreens::release(const eng::Component* screen) {
    auto& list = holders();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == screen; }), list.end());
    if (!list.empty()) return;
    // The next screen waiting takes the pause over (a gone one is skipped).
    while (!waiting().empty()) {
        // Taken out of the queue before it runs, because show() may itself call whenFree() or
        // release() and change the list.
        Waiting next = std::move(waiting().front());
        waiting().erase(waiting().begin());
        if (!next.screen) continue;
        next.show();
        // A callback that took no hold lets the loop go on to the next one.
        if (!holders().empty()) return;
    }
    if (GameManager* gm = GameManager::instance()) gm->setPause(false);
}

} // namespace cf
