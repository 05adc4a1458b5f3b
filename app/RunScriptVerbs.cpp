/*
 * Checks and carries out the verbs that start a run, hold input down and set debug values on the
 * run controller. A command passes through in two steps: its check runs while the line is parsed
 * and puts the reason for a refusal in `why`, and its handler runs later, converting the same
 * words again without testing the result. A check must therefore accept nothing its handler cannot
 * convert. The kOverrides table ties both steps of `override` together. Handlers return 0 frames,
 * so the next command may follow without a tick between.
 */
#include "RunScriptVerbs.h"

#include "Script.h"

#include "content/EnumNames.h"
#include "content/FireManagerType.h"
#include "content/HeroConfig.h"
#include "content/HeroId.h"
#include "content/MapConfig.h"
#include "content/MapId.h"
#include "content/WeaponItemType.h"
#include "core/BuildFlags.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/io/TextExcerpt.h"
#include "engine/ui/Canvas.h"
#include "run/PlayerInfo.h"
#include "screens/StartUI.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

namespace app {

namespace {

// The index of the matching name becomes the value, so E must count up from 0 without gaps, in the
// order of its name table. Case matters, and an unknown name gives nothing.
template <class E>
std::optional<E> enumByName(std::string_view name) {
    for (size_t i = 0; i < cf::enumCount<E>(); ++i)
        if (cf::EnumNames<E>::value[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// The names of E's values from 1 on that `has` accepts.
template <class E>
std::string namesOf(bool (*has)(E) = [](E) { return true; }) {
    std::string names;
    // Value 0 is left out of the list, though enumByName finds it too; the weapon and item checks
    // refuse "Non" by themselves.
    for (size_t i = 1; i < cf::enumCount<E>(); ++i)
        if (has(static_cast<E>(i))) names += (names.empty() ? "" : ", ") + std::string(cf::EnumNames<E>::value[i]);
    return names;
}
bool heroHasRow(cf::HeroId id) { return cf::HeroConfig::getHeroInfoById(id) != nullptr; }

// "a,b" gives two items and "a,,b" three, the middle one empty, which the list checks then refuse.
// A comma at the very end adds no item.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) items.push_back(item);
    return items;
}

// The whole word must be an integer that fits: "12x", "1.5" and a number too large for long long
// give nothing, while "-3" passes, so callers test the range.
std::optional<long long> wholeNumber(const std::string& text) {
    long long n = 0;
    if (!scriptCount(text, n)) return std::nullopt;
    return n;
}

// The override fields of the run controller a script may set, with the
// values each accepts.
struct OverrideField {
    // Both the word typed after `override` and the text runOverride compares with, so a change
    // here needs the same change there.
    const char* name;
    // Both ends are allowed. Only the Number and LevelList checks read them.
    long long min;
    long long max;
    // Picks the check in checkOverride; the handler goes by the name alone.
    enum Kind { Number, Weapon, WeaponList, LevelList, ItemList, BoxSize } kind;
};

// A new row needs its own branch in runOverride as well, or the script accepts the field and
// nothing is set. The upper limits also keep the casts to int32_t there in range.
constexpr OverrideField kOverrides[] = {
    {"time", 0, 30 * 60, OverrideField::Number},         // clock start, seconds
    {"level", 1, 1000, OverrideField::Number},           // starting hero level
    {"hp", 1, 1000000, OverrideField::Number},           // starting health
    {"hpMax", 1, 1000000, OverrideField::Number},        // base maximum health
    {"defaultWeapon", 0, 0, OverrideField::Weapon},      // instead of the hero's own
    {"defaultWeaponLevel", 1, 8, OverrideField::Number}, // its starting level
    {"fireManagerTypes", 0, 0, OverrideField::WeaponList},
    {"fireManagerLevels", 1, 8, OverrideField::LevelList},
    {"boxAmount", 1, 5, OverrideField::BoxSize},        // awards in every treasure box: 1, 3 or 5
    {"weaponItemTypes", 0, 0, OverrideField::ItemList}, // items held from the start, one level each
};

const OverrideField* overrideField(std::string_view name) {
    for (const OverrideField& f : kOverrides)
        if (f.name == name) return &f;
    return nullptr;
}

std::string overrideNames() {
    std::string names;
    for (const OverrideField& f : kOverrides) names += (names.empty() ? "" : ", ") + std::string(f.name);
    return names;
}

std::string rangeText(const OverrideField& f) { return std::to_string(f.min) + " to " + std::to_string(f.max); }

// Each axis is scaled by itself: half the reference width lands on half the real width, whatever
// the screen's shape. The conversions go untested because `press` and `move` have already had
// their words checked as numbers.
eng::Vec2 fromReference(const std::string& x, const std::string& y) {
    double vx = 0, vy = 0;
    scriptNumber(x, vx);
    scriptNumber(y, vy);
    return {static_cast<float>(vx * eng::Screen::width() / eng::kReferenceScreen.x),
            static_cast<float>(vy * eng::Screen::height() / eng::kReferenceScreen.y)};
}

// Sets the reason and gives false in one expression, so a check can refuse with a single return.
bool fail(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

// Null only in the demos, which have no run controller.
cf::GameManager* runController() { return cf::GameManager::instance(); }

// The release program has no debug fields to set: its verbs that need them
// refuse the line while the script is read.
bool debugOnly(const char* verb, std::string& why) {
    if (cf::kDebugBuild) return true;
    return fail(why, std::string(verb) +
                         " needs a debug build (configure with -DCF_DEBUG_BUILD=ON); this build ignores "
                         "the run controller's debug fields");
}

// The box screen lays out one, three or five awards; a box of another size
// would grant awards it does not show.
bool boxSize(const std::string& word, const char* what, std::string& why) {
    // Used by both `box` and `override boxAmount`, with `what` opening the message: "box 2" is
    // refused with "box takes 1, 3 or 5 awards, not '2'".
    std::optional<long long> n = wholeNumber(word);
    if (n && (*n == 1 || *n == 3 || *n == 5)) return true;
    return fail(why, std::string(what) + " takes 1, 3 or 5 awards, not '" + eng::excerpt(word, 40) + "'");
}

} // namespace

bool checkStart(const ScriptArgs& a, std::string& why) {
    std::optional<cf::HeroId> hero = enumByName<cf::HeroId>(a[0]);
    // A name in the enum is not enough: the hero also needs a row in the configuration. The empty
    // case is tested first, since *hero may only be read when a name matched. The map below
    // follows the same pattern.
    if (!hero || !cf::HeroConfig::getHeroInfoById(*hero))
        return fail(why,
                    "unknown hero '" + eng::excerpt(a[0], 40) + "' (heroes: " + namesOf<cf::HeroId>(heroHasRow) + ")");
    std::optional<cf::MapId> map = enumByName<cf::MapId>(a[1]);
    if (!map || !cf::MapConfig::getMapInfoById(*map))
        return fail(why, "unknown map '" + eng::excerpt(a[1], 40) + "' (maps: " + namesOf<cf::MapId>() + ")");
    return true;
}

bool checkOverride(const ScriptArgs& a, std::string& why) {
    // Comes first, so in a release build the reason given is the build, even when the field or
    // value is wrong too.
    if (!debugOnly("override", why)) return false;
    const OverrideField* f = overrideField(a[0]);
    if (!f) return fail(why, "unknown override '" + eng::excerpt(a[0], 40) + "' (known: " + overrideNames() + ")");
    switch (f->kind) {
    case OverrideField::Number: {
        std::optional<long long> n = wholeNumber(a[1]);
        // `override level 0` fails on the minimum of 1, and `override level 1.5` fails earlier, as
        // no whole number.
        if (!n || *n < f->min || *n > f->max)
            return fail(why, std::string(f->name) + " takes a whole number from " + rangeText(*f) + ", not '" +
                                 eng::excerpt(a[1], 40) + "'");
        return true;
    }
    case OverrideField::Weapon:
        if (!enumByName<cf::FireManagerType>(a[1]) || a[1] == "Non")
            return fail(why, std::string(f->name) + " takes a weapon (" + namesOf<cf::FireManagerType>() + "), not '" +
                                 a[1] + "'");
        return true;
    case OverrideField::WeaponList:
        // One bad item refuses the whole list, and the message names that item, not the full text.
        for (const std::string& item : splitList(a[1]))
            if (!enumByName<cf::FireManagerType>(item) || item == "Non")
                return fail(why, std::string(f->name) + " takes weapons separated by commas (" +
                                     namesOf<cf::FireManagerType>() + "), not '" + eng::excerpt(item, 40) + "'");
        return true;
    case OverrideField::ItemList:
        for (const std::string& item : splitList(a[1]))
            if (!enumByName<cf::WeaponItemType>(item) || item == "Non")
                return fail(why, std::string(f->name) + " takes items separated by commas (" +
                                     namesOf<cf::WeaponItemType>() + "), not '" + eng::excerpt(item, 40) + "'");
        return true;
    case OverrideField::LevelList:
        for (const std::string& item : splitList(a[1])) {
            std::optional<long long> n = wholeNumber(item);
            if (!n || *n < f->min || *n > f->max)
                return fail(why, std::string(f->name) + " takes levels from " + rangeText(*f) +
                                     " separated by commas, not '" + item + "'");
        }
        return true;
    case OverrideField::BoxSize:
        return boxSize(a[1], f->name, why);
    }
    // Each kind above returns from its own case. A new kind without a case would end up here and
    // be accepted unchecked.
    return true;
}

// The && stops at the first refusal, so `why` keeps the reason that came first.
bool checkBox(const ScriptArgs& a, std::string& why) { return debugOnly("box", why) && boxSize(a[0], "box", why); }

long long runStart(ScriptContext&, const ScriptArgs& a) {
    cf::GameManager* gm = runController();
    if (!gm) return 0;
    // Hero and map are set before either way of starting the run below. checkStart has matched
    // both names, so the optionals hold a value.
    gm->setHeroId(*enumByName<cf::HeroId>(a[0]));
    gm->setMapId(*enumByName<cf::MapId>(a[1]));
    // As the start screen does it: the run, then the menu out of the way.
    if (cf::StartUI* menu = cf::StartUI::instance())
        menu->click();
    else
        gm->createGame();
    return 0;
}

long long runPress(ScriptContext&, const ScriptArgs& a) {
    // Nothing lifts this finger until `release`, so it stays down through any waits between. All
    // three finger verbs must use the same id to act on one touch.
    eng::Input::touchDown(kHeldFinger, fromReference(a[0], a[1]));
    return 0;
}

long long runMove(ScriptContext&, const ScriptArgs& a) {
    eng::Input::touchMove(kHeldFinger, fromReference(a[0], a[1]));
    return 0;
}

long long runRelease(ScriptContext&, const ScriptArgs&) {
    // The verb takes no position, so the finger is lifted where the pointer is at that moment.
    eng::Input::touchUp(kHeldFinger, eng::Input::pointerPosition());
    return 0;
}

long long runKeyDown(ScriptContext&, const ScriptArgs& a) {
    std::string name = a[0];
    // Script words cannot contain blanks, so "left_shift" stands for "left shift". The key check
    // makes the same replacement before looking the name up; the two must agree, here and in
    // runKeyUp.
    std::replace(name.begin(), name.end(), '_', ' ');
    eng::Input::keyEvent(name, true);
    return 0;
}

long long runKeyUp(ScriptContext&, const ScriptArgs& a) {
    std::string name = a[0];
    std::replace(name.begin(), name.end(), '_', ' ');
    eng::Input::keyEvent(name, false);
    return 0;
}

long long runOverride(ScriptContext&, const ScriptArgs& a) {
    cf::GameManager* gm = runController();
    if (!gm) return 0;
    const OverrideField* f = overrideField(a[0]);
    const std::string& v = a[1];
    const std::string name = f->name;
    // Called only inside the branches for numeric fields. For a weapon or a list the optional
    // would be empty and could not be read.
    auto number = [&] { return static_cast<int32_t>(*wholeNumber(v)); };
    if (name == "time") gm->time = number();
    if (name == "level") gm->level = number();
    if (name == "hp") gm->hp = number();
    if (name == "hpMax") gm->hpMax = number();
    if (name == "defaultWeapon") gm->defaultWeapon = *enumByName<cf::FireManagerType>(v);
    if (name == "defaultWeaponLevel") gm->defaultWeaponLevel = number();
    if (name == "boxAmount") gm->boxAmount = number();
    if (name == "fireManagerTypes") {
        // The list is replaced, not extended: after `override fireManagerTypes` is given twice,
        // only the second list counts. The other two lists work the same way.
        gm->fireManagerTypes.clear();
        for (const std::string& item : splitList(v))
            gm->fireManagerTypes.push_back(*enumByName<cf::FireManagerType>(item));
    }
    if (name == "weaponItemTypes") {
        gm->weaponItemTypes.clear();
        for (const std::string& item : splitList(v))
            gm->weaponItemTypes.push_back(*enumByName<cf::WeaponItemType>(item));
    }
    if (name == "fireManagerLevels") {
        gm->fireManagerLevels.clear();
        for (const std::string& item : splitList(v))
            gm->fireManagerLevels.push_back(static_cast<int32_t>(*wholeNumber(item)));
    }
    return 0;
}

long long runBox(ScriptContext& context, const ScriptArgs& a) {
    cf::GameManager* gm = runController();
    const cf::PlayerInfo* run = cf::PlayerInfo::current();
    // The argument check cannot know whether a run will be going on, so that is tested here.
    // `refused` makes the script stop at this command.
    if (!gm || !gm->curGameContent() || !run || !run->isInitialised()) {
        eng::logError("script: box " + a[0] + ": no run in progress (start one first)");
        context.refused = true;
        return 0;
    }
    // As a boss's box picked up: the size holds for the boxes after it too,
    // as `override boxAmount` does.
    gm->boxAmount = static_cast<int32_t>(*wholeNumber(a[0]));
    // Sent only after the amount is set, so whatever opens the box on this event finds the new
    // size.
    cf::EventManager::instance().triggerEvent(cf::GameEvent::OpenBoxUI);
    return 0;
}

} // namespace app
