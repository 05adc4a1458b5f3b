/*
 * Holds one cached Settings object, filled from a JSON file on the first call of current() and
 * replaced by change(). read() starts from defaults, takes the volumes of the audio system if it
 * is open, and lays the file's values over them. change() updates the cache, writes the file and
 * then calls apply(), which reads the cache again and passes the volumes and frame rate to the
 * engine.
 */
#include "profile/Settings.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIO.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace cf {
namespace {

using json = nlohmann::json;

constexpr const char* kLogPrefix = "Settings: ";
constexpr size_t kMaxFileBytes = 64 * 1024;

// An empty optional means not read yet. References returned by current() point into this object,
// so they must not be used after reset().
std::optional<Settings>& loaded() {
    static std::optional<Settings> settings;
    return settings;
}

void setAside(const std::string& reason) {
    const std::filesystem::path file = Settings::path();
    const bool aside = eng::FileIO::setAside(file);
    eng::logError(kLogPrefix + std::string("the settings file ") + file.string() + " cannot be used (" + reason + ")" +
                  (aside ? "; kept aside as " + file.string() + ".damaged" : "") + "; the defaults stand");
}

// A missing key gives the fallback and a number outside 0..1 is clamped, but a value that is not a
// number throws and read() rejects the file.
float volume(const json& object, const char* key, float fallback) {
    return std::clamp(object.value(key, fallback), 0.0f, 1.0f);
}

Settings read() {
    Settings settings;
    // Only an already open audio system can supply the fallback volumes; before that they stay at
    // 1.0.
    if (eng::Audio::isOpen()) {
        settings.musicVolume = eng::Audio::musicVolume();
        settings.effectsVolume = eng::Audio::effectsVolume();
    }
    const std::filesystem::path file = Settings::path();
    if (!eng::FileIO::exists(file)) return settings;
    bool tooBig = false;
    const std::optional<std::string> text = eng::FileIO::readAllText(file, kMaxFileBytes, &tooBig);
    if (!text) {
        setAside(tooBig ? "too large" : "cannot be read");
        return settings;
    }
    const json object = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (object.is_discarded() || !object.is_object()) {
        setAside(object.is_discarded() ? "not JSON" : "not a JSON object");
        return settings;
    }
    try {
        // A missing version throws from at(), so it ends in the same handler as a wrong one.
        if (object.at("version").get<int32_t>() != Settings::kVersion) throw std::runtime_error("another version");
        settings.musicVolume = volume(object, "musicVolume", settings.musicVolume);
        settings.effectsVolume = volume(object, "effectsVolume", settings.effectsVolume);
        settings.damageNumbers = object.value("damageNumbers", settings.damageNumbers);
        // Only the exact text "fixed" selects the fixed joystick; another string, or no entry,
        // means floating.
        settings.joystickFloating = object.value("joystick", std::string("floating")) != "fixed";
        settings.joystickSize = std::clamp(object.value("joystickSize", settings.joystickSize), 0.75f, 1.25f);
        settings.vibration = object.value("vibration", settings.vibration);
        // Snaps to the two supported rates: 24 becomes 30, while 45 and 120 become 60.
        settings.frameRate = object.value("frameRate", settings.frameRate) <= 30 ? 30 : 60;
        settings.moveHintSeen = object.value("moveHintSeen", settings.moveHintSeen);
    } catch (const std::exception& e) {
        setAside(e.what());
        // Members read before the throw are already in settings, so a fresh object is returned
        // instead of a mixture.
        return Settings();
    }
    return settings;
}

void write(const Settings& s) {
    // Volumes in whole percent: 0.9, not 0.8999999761581421.
    const auto percent = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
    // The joystick size needs no rounding, since 0.75, 1 and 1.25 are exact in binary.
    const json object = {{"version", Settings::kVersion},
                         {"musicVolume", percent(s.musicVolume)},
                         {"effectsVolume", percent(s.effectsVolume)},
                         {"damageNumbers", s.damageNumbers},
                         {"joystick", s.joystickFloating ? "floating" : "fixed"},
                         {"joystickSize", s.joystickSize},
                         {"vibration", s.vibration},
                         {"frameRate", s.frameRate},
                         {"moveHintSeen", s.moveHintSeen}};
    std::string error;
    if (!eng::FileIO::writeAllTextAtomic(Settings::path(), object.dump(2) + "\n", &error))
        eng::logError(kLogPrefix + std::string("could not save the settings: ") + error);
}

} // namespace

std::filesystem::path Settings::path() { return eng::DataFolder::path() / "settings.json"; }

const Settings& Settings::current() {
    if (!loaded()) loaded() = read();
    return *loaded();
}

void Settings::change(const Settings& next) {
    // Comes first because apply() works from the cache. A failed write is only logged, so the new
    // settings still hold for this session.
    loaded() = next;
    write(next);
    apply();
}

void Settings::apply() {
    const Settings& s = current();
    eng::Audio::setMusicVolume(s.musicVolume);
    eng::Audio::setEffectsVolume(s.effectsVolume);
    // A setting of 30 is passed on as 30, one of 60 as 0.
    eng::Application::setFrameRateCap(s.frameRate < 60 ? s.frameRate : 0);
}

// The next current() reads the file again, from wherever the data folder is by then.
void Settings::reset() { loaded().reset(); }

} // namespace cf
