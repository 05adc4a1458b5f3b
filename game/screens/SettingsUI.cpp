/*
 * Shows the current settings as row texts and turns each button press into a changed copy of them.
 * The row handlers go through edit(), which reads the current settings, applies one change, hands
 * the result back and redraws the rows. The profile reset takes a separate path: askReset() raises
 * the prompt, and confirmReset() checks again before wiping. The vibration handlers depend on the
 * setting alone, not on whether the screen is open.
 */
#include "screens/SettingsUI.h"

#include "core/GameManager.h"
#include "core/RunKeeper.h"
#include "engine/platform/Application.h"
#include "profile/GameInfo.h"
#include "profile/Settings.h"
#include "screens/ScreenParts.h"

#include <cmath>

namespace cf {

using screenParts::setActive;
using screenParts::setText;

namespace {
constexpr int kHurtBuzzMs = 40;
constexpr int kLevelBuzzMs = 90;
constexpr float kJoystickSizes[] = {0.75f, 1.0f, 1.25f};
const char* const kJoystickSizeNames[] = {"Small", "Medium", "Large"};

// Picks the nearest listed size, so a stored value that matches none still gets a name: 0.9 is
// 0.15 from 0.75 but 0.1 from 1.0, giving index 1. A tie keeps the smaller size.
int sizeIndex(float size) {
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(kJoystickSizes[i] - size) < std::fabs(kJoystickSizes[best] - size)) best = i;
    return best;
}

const char* onOff(bool v) { return v ? "On" : "Off"; }
} // namespace

std::string SettingsUI::percent(float volume) {
    // Rounded, not truncated, so a float product just under a whole number does not read one
    // percent low.
    return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

void SettingsUI::awake() {
    _instance = this;
    _subscriptions.add<&SettingsUI::onHurt>(GameEvent::PlayerSubHp, this);
    _subscriptions.add<&SettingsUI::onLevel>(GameEvent::UpdatePlayerLevel, this);
}

void SettingsUI::start() {
    // open() sets _open before it activates the object, so a first start() that comes after it
    // does not hide the screen again.
    if (!_open) gameObject().setActive(false);
}

void SettingsUI::onDestroy() {
    // Cleared only if it still points here, so a newer instance keeps its place.
    if (_instance.get() == this) _instance = nullptr;
}

void SettingsUI::open() {
    _open = true;
    gameObject().setActive(true);
    setActive(resetConfirm, false);
    // Between runs only: a reset in the middle of a run would leave it
    // playing for a profile that is gone.
    const GameManager* gm = GameManager::instance();
    setActive(resetRow, !(gm && gm->curGameContent()));
    refresh();
}

void SettingsUI::close() {
    _open = false;
    setActive(resetConfirm, false);
    gameObject().setActive(false);
}

void SettingsUI::refresh() {
    const Settings& s = Settings::current();
    setText(musicText, percent(s.musicVolume));
    setText(effectsText, percent(s.effectsVolume));
    setText(damageNumbersText, onOff(s.damageNumbers));
    setText(joystickText, s.joystickFloating ? "Floating" : "Fixed");
    setText(joystickSizeText, kJoystickSizeNames[sizeIndex(s.joystickSize)]);
    setText(vibrationText, onOff(s.vibration));
    setText(frameRateText, std::to_string(s.frameRate) + " fps");
}

template <class Change>
void SettingsUI::edit(Change&& change) {
    Settings s = Settings::current();
    change(s);
    Settings::change(s);
    refresh();
}

void SettingsUI::stepVolume(bool music, int tenths) {
    edit([&](Settings& s) {
        float& v = music ? s.musicVolume : s.effectsVolume;
        // Works in whole tenths so repeated steps gather no float error: 0.7 up one is round(7) +
        // 1 = 8, giving 0.8. The clamp stops it at 0 and 1.
        v = std::clamp(std::round(v * 10.0f + static_cast<float>(tenths)) / 10.0f, 0.0f, 1.0f);
    });
}

void SettingsUI::toggleDamageNumbers() {
    edit([](Settings& s) { s.damageNumbers = !s.damageNumbers; });
}

void SettingsUI::toggleJoystick() {
    edit([](Settings& s) { s.joystickFloating = !s.joystickFloating; });
}

void SettingsUI::stepJoystickSize() {
    // Wraps from the largest to the smallest: index 2 gives (2 + 1) % 3 = 0, so 1.25 becomes 0.75.
    edit([](Settings& s) { s.joystickSize = kJoystickSizes[(sizeIndex(s.joystickSize) + 1) % 3]; });
}

void SettingsUI::toggleVibration() {
    edit([](Settings& s) { s.vibration = !s.vibration; });
}

void SettingsUI::toggleFrameRate() {
    // Any value other than 60 goes to 60.
    edit([](Settings& s) { s.frameRate = s.frameRate == 60 ? 30 : 60; });
}

void SettingsUI::askReset() {
    if (_open) setActive(resetConfirm, true);
}

void SettingsUI::cancelReset() { setActive(resetConfirm, false); }

void SettingsUI::confirmReset() {
    const GameManager* gm = GameManager::instance();
    // The run is tested again because open() set the row's visibility only once, when the screen
    // was shown.
    if (!_open || (gm && gm->curGameContent())) return;
    // A kept run belongs to the profile that goes: it goes too, unbanked.
    if (RunKeeper* keeper = RunKeeper::instance()) keeper->forgetKept();
    GameInfo::instance().resetToNewProfile();
    setActive(resetConfirm, false);
}

void SettingsUI::onHurt(const Payload&) {
    if (Settings::current().vibration) eng::Application::vibrate(kHurtBuzzMs);
}

void SettingsUI::onLevel(const Payload&) {
    if (Settings::current().vibration) eng::Application::vibrate(kLevelBuzzMs);
}

} // namespace cf
