/*
 * Turns a live run into a JSON record and rebuilds a run from one. A record read at start-up waits
 * in _kept; continueKept moves it to _restoring and creates the game, and lateUpdate hands it to
 * restore once the hero's PlayerInfo is initialised. While _restoring is set, runIsLive is false,
 * so the hero's set-up is not written as a snapshot. Otherwise lateUpdate calls keepNow on a new
 * minute, a request or lost focus. declineKept is the other way out of _kept: it puts the
 * statistics back and banks the gold.
 */
#include "core/RunKeeper.h"

#include "actors/Player.h"
#include "content/EnumNames.h"
#include "content/MinuteGenMonsterInfo.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LevelTimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "profile/RunFile.h"
#include "run/PlayerInfo.h"
#include "run/RunDump.h"
#include "screens/BoxUI.h"
#include "screens/FirstChooseUI.h"
#include "screens/UpgradeUI.h"
#include "world/ExpEntity.h"
#include "world/ExpManager.h"
#include "world/MapItemManager.h"
#include "world/MapPickItem.h"
#include "world/MonsterWaveManager.h"

#include <cmath>

namespace cf {
namespace {

using json = nlohmann::json;

constexpr const char* kLogPrefix = "RunKeeper: ";

// Treasure boxes not yet opened: those lying on the field and one on the
// box screen whose awards are not granted yet.
int32_t unopenedBoxes() {
    int32_t boxes = 0;
    if (const MapItemManager* items = MapItemManager::instance(); items && items->pickItemContent) {
        for (const eng::Transform* child : items->pickItemContent->transform().children()) {
            const MapPickItem* pick = child->gameObject().getComponent<MapPickItem>();
            if (pick && pick->id == MapPickItemID::Box && child->gameObject().activeInHierarchy() && !pick->used())
                ++boxes;
        }
    }
    // Two unused boxes on the field and an open box screen give 3.
    if (const BoxUI* box = BoxUI::instance(); box && box->isOpen()) ++boxes;
    return boxes;
}

// The experience not yet in the hero: pending, and in the gems on the field
// (the field is not kept; its gems come back as pending experience).
int32_t pendingExperience() {
    // Summed in 64 bits so that many gems cannot overflow, then capped at INT32_MAX because
    // restore reads the value back as an int32_t. With 5 waiting and gems of 10 and 20 on the
    // field the result is 35.
    int64_t pending = ExpEntity::waitProduceExpAmount();
    for (const ExpEntity* gem : ExpEntity::list()) pending += gem->amount();
    return static_cast<int32_t>(std::min<int64_t>(pending, INT32_MAX));
}

// Each entry is a positional triple of time, createdBoss and waitCreate, which restoreSchedule
// reads back by index, so the order must change in both places together. Without a wave manager
// the record holds minute 0 and no entries.
json scheduleJson() {
    const MonsterWaveManager* waves = MonsterWaveManager::instance();
    json entries = json::array();
    if (waves && waves->minuteGenMonsterInfo)
        for (const GenMonsterInfo& e : waves->minuteGenMonsterInfo->list)
            entries.push_back({e.time, e.createdBoss, e.waitCreate});
    return {{"minute", waves ? waves->minute : 0}, {"entries", entries}};
}

// The counters of the minute in force as they were, so that a boss or a
// ring already met is not met again and the regular entries keep their pace.
void restoreSchedule(const json& schedule) {
    MonsterWaveManager* waves = MonsterWaveManager::instance();
    if (!waves) return;
    // The minute goes first, as the counters below are written into the table the manager holds
    // after this call.
    waves->setMinute(schedule.at("minute").get<int32_t>());
    if (!waves->minuteGenMonsterInfo) return;
    const json& entries = schedule.at("entries");
    const auto& list = waves->minuteGenMonsterInfo->list;
    if (entries.size() != list.size()) return; // another table: the minute starts afresh
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].time = entries[i].at(0).get<float>();
        list[i].createdBoss = entries[i].at(1).get<bool>();
        list[i].waitCreate = entries[i].at(2).get<int32_t>();
    }
}

} // namespace

void RunKeeper::awake() { _instance = this; }

