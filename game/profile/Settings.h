#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace cf {

// The player's settings, kept in their own file beside the save
// (settings.json; the save file is untouched). Read once, on first use; every
// change is saved at once (atomically) and applied at once. A file that
// cannot be used is set aside as settings.json.damaged with a log line and
// the defaults stand. Readers (the joystick, the damage numbers, vibration)
// ask current() each time, so a change needs no one to be told.
struct Settings {
    static constexpr int32_t kVersion = 1;

    // 0..1. Until the file says otherwise they are the sound's own (the
    // command line's --music-volume / --effects-volume).
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    bool damageNumbers = true;
    // A floating joystick's base goes where the finger lands; a fixed one
    // stays low in the middle of the screen.
    bool joystickFloating = true;
    float joystickSize = 1.0f; // 0.75, 1 or 1.25 of the authored size
    bool vibration = true;     // where the device can (the web build's navigator.vibrate)
    int32_t frameRate = 60;    // 30 or 60
    bool moveHintSeen = false; // the first run's hint has done its work

    static const Settings& current();
    // Replaces the settings, saves and applies them.
    static void change(const Settings& next);

    static std::filesystem::path path();
    // The sound's volumes and the frame rate, as the settings say.
    static void apply();
    // Forgets what was read (tests, another data folder).
    static void reset();

    bool operator==(const Settings&) const = default;
};

} // namespace cf
