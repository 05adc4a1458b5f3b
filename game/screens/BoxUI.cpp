/*
 * Drives the box screen as a chain of timed steps: openNow() starts the drop, a delayed call makes
 * the button available, click() draws the awards and starts the opening, and reveal() lays out the
 * cells five seconds later. _status decides what a tap does, and _opening lets the drop, reveal
 * and fade steps of an earlier box be told from the current one's. The awards in _list and the
 * amount in _gold are fixed at the first tap but handed out only in getAward(), after close().
 * Sparks move between two static lists, one in flight and one waiting for reuse.
 */
#include "screens/BoxUI.h"

#include "content/BookId.h"
#include "content/WeaponInfo.h"
#include "content/WeaponItemInfo.h"
#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/RunKeeper.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "run/PlayerInfo.h"
#include "screens/BoxUIEffect.h"
#include "screens/BoxUIGrid.h"
#include "screens/PausingScreens.h"
#include "screens/ScreenParts.h"
#include "screens/SpriteManager.h"
#include "sound/SoundCues.h"

#include <algorithm>
#include <cmath>

namespace cf {
namespace {

// Drops references whose effect has been destroyed. The lists are static and can outlast a scene's
// objects, so both accessors run this first and callers never take a dead entry from them.
void prune(std::vector<eng::Ref<BoxUIEffect>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
}

} // namespace

std::vector<eng::Ref<BoxUIEffect>>& BoxUI::effectList() {
    static std::vector<eng::Ref<BoxUIEffect>> list;
    prune(list);
    return list;
}

std::vector<eng::Ref<BoxUIEffect>>& BoxUI::effectWaitUseList() {
    static std::vector<eng::Ref<BoxUIEffect>> list;
    prune(list);
    return list;
}

// With no awards the box still shows one cell, the purse, so it plays the one-award animations: a
// count of 0 gives "show1", a count of 5 gives "show5".
std::string BoxUI::animName(const char* stem, size_t awardCount) {
    return std::string(stem) + std::to_string(awardCount == 0 ? 1 : awardCount);
}

void BoxUI::awake() {
    _instance = this;
    _subscriptions.add<&BoxUI::open>(GameEvent::OpenBoxUI, this);
    _subscriptions.add<&BoxUI::close>(GameEvent::CloseBoxUI, this);
}

void BoxUI::start() {
    resetBg();
    // awake() has subscribed by now, so a box may already be open; hiding the object then would
    // take that box off the screen.
    if (!_open) gameObject().setActive(false);
}

void BoxUI::onDestroy() {
    // Clears only its own registration: if another BoxUI's awake() has since taken over _instance,
    // that one stays.
    if (_instance.get() == this) _instance = nullptr;
}

void BoxUI::open(const Payload&) {
    // A second box picked up while this one is on screen waits its turn
    // instead of dropping this one's awards.
    if (_open) {
        eng::logWarning("BoxUI: a box is already open; the second is opened after it");
        ++_pending;
        return;
    }
    // Over a level-up (both in one frame) the box waits for the choice.
    PausingScreens::whenFree(this, [self = eng::Ref<BoxUI>(this)] {
        if (BoxUI* box = self.get()) box->openNow();
    });
}

void BoxUI::openNow() {
    // open() tested _open when the request came in, but whenFree() can run this later. If two
    // requests waited together, the first opens and the second is counted here for close() to
    // bring up.
    if (_open) {
        ++_pending;
        return;
    }
    // Has to change before dropBox() captures it, so that the delayed steps of this box carry the
    // new number and those of the last one no longer match.
    ++_opening;
    _open = true;
    setFace(0);
    PausingScreens::hold(this);
    for (const auto& a : {anim, goldAnim, goldBlinkAnim}) {
        if (eng::SkeletonAnimation* s = a.get()) {
            s->setToSetupPose();
            s->clearTracks();
        }
    }
    _canCreateEffect = false;
    // The button waits out of sight until the box has landed.
    if (eng::Button* b = btn.get()) {
        // The opening tap shrinks the button to zero and fades its face out. Scale and colour are
        // restored here, after ending any scale tween that would go on changing them.
        eng::tween::killTweensOf(b->transform(), true);
        b->transform().setLocalScale({1, 1, 1});
        if (eng::Image* face = b->gameObject().getComponent<eng::Image>()) face->color = eng::Color::white();
        b->gameObject().setActive(false);
    }
    setStatus(BoxUIStatus::BoxDrop);
    gameObject().setActive(true);
    clearEffect();
    dropBox();
    // Has to follow setStatus(BoxDrop), which hides the title. It then stays up until the opening
    // tap sets BoxOpen.
    showTitle(true);
    _canShowGoldAnim = false;
    showGold(false);
    screenParts::setActive(goldAnim, false);
    screenParts::setActive(goldBlinkAnim, false);
}

void BoxUI::dropBox() {
    SoundCues::boxDropped();
    if (eng::SkeletonAnimation* a = anim.get()) a->setAnimation(0, "drop", false);
    const uint32_t opening = _opening;
    eng::Ref<BoxUI> self = this;
    DelayToInvoke::instance().delay(
        [self, opening] {
            if (BoxUI* box = self.get(); box && box->_opening == opening && box->_status == BoxUIStatus::BoxDrop)
                box->setStatus(BoxUIStatus::BoxDropEnd);
        },
        kDropSeconds);
}

void BoxUI::setStatus(BoxUIStatus v) {
    _status = v;
    switch (v) {
    case BoxUIStatus::BoxDropEnd:
        setFace(0);
        screenParts::setActive(btn, true);
        if (eng::Button* b = btn.get()) b->setInteractable(true);
        break;
    case BoxUIStatus::BoxOpenEnd:
        // The close button may appear only when the awards are shown and the gold has stopped
        // counting, in whichever order these finish. If the count is still running here,
        // checkGold() schedules showOpenAnim() at its end; if it is done, it is scheduled now. The
        // flag and the status together make it happen once per box.
        if (!_canShowGoldAnim) invoke("showOpenAnim", 1.0f, [this] { showOpenAnim(); });
        break;
    case BoxUIStatus::BoxDrop:
    case BoxUIStatus::BoxOpen:
        showTitle(false);
        break;
    }
}

void BoxUI::click() {
    if (!_open) return;
    if (_status == BoxUIStatus::BoxOpenEnd) {
        // Only once the close face is up and the button live again.
        if (eng::Button* b = btn.get(); b && !b->interactable()) return;
        // close() leaves _list and _gold alone, so getAward() can still read them afterwards. The
        // pause is released before anything is handed out.
        close({});
        setStatus(BoxUIStatus::BoxDrop);
        getAward();
        // Asked for after getAward(), so that the awards already belong to the run when it is
        // kept.
        RunKeeper::requestKeep();
        return;
    }
    if (_status != BoxUIStatus::BoxDropEnd) return;
    // Drawn before openBox(), which picks its animations by the number of awards. Without an
    // initialised run the list is empty, which the later steps treat as the purse.
    if (PlayerInfo* run = PlayerInfo::current(); run && run->isInitialised())
        _list = run->propertyManager().getBoxAwards();
    else
        _list.clear();
    openBox();
    SoundCues::boxOpened();
    setStatus(BoxUIStatus::BoxOpen);
    showBgFadeInAnim();
    _gold = eng::Random::range(150, 350);
    if (eng::Button* b = btn.get()) {
        b->setInteractable(false);
        eng::Ref<BoxUI> self = this;
        const uint32_t opening = _opening;
        // The count starts once the button has shrunk away. _tmpGold goes back to 0 because the
        // previous box left it at its full amount, and _canShowGoldAnim then lets update() call
        // checkGold() each frame.
        eng::tween::scale(b->transform(), {0, 0, 0}, 0.3f).onComplete([self, opening] {
            BoxUI* box = self.get();
            if (!box || box->_opening != opening) return;
            box->showGold(true);
            screenParts::setText(box->goldText, "0");
            box->_tmpGold = 0.0f;
            box->_canShowGoldAnim = true;
        });
        if (eng::Image* face = b->gameObject().getComponent<eng::Image>())
            eng::tween::color(eng::TintTarget(*face), eng::Color::white().withAlpha(0.0f), 0.3f);
    }
}

void BoxUI::openBox() {
    const size_t n = _list.size();
    if (eng::SkeletonAnimation* a = anim.get()) {
        a->setAnimation(0, "open", false);
        a->addAnimation(0, animName("show", n), false);
        a->addAnimation(0, animName("loop", n), true);
    }
    const uint32_t opening = _opening;
    eng::Ref<BoxUI> self = this;
    DelayToInvoke::instance().delay(
        [self, opening] {
            if (BoxUI* box = self.get(); box && box->_opening == opening && box->_status == BoxUIStatus::BoxOpen)
                box->reveal();
        },
        kOpenSeconds);
    screenParts::setActive(goldAnim, true);
    if (eng::SkeletonAnimation* g = goldAnim.get()) g->setAnimation(0, "jump", false);
}

void BoxUI::reveal() {
    showGrid();
    setStatus(BoxUIStatus::BoxOpenEnd);
    if (eng::SkeletonAnimation* a = anim.get()) a->addAnimation(0, animName("idle", _list.size()), false);
}

// Cells appear from the outside in. With five awards, 0 and 4 come at once, 1 and 3 after half a
// second and 2 after a full second; with three, the middle one comes last. A size other than 0, 3
// or 5 shows the first award alone. The delayed steps hold a bare this and index into _list, so
// they rely on close() cancelling them before the list is cleared.
void BoxUI::showGrid() {
    const size_t n = _list.size();
    if (n == 0) {
        createGG(nullptr, 1, 0);
        return;
    }
    if (n == 5) {
        createGG(_list[0], 5, 0);
        createGG(_list[4], 5, 4);
        invoke("createGrid", 0.5f, [this] {
            createGG(_list[1], 5, 1);
            createGG(_list[3], 5, 3);
        });
        invoke("createGrid", 1.0f, [this] { createGG(_list[2], 5, 2); });
        return;
    }
    if (n == 3) {
        createGG(_list[0], 3, 0);
        createGG(_list[2], 3, 2);
        invoke("createGrid", 0.5f, [this] { createGG(_list[1], 3, 1); });
        return;
    }
    createGG(_list[0], 1, 0);
}

// A null info stands for the purse. Otherwise isItem selects the static_cast, so it must agree
// with the object's real type. Nothing has been granted yet, so the caption adds one to the level
// held: a weapon at level 2 reads "Lv.3", one not held reads "Lv.1", and one at its maximum reads
// "Evolved" with the super weapon's picture.
void BoxUI::createGG(const BaseWeaponInfo* info, size_t total, size_t index) {
    if (!gridTemplate) return;
    eng::GameObject* object = scene().instantiate(gridTemplate, gridContent ? &gridContent->transform() : &transform());
    if (!object) return;
    auto* cell = object->getComponent<BoxUIGrid>();
    if (!cell) return;
    _gridList.emplace_back(cell);
    eng::Vec3 boxAt = anim ? anim->transform().localPosition() : eng::Vec3{};
    object->transform().setLocalPosition({boxAt.x, boxAt.y + 100, 0});
    object->transform().setLocalScale({1, 1, 1});
    const SpriteManager* sprites = SpriteManager::instance();
    const eng::Sprite* sprite = nullptr;
    const PlayerInfo* run = PlayerInfo::current();
    const PropertyManager* build = run && run->isInitialised() ? &run->propertyManager() : nullptr;
    // Each award by name with the level it brings.
    std::string caption = "Gold";
    if (!info) {
        if (sprites) sprite = sprites->getBookUISprite(BookId::BigPurse);
    } else if (info->isItem) {
        const auto* item = static_cast<const WeaponItemInfo*>(info);
        if (sprites) sprite = sprites->getWeaponItemIconSprite(item->type);
        caption = item->name + "\nLv." + std::to_string((build ? build->getWeaponItemLevelByType(item->type) : 0) + 1);
    } else {
        const auto* weapon = static_cast<const WeaponInfo*>(info);
        const FireManagerInfo* held = build ? build->getFireManagerByType(weapon->type) : nullptr;
        const bool evolves = held && held->isMaxLevel();
        if (sprites)
            sprite = evolves ? sprites->getSuperWeaponUnlockSprite(weapon->type)
                             : sprites->getHeroUIWeaponUnlockSprite(weapon->type);
        caption = weapon->name +
                  (evolves ? std::string("\nEvolved") : "\nLv." + std::to_string((held ? held->level() : 0) + 1));
    }
    screenParts::setText(cell->nameText, caption);
    cell->init(getGridTargetPos(total, index), sprite);
}

// posTranList is laid out for five cells with slot 2 in the middle. Five awards use slots 0 to 4,
// three use 1 to 3 (index 0 goes to slot 1), and a single one uses slot 2. A missing slot falls
// back to the screen's own position.
eng::Vec3 BoxUI::getGridTargetPos(size_t total, size_t index) const {
    size_t slot = 2;
    if (total == 5) slot = index;
    if (total == 3) slot = index + 1;
    if (slot >= posTranList.size() || !posTranList[slot]) return transform().position();
    eng::Vec3 p = posTranList[slot]->transform().position();
    return {p.x, p.y, 0};
}

// Takes the screen down without granting anything; click() does that after this returns. Invokes
// are cancelled before the cells are destroyed, so a delayed createGG() cannot add a cell to a
// closed screen.
void BoxUI::close(const Payload&) {
    if (!_open) return;
    _open = false;
    gameObject().setActive(false);
    cancelAllInvokes();
    clearEffect();
    for (const auto& cell : _gridList)
        if (BoxUIGrid* c = cell.get()) scene().destroy(&c->gameObject());
    _gridList.clear();
    resetBg();
    setFace(0);
    PausingScreens::release(this);
    if (_pending > 0) {
        // The next box waiting: it opens after this one's awards are granted.
        --_pending;
        eng::Ref<BoxUI> self = this;
        DelayToInvoke::instance().delay(
            [self] {
                if (BoxUI* box = self.get()) box->open({});
            },
            0.0f);
    }
}

void BoxUI::getAward() {
    PlayerInfo* run = PlayerInfo::current();
    if (!run || !run->isInitialised()) return;
    PropertyManager& pm = run->propertyManager();
    // The purse's gold grows with the run's bonus and loses its fraction: a goldPercentIncrease()
    // of 0.5 gives 1.5 * 100 = 150. It is raised apart from _gold, so the amount counted up on
    // screen does not include it.
    if (_list.empty()) {
        const int32_t bagGold = static_cast<int32_t>((1.0f + pm.goldPercentIncrease()) * kBigPurseGold);
        screenParts::raise(GameEvent::GetGold, bagGold);
        screenParts::raise(GameEvent::AddBook, BookId::BigPurse);
    } else {
        for (const BaseWeaponInfo* info : _list) {
            if (info->isItem)
                pm.addWeaponItemByType(static_cast<const WeaponItemInfo*>(info)->type);
            else
                pm.addFireManagerByType(static_cast<const WeaponInfo*>(info)->type);
        }
    }
    screenParts::raise(GameEvent::GetGold, _gold);
    _list.clear();
}

void BoxUI::update(float dt) {
    if (_canCreateEffect) {
        _time += dt;
        if (_time >= kEffectInterval) {
            // Restarts from zero instead of carrying the remainder over, so a long frame yields
            // one spark and not a burst.
            _time = 0.0f;
            createEffect();
        }
    }
    if (_canShowGoldAnim) checkGold();
}

// Advances by a fixed step per call, not by time, so a _gold of 150 takes about 375 frames at any
// frame rate. After three calls _tmpGold is about 1.2 and the text reads "1". The last call sets
// the exact amount, as the steps need not land on it.
void BoxUI::checkGold() {
    _tmpGold += kGoldStep;
    const bool counting = _tmpGold < static_cast<float>(_gold);
    SoundCues::goldCounted(_tmpGold, !counting);
    if (counting) {
        // Counted in whole coins.
        screenParts::setText(goldText, std::to_string(static_cast<int32_t>(_tmpGold)));
        return;
    }
    _tmpGold = static_cast<float>(_gold);
    screenParts::setText(goldText, std::to_string(_gold));
    _canShowGoldAnim = false;
    screenParts::setActive(goldBlinkAnim, true);
    if (eng::SkeletonAnimation* blink = goldBlinkAnim.get()) blink->setAnimation(0, "coineffect", false);
    if (_status == BoxUIStatus::BoxOpenEnd) invoke("showOpenAnim", 1.0f, [this] { showOpenAnim(); });
}

// The face is swapped while the button is still shrunk to nothing, so the change is not seen. The
// button accepts taps only once it has grown back, which is what click() checks before closing.
void BoxUI::showOpenAnim() {
    setFace(1);
    screenParts::setActive(goldAnim, false);
    showGold(false);
    if (eng::Button* b = btn.get()) {
        eng::Ref<eng::Button> button = b;
        eng::tween::scale(b->transform(), {1, 1, 0}, 0.3f).onComplete([button] {
            if (eng::Button* live = button.get()) live->setInteractable(true);
        });
        if (eng::Image* face = b->gameObject().getComponent<eng::Image>())
            eng::tween::color(eng::TintTarget(*face), eng::Color::white(), 0.3f);
    }
}

// Sparks start at a random x along the bottom edge. For a 750 by 1624 area, x lies between -375
// and 375, y is -812 and the rise is 1824, which carries the spark 200 units past the top.
void BoxUI::createEffect() {
    eng::Vec2 size{750, 1624};
    if (effectContent)
        if (const auto* rt = effectContent->getComponent<eng::RectTransform>()) size = rt->size();
    const int halfW = static_cast<int>(size.x) / 2, halfH = static_cast<int>(size.y) / 2;
    const float x = static_cast<float>(eng::Random::range(-halfW, halfW));
    const float y = static_cast<float>(-halfH);
    BoxUIEffect* effect = createEffectPop();
    if (!effect) return;
    // The pool is static, so a reused spark may still hang under another parent. This comes before
    // init(), whose position is local to the parent.
    if (effectContent) effect->transform().setParent(&effectContent->transform(), false);
    effect->riseHeight = size.y + 200.0f;
    effect->init({x, y, 0});
    effectList().emplace_back(effect);
}

BoxUIEffect* BoxUI::createEffectPop() {
    auto& pool = effectWaitUseList();
    if (!pool.empty()) {
        BoxUIEffect* e = pool.front().get();
        pool.erase(pool.begin());
        e->gameObject().setActive(true);
        return e;
    }
    if (!effectTemplate || !effectContent) return nullptr;
    eng::GameObject* object = scene().instantiate(effectTemplate, &effectContent->transform());
    return object ? object->getComponent<BoxUIEffect>() : nullptr;
}

// Returns a spark to the pool. The check for an existing entry matters because a spark listed
// twice would be handed out again while still in flight.
void BoxUI::removeEffect(BoxUIEffect* effect) {
    if (!effect) return;
    effect->gameObject().setActive(false);
    auto& flying = effectList();
    flying.erase(std::remove_if(flying.begin(), flying.end(), [&](const auto& r) { return r.get() == effect; }),
                 flying.end());
    auto& pool = effectWaitUseList();
    if (std::none_of(pool.begin(), pool.end(), [&](const auto& r) { return r.get() == effect; }))
        pool.emplace_back(effect);
}

void BoxUI::clearEffect() {
    // Works on a copy, since removeEffect() erases from the list itself and would invalidate the
    // loop's iterators.
    std::vector<eng::Ref<BoxUIEffect>> flying = effectList();
    for (const auto& e : flying)
        if (BoxUIEffect* effect = e.get()) {
            // The rise has to end before the spark is pooled, or the old tween would keep moving
            // it after it is reused.
            eng::tween::killTweensOf(effect->transform());
            removeEffect(effect);
        }
}

// Sparks start with the fade-in and last as long as it does. The background takes six seconds to
// reach full strength, slow at first because of InCubic; then it fades out over one second and no
// new sparks are made. Without a bgImg they continue until resetBg().
void BoxUI::showBgFadeInAnim() {
    _canCreateEffect = true;
    eng::Image* bg = bgImg.get();
    if (!bg) return;
    eng::Ref<BoxUI> self = this;
    const uint32_t opening = _opening;
    eng::tween::color(eng::TintTarget(*bg), eng::Color::white(), 6.0f)
        .ease(eng::Ease::InCubic)
        .onComplete([self, opening] {
            BoxUI* box = self.get();
            if (!box || box->_opening != opening || !box->bgImg) return;
            eng::tween::color(eng::TintTarget(*box->bgImg), eng::Color::white().withAlpha(0.0f), 1.0f);
            box->_canCreateEffect = false;
        });
}

void BoxUI::resetBg() {
    if (eng::Image* bg = bgImg.get()) {
        // The fade lasts longer than the opening, so it can still be running at close; unless
        // killed first, it would overwrite the colour set below.
        eng::tween::killTweensOf(eng::TintTarget(*bg), true);
        bg->color = eng::Color::white().withAlpha(0.0f);
    }
    _canCreateEffect = false;
}

void BoxUI::showTitle(bool shown) { screenParts::setActive(titleImg, shown); }

void BoxUI::showGold(bool shown) {
    screenParts::setActive(goldIcon, shown);
    screenParts::setActive(goldText, shown);
}

// Face 0 is the opening button and face 1 the closing one. Picture and caption come from separate
// lists, and a missing entry in either leaves what was shown before.
void BoxUI::setFace(size_t index) {
    if (eng::Button* b = btn.get()) {
        if (index < btnSpriteList.size() && btnSpriteList[index])
            if (eng::Image* face = b->gameObject().getComponent<eng::Image>()) face->sprite = btnSpriteList[index];
    }
    if (index < btnCaptionList.size()) screenParts::setText(btnText, btnCaptionList[index]);
}

} // namespace cf