void RunKeeper::start() { loadKept(); }

void RunKeeper::onDestroy() {
    // Cleared only while it still points here, so another keeper that has since registered itself
    // stays in place.
    if (_instance.get() == this) _instance = nullptr;
}

void RunKeeper::loadKept() {
    if (_loaded) return;
    // Set before the file is read, so each keeper loads at most once whatever the outcome.
    _loaded = true;
    std::optional<json> record = RunFile::load();
    if (!record || RunFile::settleEnding(*record)) return;
    // Reads the five fields that offer() needs and discards the values. A missing field or an
    // unfit type throws here, and the record is set aside instead of failing later on the start
    // screen. The remaining fields are not checked until they are used.
    try {
        RunFile::idOf<HeroId>(record->at("hero"));
        RunFile::idOf<MapId>(record->at("map"));
        (void)record->at("clock").get<float>();
        (void)record->at("gold").get<int32_t>();
        (void)record->at("level").get<int32_t>();
    } catch (const std::exception& e) {
        RunFile::setAside(e.what());
        return;
    }
    _kept = std::move(record);
    eng::log(kLogPrefix + std::string("a run is kept: ") + enumToString(RunFile::idOf<HeroId>(_kept->at("hero"))) +
             " on " + enumToString(RunFile::idOf<MapId>(_kept->at("map"))) + " at " +
             LevelTimeManager::formatTime(_kept->at("clock").get<float>()));
}

std::optional<RunKeeper::Offer> RunKeeper::offer() const {
    if (!_kept) return std::nullopt;
    Offer o;
    // Both ids already went through RunFile::idOf in loadKept before _kept was set.
    o.hero = static_cast<HeroId>(_kept->at("hero").get<int32_t>());
    o.map = static_cast<MapId>(_kept->at("map").get<int32_t>());
    o.clock = _kept->at("clock").get<float>();
    o.level = _kept->at("level").get<int32_t>();
    o.gold = _kept->at("gold").get<int32_t>();
    return o;
}

bool RunKeeper::continueKept() {
    GameManager* gm = GameManager::instance();
    if (!_kept || !gm) return false;
    json kept = std::move(*_kept);
    _kept.reset();
    gm->heroId = static_cast<HeroId>(kept.at("hero").get<int32_t>());
    gm->mapId = static_cast<MapId>(kept.at("map").get<int32_t>());
    // Set before createGame, so a keepNow during creation does nothing and cannot replace the kept
    // snapshot with a run that has barely begun.
    _restoring = std::move(kept);
    gm->createGame();
    if (!gm->curGameContent()) {
        // Without content there is no run to fill; dropping the record stops lateUpdate from
        // waiting for a hero.
        _restoring.reset();
        return false;
    }
    return true;
}

void RunKeeper::declineKept() {
    if (!_kept) return;
    json kept = std::move(*_kept);
    // Emptied before anything is banked, so a second call finds nothing and cannot bank the same
    // gold twice.
    _kept.reset();
    const auto stats = kept.find("statistics");
    // The statistics must be back before the gold is banked. A record without readable ones is set
    // aside and its gold is not banked.
    if (stats == kept.end() || !RunFile::restoreStatistics(*stats)) {
        RunFile::setAside("its statistics cannot be read");
        return;
    }
    const int32_t gold = kept.at("gold").get<int32_t>();
    eng::log(kLogPrefix + std::string("the kept run ends: ") + std::to_string(gold) + " gold banked");
    RunFile::bank(gold);
}

void RunKeeper::forgetKept() {
    _kept.reset();
    RunFile::remove();
}

void RunKeeper::beforeNewRun() {
    if (_restoring) return; // the new run is the kept one, coming back
    declineKept();
}

void RunKeeper::requestKeep() {
    // Several requests in one frame cost one write, since the flag is only acted on in lateUpdate.
    if (RunKeeper* keeper = instance()) keeper->_keepRequested = true;
}

// The gate for both keepNow and lateUpdate. It refuses while a kept run is still coming back,
// before PlayerInfo is initialised, and once the run has ended or the hero is dead.
bool RunKeeper::runIsLive() const {
    const PlayerInfo* run = PlayerInfo::current();
    return !_restoring && run && run->isInitialised() && !run->runEnded() && !run->isDead();
}

