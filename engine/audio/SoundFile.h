#pragma once
#include "engine/audio/WavFile.h"

#include <string>

namespace eng {

// Decodes a sound file: an .ogg of Vorbis (everything the cooker makes) or
// a .wav of 16-bit PCM. False with a reason in `error`.
bool loadSoundFile(const std::string& path, Pcm& out, std::string& error);

} // namespace eng
