#include "AutoPilot.h"

#include "AwardChoice.h"
#include "RunScriptVerbs.h"
#include "Script.h"

#include "actors/HpManager.h"
#include "actors/Monster.h"
#include "actors/Player.h"
#include "content/EnumNames.h"
#include "content/MonsterInfo.h"
#include "content/TalentConfig.h"
#include "core/GameManager.h"
#include "core/LevelTimeManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "profile/GameInfo.h"
#include "profile/ProfileDump.h"
#include "profile/TalentManager.h"
#include "run/PlayerInfo.h"
#include "run/RunDump.h"
#include "screens/ScreenDump.h"
#include "world/MonsterManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

namespace app {
namespace {

constexpr long long kFramesPerSecond = 60;
// The menu gets this long to load before the pilot starts the run anyway.
constexpr long long kMenuFrames = 10 * kFramesPerSecond;
// Screens are looked at every this many frames (a player's reaction), and
// after a tap the pilot leaves them this long to change.
constexpr long long kScreenLookFrames = 6;
constexpr long long kAfterTapFrames = 20;
constexpr long long kStuckTaps = 8;
// After the run ends the results screen gets this long to show and be pressed.
constexpr long long kEndingFrames = 2 * kFramesPerSecond;
// Without --run-seconds the pilot stops a run that outlasts the schedule
// (30 minutes and its final boss) by this much game time.
constexpr double kLongestRunSeconds = 31 * 60;

// Where the pilot's thumb rests and how far it pulls the knob, pixels of
// the 750x1624 reference screen.
constexpr eng::Vec2 kThumbRest{375, 420};
constexpr float kPull = 90;

// The novice: its stick follows the plan of this many frames ago (a
// quarter of a second, a new player's reaction), off the plan's line by
// up to kNoviceAimError radians either way, an error redrawn every
// kNoviceAimFrames frames.
constexpr long long kNoviceReactionFrames = 15;
constexpr float kNoviceAimError = 0.6f;
constexpr long long kNoviceAimFrames = 30;

// Which control to tap on which screen; a screen not listed gets the
// first interactable control whose name is none of kNeverTap.
struct PressRule {
    std::string_view screen;
    std::string_view button;
};
constexpr PressRule kPressTable[] = {
    {"FirstChooseUI", "TakeButton"},
};
// Controls that leave a screen without its award, or leave the run.
constexpr std::string_view kNeverTap[] = {"Close", "Pause", "Back", "Home", "Quit", "Exit", "Menu", "Setting", "Leave"};

bool neverTap(std::string_view name) {
    return std::any_of(std::begin(kNeverTap), std::end(kNeverTap),
                       [&](std::string_view word) { return name.find(word) != std::string_view::npos; });
}

int weaponsHeld() {
    const cf::PlayerInfo* run = cf::PlayerInfo::current();
    return run && run->isInitialised() ? static_cast<int>(run->propertyManager().getFireManagerInfos().size()) : 0;
}

// The control of `screen` (a dumped screen) the pilot taps, or null.
// `pick` (a draw in [0, 1)) takes a level-up award without a plan.
const nlohmann::json* controlToTap(const nlohmann::json& screen, const std::function<double()>& pick) {
    const std::string& name = screen["name"].get_ref<const std::string&>();
    const nlohmann::json& elements = screen["elements"];
    for (const PressRule& rule : kPressTable) {
        if (rule.screen != name) continue;
        for (const nlohmann::json& e : elements)
            if (e["interactable"].get<bool>() && e["name"].get_ref<const std::string&>() == rule.button) return &e;
        return nullptr; // its button is not up yet
    }
    // A level-up offer is weighed row by row.
    if (name == "UpgradeUI") {
        if (pick) {
            const std::vector<const nlohmann::json*> rows = awardRows(screen);
            if (!rows.empty())
                return rows[std::min(rows.size() - 1, static_cast<size_t>(pick() * static_cast<double>(rows.size())))];
        } else if (const nlohmann::json* award = chooseAward(screen, weaponsHeld())) {
            return award;
        }
    }
    for (const nlohmann::json& e : elements)
        if (e["interactable"].get<bool>() && !neverTap(e["name"].get_ref<const std::string&>())) return &e;
    return nullptr;
}

eng::Vec2 toScreen(eng::Vec2 reference) {
    return {reference.x * eng::Screen::width() / eng::kReferenceScreen.x,
            reference.y * eng::Screen::height() / eng::kReferenceScreen.y};
}

bool menuReady() {
    bool hero = false;
    for (const nlohmann::json& screen : cf::ScreenDump::captureControls()) {
        if (screen["name"] == "LoadingUI") return false;
        hero = hero || screen["name"] == "HeroUI";
    }
    return hero;
}

bool runEnded() {
    const cf::PlayerInfo* run = cf::PlayerInfo::current();
    return run && run->isInitialised() && run->runEnded();
}

// "Weapon": level, for a timeline entry.
nlohmann::json levelsByType(const nlohmann::json& held) {
    nlohmann::json levels = nlohmann::json::object();
    for (const nlohmann::json& h : held) levels[h["type"].get<std::string>()] = h["level"];
    return levels;
}

// The kind of the monster whose touch took the hero's last health: of the
// living monsters touching the hero, the one that hits hardest (the first
// kind by name among equals); "unknown" when none is touching.
std::string killerKind() {
    const cf::MonsterManager* registry = cf::MonsterManager::instance();
    std::string kind = "unknown";
    int32_t hardest = -1;
    if (!registry) return kind;
    for (const cf::Monster* m : registry->list) {
        if (!m->hasEnemy || (m->hpManager && m->hpManager->isDead()) || !m->info()) continue;
        const int32_t damage = m->info()->damageAmount;
        std::string name = cf::enumToString(m->id);
        if (damage > hardest || (damage == hardest && name < kind)) {
            hardest = damage;
            kind = std::move(name);
        }
    }
    return kind;
}

int32_t monstersAlive() {
    const cf::MonsterManager* registry = cf::MonsterManager::instance();
    if (!registry) return 0;
    return static_cast<int32_t>(std::count_if(registry->list.begin(), registry->list.end(), [](const cf::Monster* m) {
        return !(m->hpManager && m->hpManager->isDead());
    }));
}

// What each talent's next level costs in the profile as it stands.
nlohmann::json talentPrices() {
    nlohmann::json prices = nlohmann::json::object();
    const cf::TalentManager& talents = cf::GameInfo::instance().talentManager();
    for (const cf::TalentInfo& row : cf::TalentConfig::list())
        prices[row.name] = {{"price", talents.getPrice(row.talentId)},
                            {"level", talents.getTalentLevel(row.talentId)},
                            {"maxLevel", row.maxLevel}};
    return prices;
}

} // namespace

const char* pilotStyleName(PilotStyle style) { return style == PilotStyle::Novice ? "novice" : "skilled"; }

std::optional<PilotStyle> pilotStyleNamed(std::string_view name) {
    for (PilotStyle style : {PilotStyle::Skilled, PilotStyle::Novice})
        if (name == pilotStyleName(style)) return style;
    return std::nullopt;
}

AutoPilot::AutoPilot(AutoplayOptions options, eng::Scene& scene, eng::InputScript& input)
    : _options(std::move(options)), _scene(scene), _input(input),
      _noise(0x9E3779B97F4A7C15ull ^ (uint64_t{_options.seed} << 1)) {}

double AutoPilot::noise() {
    // splitmix64: the same numbers on every platform for the same seed.
    uint64_t z = (_noise += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void AutoPilot::beforeFrame() {
    ++_frame;
    ++_phaseFrame;
    switch (_phase) {
    case Phase::Menu:
        // The hero screen's controls are up, and the loading screen gone,
        // once the menu has loaded.
        if (_phaseFrame > kMenuFrames || (_phaseFrame % kScreenLookFrames == 0 && menuReady())) startRun();
        return;
    case Phase::Run: {
        if (runEnded()) {
            snapshotRun();
            _cause = _clock >= 30 * 60 ? "final boss" : "died";
            noteDeath();
            releaseJoystick();
            _phase = Phase::Ending;
            _phaseFrame = 0;
            return;
        }
        if (const cf::LevelTimeManager* clock = cf::LevelTimeManager::instance(); clock && clock->inGame)
            _clock = clock->getTime();
        noteMinute();
        if (_options.runSeconds ? _clock >= *_options.runSeconds : _clock >= kLongestRunSeconds) {
            finish("time");
            return;
        }
        if (pressScreens()) return;
        steer();
        return;
    }
    case Phase::Ending:
        pressScreens();
        if (_phaseFrame > kEndingFrames) finish(_cause.c_str());
        return;
    case Phase::Done:
        return;
    }
}

void AutoPilot::afterFrame(double updateMs) {
    if (_phase == Phase::Run) _times.add(updateMs);
}

void AutoPilot::startRun() {
    _achievedBefore = cf::profileDumpJson().value("unlockAchievementList", nlohmann::json::array());
    ScriptContext context{_scene, _input};
    for (const ScriptCommand& line : _options.overrides) line.verb->run(context, line.args);
    runStart(context, {_options.hero, _options.map});
    _phase = Phase::Run;
    _phaseFrame = 0;
    _screenWait = kAfterTapFrames;
    _steering.reset();
}

bool AutoPilot::pressScreens() {
    if (_screenWait > 0 || _input.busy()) {
        --_screenWait;
        // Mid-tap the joystick stays let go.
        return _input.busy();
    }
    // Screens that want an answer pause the run; the HUD's own controls are
    // left alone while it runs.
    const cf::GameManager* gm = cf::GameManager::instance();
    if (_phase == Phase::Run && !(gm && gm->isPause())) {
        _screenWait = 0;
        return false;
    }
    if (_frame % kScreenLookFrames != 0) return true;
    const nlohmann::json screens = cf::ScreenDump::captureControls();
    std::function<double()> pick;
    if (_options.style == PilotStyle::Novice) pick = [this] { return noise(); };
    // The screens' controls to tap, the topmost screen (last in scene
    // order) first. A tap that changes nothing eight times running (a
    // screen under another one) makes way for the next candidate.
    std::vector<std::pair<const nlohmann::json*, const nlohmann::json*>> candidates;
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (const nlohmann::json* control = controlToTap(*it, pick)) candidates.emplace_back(&*it, control);
    if (candidates.empty()) return true; // paused with nothing to press: wait
    // A let-go and a press in one frame would be one pointer's up and
    // down at once: the tap waits for the next look.
    if (_holding) {
        releaseJoystick();
        return true;
    }
    // Counted while the same screens ask: they change once a tap works.
    std::string asking;
    for (const auto& [screen, control] : candidates)
        asking += (*screen)["name"].get<std::string>() + "/" + (*control)["name"].get<std::string>() + " ";
    _sameTaps = asking == _lastTap ? _sameTaps + 1 : 0;
    _lastTap = asking;
    const auto [screen, control] = candidates[(_sameTaps / kStuckTaps) % candidates.size()];
    const nlohmann::json& r = (*control)["rect"];
    const eng::Vec2 centre{r["x"].get<float>() + r["w"].get<float>() / 2,
                           r["y"].get<float>() + r["h"].get<float>() / 2};
    _input.tap(toScreen(centre));
    ++_pressed[(*screen)["name"].get<std::string>()][(*control)["name"].get<std::string>()];
    _screenWait = kAfterTapFrames;
    return true;
}

void AutoPilot::steer() {
    eng::Vec2 dir = _steering.direction(_frame);
    if (_options.style == PilotStyle::Novice) dir = noviceDirection(dir);
    // The joystick's base goes where the finger is on the press's first
    // frame: a pull in that same frame would carry the base along, so the
    // finger goes down still and pulls from the next frame on. Standing
    // still keeps the finger down on the base.
    if (!_holding) {
        _base = toScreen(kThumbRest);
        eng::Input::touchDown(kHeldFinger, _base);
        _holding = true;
        return;
    }
    eng::Input::touchMove(kHeldFinger, _base + toScreen(dir * kPull));
}

eng::Vec2 AutoPilot::noviceDirection(eng::Vec2 planned) {
    _plans[static_cast<size_t>(_frame) % _plans.size()] = planned;
    if (_frame % kNoviceAimFrames == 0) _aimError = static_cast<float>((noise() * 2 - 1) * kNoviceAimError);
    const eng::Vec2 late = _plans[static_cast<size_t>(_frame - kNoviceReactionFrames) % _plans.size()];
    const float c = std::cos(_aimError), s = std::sin(_aimError);
    return {late.x * c - late.y * s, late.x * s + late.y * c};
}

void AutoPilot::releaseJoystick() {
    if (!_holding) return;
    eng::Input::touchUp(kHeldFinger, eng::Input::pointerPosition());
    _holding = false;
}

void AutoPilot::snapshotRun() {
    nlohmann::json run = cf::runDumpJson();
    if (!run.is_null()) _run = std::move(run);
}

void AutoPilot::noteMinute() {
    const cf::LevelTimeManager* clock = cf::LevelTimeManager::instance();
    if (!clock || !clock->inGame) return;
    const double minute = static_cast<double>(_timeline.size());
    if (_clock < minute * 60) return;
    const nlohmann::json run = cf::runDumpJson();
    if (run.is_null()) return;
    _run = run;
    _timeline.push_back({{"minute", _timeline.size()},
                         {"level", run["level"]},
                         {"hp", run["hp"]},
                         {"kills", run["kills"]},
                         {"gold", run["gold"]},
                         {"monstersAlive", monstersAlive()},
                         {"weapons", levelsByType(run["weapons"])},
                         {"items", levelsByType(run["items"])}});
}

void AutoPilot::noteDeath() {
    _death = {
        {"seconds", std::round(_clock * 100) / 100}, {"minute", static_cast<int>(_clock / 60)}, {"by", killerKind()}};
}

void AutoPilot::finish(const char* cause) {
    if (_phase == Phase::Run) snapshotRun();
    _cause = cause;
    releaseJoystick();
    _achievedAfter = cf::profileDumpJson().value("unlockAchievementList", nlohmann::json::array());
    _phase = Phase::Done;
}

nlohmann::json AutoPilot::summary() const {
    nlohmann::json s;
    s["hero"] = _options.hero;
    s["map"] = _options.map;
    s["seed"] = _options.seed;
    s["pilot"] = pilotStyleName(_options.style);
    s["cause"] = _cause.empty() ? "unfinished" : _cause;
    s["death"] = _death;
    // Whole hundredths: the clock's float sum is the same for a seed, its
    // last digits are not worth reading.
    s["secondsSurvived"] = std::round(_clock * 100) / 100;
    // A run still going is read as it stands (the last look is a minute
    // old at most: the run may be gone by now).
    const nlohmann::json live = _phase == Phase::Run ? cf::runDumpJson() : nlohmann::json();
    const nlohmann::json& run = live.is_object() ? live : _run.is_object() ? _run : nlohmann::json::object();
    s["level"] = run.value("level", 0);
    s["kills"] = run.value("kills", 0);
    s["gold"] = run.value("gold", 0);
    nlohmann::json weapons = nlohmann::json::array();
    for (const nlohmann::json& w : run.value("weapons", nlohmann::json::array()))
        weapons.push_back({{"type", w["type"]}, {"level", w["level"]}, {"superWeapon", w["superWeapon"]}});
    s["weapons"] = weapons;
    s["items"] = run.value("items", nlohmann::json::array());
    nlohmann::json met = nlohmann::json::array();
    for (const nlohmann::json& a : _achievedAfter)
        if (std::find(_achievedBefore.begin(), _achievedBefore.end(), a) == _achievedBefore.end()) met.push_back(a);
    s["achievements"] = met;
    s["pressed"] = _pressed;
    s["frames"] = _frame;
    s["timeline"] = _timeline;
    s["talentPrices"] = talentPrices();
    const FrameTimes::Figures f = _times.figures();
    s["timing"] = {{"updateMsMedian", f.median}, {"updateMsP99", f.p99}, {"updateMsMax", f.max}};
    return s;
}

} // namespace app