void RunKeeper::keepNow() {
    RunKeeper* keeper = instance();
    if (!keeper || !keeper->runIsLive()) return;
    json snapshot = capture();
    // A null capture writes nothing, which leaves the file as it was. The minute and the request
    // below are settled all the same, so the attempt is not repeated every frame.
    if (!snapshot.is_null()) RunFile::write(std::move(snapshot));
    if (const LevelTimeManager* clock = LevelTimeManager::instance()) keeper->_keptMinute = clock->m;
    keeper->_keepRequested = false;
}

void RunKeeper::lateUpdate(float) {
    if (_restoring) {
        const Player* hero = Player::instance();
        if (hero && hero->playerInfo().isInitialised()) {
            json kept = std::move(*_restoring);
            // Cleared before restore runs, because restore ends with keepNow, which does nothing
            // while _restoring is set.
            _restoring.reset();
            restore(kept);
        }
        return;
    }
    if (!runIsLive()) {
        // No minute equals -1, so the first live frame of the next run writes a snapshot at once,
        // even at minute 0. A request still open is dropped with the run it was made for.
        _keptMinute = -1;
        _keepRequested = false;
        return;
    }
    const LevelTimeManager* clock = LevelTimeManager::instance();
    const bool newMinute = clock && clock->m != _keptMinute;
    if (newMinute || _keepRequested || eng::Input::focusLost()) keepNow();
}

json RunKeeper::capture() {
    const PlayerInfo* run = PlayerInfo::current();
    // The ids of the hero and the map are read through these pointers below, so a run lacking one
    // of them gives null.
    if (!run || !run->isInitialised() || !run->heroInfo() || !run->levelInfo() || !run->levelInfo()->mapInfo)
        return nullptr;
    const PropertyManager& build = run->propertyManager();
    // Weapons are stored as type, level and evolved flag, items as type and level. restore reads
    // them by index and gains them in this order.
    json weapons = json::array(), items = json::array();
    for (const FireManagerInfo& w : build.getFireManagerInfos())
        weapons.push_back({RunFile::numberOf(w.type()), w.level(), w.superWeapon()});
    for (const WeaponAssistItemInfo& i : build.getWeaponAssistItemInfos())
        items.push_back({RunFile::numberOf(i.type()), i.level()});
    const UpgradeUI* levelUp = UpgradeUI::instance();
    const FirstChooseUI* firstPick = FirstChooseUI::instance();
    const LevelTimeManager* clock = LevelTimeManager::instance();
    // restore reads its fields with at(), which throws when a key is absent, so a key renamed here
    // must be renamed there too. Inside its try block only rerollUsed has a default.
    return {
        {"phase", "running"},
        {"hero", RunFile::numberOf(run->heroInfo()->id)},
        {"map", RunFile::numberOf(run->levelInfo()->mapInfo->id())},
        {"clock", clock ? clock->time : 0.0f},
        {"level", run->level()},
        {"exp", run->exp()},
        {"pendingExp", pendingExperience()},
        {"hp", run->hp()},
        {"baseMaxHp", run->baseMaxHp()},
        {"gold", run->gold()},
        {"kills", run->killMonsterAmount()},
        {"weapons", weapons},
        {"items", items},
        {"levelUp", levelUp && levelUp->isShowing()},
        {"rerollUsed", levelUp && levelUp->rerollUsed()},
        {"firstPick", firstPick && firstPick->isShown()},
        {"boxes", unopenedBoxes()},
        {"schedule", scheduleJson()},
        {"statistics", RunFile::statistics()},
        // The run as the state dump shows it, for a look at a kept file.
        {"run", runDumpJson()},
    };
}

