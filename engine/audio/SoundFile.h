#pragma once
#include "engine/audio/WavFile.h"

#include <string>

namespace eng {

// Decodes a cooked sound: a .wav of 16-bit PCM (effects) or an .ogg of
// Vorbis (music). False with a reason in `error`.
bool loadSoundFile(const std::string& path, Pcm& out, std::string& error);

} // namespace eng
