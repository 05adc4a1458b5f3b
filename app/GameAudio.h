#pragma once
#include "CommandLine.h"

#include <nlohmann/json.hpp>

namespace app {

// Opens the sound for this session: the system's output in a window and in
// the browser, a device that plays nothing in a headless run (or the loopback
// mix into --audio-out's WAV), then applies --mute and the volume options.
// Without a device or the cooked sounds the game goes on silent.
void openGameAudio(const CommandLine& options);

// The dump's "audio" part: the device, voices sounding (all, interface,
// music), the music playing, the volumes, the live voices by sound and
// the voices started since open by sound.
nlohmann::json audioDump();

} // namespace app