// Called from lateUpdate once the hero exists and is initialised, so hero is not tested here. The
// build comes first, then the numbers and statistics, then the clock and schedule, and last the
// boxes and screens. A throw keeps what is already in place and skips the rest, while the pause
// and the final snapshot follow either way.
void RunKeeper::restore(const json& kept) {
    Player* hero = Player::instance();
    PlayerInfo& run = hero->playerInfo();
    GameManager* gm = GameManager::instance();
    try {
        PropertyManager& build = run.propertyManager();
        // Gained again in their order, each to its level (a weapon gained
        // once more at level 8 evolves): the weapon behaviours come with them.
        for (const json& w : kept.at("weapons")) {
            const FireManagerType type = RunFile::idOf<FireManagerType>(w.at(0));
            // The cap at 8 keeps the loop below from waiting for a level past the one where a
            // further gain evolves the weapon. Only missing levels are gained: a weapon held at 1
            // and kept at 3 is gained until its level reads 3.
            const int32_t level = std::clamp(w.at(1).get<int32_t>(), 1, 8);
            while (build.getFireManagerLevelByType(type) < level) build.addFireManagerByType(type);
            if (w.at(2).get<bool>() && !build.getFireManagerByType(type)->superWeapon())
                build.addFireManagerByType(type);
        }
        for (const json& i : kept.at("items")) {
            const WeaponItemType type = RunFile::idOf<WeaponItemType>(i.at(0));
            const int32_t level = std::max(1, i.at(1).get<int32_t>());
            while (build.getWeaponItemLevelByType(type) < level) {
                const WeaponAssistItemInfo* held = build.getWeaponItemByType(type);
                // Stops at the item's own top level, so a kept level above it cannot keep the loop
                // going.
                if (held && held->isMaxLevel()) break;
                build.addWeaponItemByType(type);
            }
        }
        PlayerInfo::Kept numbers;
        numbers.level = std::max(1, kept.at("level").get<int32_t>());
        numbers.exp = std::max(0, kept.at("exp").get<int32_t>());
        numbers.hp = kept.at("hp").get<int32_t>();
        numbers.baseMaxHp = kept.at("baseMaxHp").get<int32_t>();
        numbers.gold = kept.at("gold").get<int32_t>();
        numbers.kills = kept.at("kills").get<int32_t>();
        // Comes after the gains, so the kept numbers have the last word over changes made by them.
        run.restore(numbers);
        // After the gains above, which fed the statistics again.
        if (!RunFile::restoreStatistics(kept.at("statistics"))) throw std::runtime_error("statistics");
        ExpEntity::setWaitProduceExpAmount(std::max(0, kept.at("pendingExp").get<int32_t>()));
        if (LevelTimeManager* clock = LevelTimeManager::instance()) clock->resumeAt(kept.at("clock").get<float>());
        restoreSchedule(kept.at("schedule"));
        if (ExpManager* bar = ExpManager::instance()) bar->updateLevel(numbers.level);
        // All boxes go to the hero's position; a count of zero or less places none.
        for (int32_t b = kept.at("boxes").get<int32_t>(); b > 0; --b)
            MapItemManager::placeBox(scene(), hero->transform().position());
        const bool firstPick = kept.at("firstPick").get<bool>();
        FirstChooseUI* first = FirstChooseUI::instance();
        // The newly made run may be showing its first pick; it is closed if the kept run was
        // already past it.
        if (!firstPick && first && first->isShown()) first->clickClose();
        if (kept.at("levelUp").get<bool>()) {
            // Raised again so that the level-up is offered anew. The reroll is marked as spent
            // only afterwards, so that the event comes first.
            EventManager::instance().triggerEvent(GameEvent::UpdatePlayerLevel, numbers.level);
            if (kept.value("rerollUsed", false))
                if (UpgradeUI* levelUp = UpgradeUI::instance()) levelUp->spendReroll();
        }
        // A level completed just before the snapshot (its check was still
        // due) comes with the next experience gained.
    } catch (const std::exception& e) {
        eng::logError(kLogPrefix + std::string("the kept run cannot be put back (") + e.what() +
                      "); it goes on from what could be");
    }
    // The player comes back to a paused run and resumes when ready.
    if (gm && !gm->isPause()) gm->clickPauseBtn();
    eng::log(kLogPrefix + std::string("the kept run goes on at ") +
             LevelTimeManager::formatTime(kept.value("clock", 0.0f)));
    // Replaces the old record with the run as it now stands, if it is live, and notes the minute
    // so that lateUpdate does not write it again.
    keepNow();
}

} // namespace cf
