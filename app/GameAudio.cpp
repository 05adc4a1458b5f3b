/*
 * Chooses an output device from the command line, hands it to the engine's audio together with the
 * sound list, and reports the audio state as JSON. Failures are logged, not returned, so the
 * caller carries on either way.
 */
#include "GameAudio.h"

#include "engine/audio/Audio.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Log.h"

namespace app {

void openGameAudio(const CommandLine& options) {
    std::string error;
    std::unique_ptr<eng::AudioDevice> device;
    // A WAV path wins over the headless test, so a windowed run with one also goes to the
    // loopback.
    if (!options.audioOut.empty()) {
        device = eng::OpenAlDevice::openLoopback(eng::Audio::kVoices, options.audioOut, 22050, error);
        if (!device) eng::log("audio: --audio-out: " + error);
    } else if (!options.headless) {
        device = eng::OpenAlDevice::open(eng::Audio::kVoices, error);
        if (!device) eng::log("audio: " + error + "; playing silent");
    }
    // Reached with no device both by a plain headless run and by a failed open above.
    if (!device) device = std::make_unique<eng::NullAudioDevice>();
    if (!eng::Audio::open(std::move(device), std::string(CF_ASSET_DIR) + "/sounds.json", error)) {
        eng::log("audio: " + error + "; playing silent");
        // Leaves before the mute and volume options are applied.
        return;
    }
    eng::Audio::setMuted(options.mute);
    // Tests whether the option was given, not its value: a volume of 0 is still applied.
    if (options.musicVolume) eng::Audio::setMusicVolume(*options.musicVolume);
    if (options.effectsVolume) eng::Audio::setEffectsVolume(*options.effectsVolume);
}

nlohmann::json audioDump() {
    const eng::AudioStats s = eng::Audio::stats();
    // Made objects explicitly because a default json value is null; with no sounds these print as
    // {}.
    nlohmann::json playing = nlohmann::json::object(), heard = nlohmann::json::object();
    for (int i = 0; i < eng::Audio::soundCount(); ++i) {
        const std::string name(eng::Audio::soundName(i));
        // Zero counts are left out, so a sound that has ended can be in `heard` but missing from
        // `playing`.
        if (int n = eng::Audio::playing(i)) playing[name] = n;
        if (int64_t n = eng::Audio::heard(i)) heard[name] = n;
    }
    return {{"device", s.device},
            {"seconds", s.seconds},
            {"voices", s.voices},
            {"interfaceVoices", s.interfaceVoices},
            {"musicVoices", s.musicVoices},
            {"started", s.started},
            {"merged", s.merged},
            {"dropped", s.dropped},
            {"music", std::string(eng::Audio::musicName())},
            {"masterVolume", eng::Audio::masterVolume()},
            {"musicVolume", eng::Audio::musicVolume()},
            {"effectsVolume", eng::Audio::effectsVolume()},
            {"playing", playing},
            {"heard", heard}};
}

} // namespace app
