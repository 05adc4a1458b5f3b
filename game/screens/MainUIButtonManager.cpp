/*
 * Keeps the tab bar and the menu screens in step. A tap, the open event and a delayed first call
 * all end in setChoose, which switches the looks, lays out the tabs, moves the background and last
 * raises the events that open one screen and close the others. setChoose does nothing until awake
 * has set inited.
 */
#include "screens/MainUIButtonManager.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "screens/MainButton.h"

namespace cf {
namespace {

constexpr int kHeroTab = 2;
constexpr int kInertTab = 4;

struct TabEvents {
    GameEvent events[4];
};

// In the order they are raised; the chosen tab's screen opens, the others close.
constexpr TabEvents kTabEvents[] = {
    {{GameEvent::OpenBookUI, GameEvent::CloseAchievementUI, GameEvent::CloseTalentUI, GameEvent::CloseHeroUI}},
    {{GameEvent::CloseBookUI, GameEvent::CloseAchievementUI, GameEvent::OpenTalentUI, GameEvent::CloseHeroUI}},
    {{GameEvent::CloseBookUI, GameEvent::CloseAchievementUI, GameEvent::CloseTalentUI, GameEvent::OpenHeroUI}},
    {{GameEvent::CloseBookUI, GameEvent::OpenAchievementUI, GameEvent::CloseTalentUI, GameEvent::CloseHeroUI}},
};

} // namespace

void MainUIButtonManager::awake() {
    _subscriptions.add<&MainUIButtonManager::open>(GameEvent::OpenMainUIButton, this);
    _subscriptions.add<&MainUIButtonManager::close>(GameEvent::CloseMainUIButton, this);
    inited = true;
    invoke("setDefaultChoose", 0.5f, [this] { setDefaultChoose(); });
    // As the start screen: no tab bar over a run that is already on.
    if (GameManager* gm = GameManager::instance(); gm && gm->curGameContent()) gameObject().setActive(false);
}

// Each x is the running total after the tab's own step. With tab 2 of 5 chosen, the steps 62.5,
// 125, 187.5, 187.5 and 125 give -312.5, -187.5, 0, 187.5 and 312.5.
std::vector<float> MainUIButtonManager::layoutXs(int chosen, int count) {
    std::vector<float> xs;
    float x = kLayoutStartX;
    for (int i = 0; i < count; ++i) {
        float step = kNormalStep;
        if (i == chosen)
            step = i == 0 ? kChosenFirstStep : kChosenStep;
        else if (i == chosen + 1)
            step = kChosenStep;
        else if (i == 0)
            step = kFirstStep;
        x += step;
        xs.push_back(x);
    }
    return xs;
}

void MainUIButtonManager::setChoose(int index) {
    // The inert tab returns before anything changes, so the earlier choice and its open screen
    // stay.
    if (index == kInertTab || !inited) return;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // All tabs are unselected first, because unselecting shows a tab's separators and would bring
    // back the ones the chosen tab hides.
    for (const eng::Ref<MainButton>& tab : list)
        if (MainButton* t = tab.get()) t->setSelect(false);
    chooseIndex = index;
    if (MainButton* chosen = list[index].get()) chosen->setSelect(true);

    std::vector<float> xs = layoutXs(index, static_cast<int>(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        MainButton* tab = list[i].get();
        if (!tab) continue;
        eng::Vec3 p = tab->transform().localPosition();
        tab->transform().setLocalPosition({xs[i], p.y, p.z});
    }
    if (eng::GameObject* bg = moveBtnBg.get())
        if (MainButton* chosen = list[index].get())
            bg->transform().setLocalPosition(chosen->transform().localPosition());
    // This must follow the layout, since each chosen look takes its x from its tab's new world
    // position.
    for (const eng::Ref<MainButton>& tab : list)
        if (MainButton* t = tab.get()) t->updateChoosePos();

    // The table has a row for tabs 0 to 3 only; a higher index in a longer list would be laid out
    // without raising events.
    if (index < static_cast<int>(std::size(kTabEvents))) {
        EventManager& bus = EventManager::instance();
        for (GameEvent e : kTabEvents[index].events) bus.triggerEvent(e);
    }
}

void MainUIButtonManager::setDefaultChoose() { setChoose(kHeroTab); }

void MainUIButtonManager::open(const Payload&) {
    gameObject().setActive(true);
    setChoose(kHeroTab);
}

void MainUIButtonManager::close(const Payload&) { gameObject().setActive(false); }

} // namespace cf
