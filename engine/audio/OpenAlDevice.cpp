/*
 * Carries out the mixer's voice commands through OpenAL, with voice number i being the i-th source
 * and a sound's index being its place among the buffers. Opening makes the device, then the
 * context, then the sources, and each later step relies on the one before. Sounds must be added
 * before a start call can name them. The same voice code serves two outputs: the system's device,
 * which plays on its own clock, and a loopback device, which advances only when endFrame asks for
 * samples and writes them to the WAV stream.
 */
#include "engine/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#if !defined(__EMSCRIPTEN__)
#include <AL/alext.h>
#endif

#include <cmath>

namespace eng {

// Defined here so that the header needs no OpenAL types. The render pointer is set only by
// openLoopback.
struct OpenAlDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
#if !defined(__EMSCRIPTEN__)
    LPALCRENDERSAMPLESSOFT render = nullptr;
#endif
};

// Also cleans up a half-finished open, so each handle is checked first. Sources go before buffers
// because OpenAL refuses to delete a buffer still attached to a source, and both go while the
// context is current. The context must be destroyed before its device is closed.
OpenAlDevice::~OpenAlDevice() {
    if (!_al) return;
    if (_al->context) {
        if (!_sources.empty()) {
            alSourceStopv(static_cast<ALsizei>(_sources.size()), _sources.data());
            alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
        }
        if (!_buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_al->context);
    }
    if (_al->device) alcCloseDevice(_al->device);
#if !defined(__EMSCRIPTEN__)
    _wav.close();
#endif
}

const char* OpenAlDevice::name() const {
#if !defined(__EMSCRIPTEN__)
    if (_wav.isOpen()) return "loopback";
#endif
    return "openal";
}

bool OpenAlDevice::makeSources(int voices, std::string& error) {
    _sources.resize(static_cast<size_t>(voices));
    // Clears any earlier error, so that the check below reports on alGenSources alone. The call is
    // all or nothing: after a failure the names are dropped, and the destructor has no sources to
    // delete.
    alGetError();
    alGenSources(voices, _sources.data());
    if (alGetError() != AL_NO_ERROR) {
        _sources.clear();
        error = "OpenAL gave fewer than " + std::to_string(voices) + " sources";
        return false;
    }
    for (unsigned s : _sources) {
        // Every sound plays at the listener: no distance, no panning.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
    }
    return true;
}

// A failed step returns null, and the destructor of `d` releases whatever was made up to then.
std::unique_ptr<OpenAlDevice> OpenAlDevice::open(int voices, std::string& error) {
    std::unique_ptr<OpenAlDevice> d(new OpenAlDevice());
    d->_al = std::make_unique<Handles>();
    d->_al->device = alcOpenDevice(nullptr);
    if (!d->_al->device) {
        error = "no audio output device";
        return nullptr;
    }
    d->_al->context = alcCreateContext(d->_al->device, nullptr);
    if (!d->_al->context || !alcMakeContextCurrent(d->_al->context)) {
        error = "cannot make an OpenAL context";
        return nullptr;
    }
    if (!d->makeSources(voices, error)) return nullptr;
    return d;
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::openLoopback(int voices, const std::string& wavPath, int rate,
                                                         std::string& error) {
#if defined(__EMSCRIPTEN__)
    (void)voices;
    (void)wavPath;
    (void)rate;
    error = "the browser has no loopback mix";
    return nullptr;
#else
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "this OpenAL has no loopback mix (ALC_SOFT_loopback)";
        return nullptr;
    }
    auto openLoop =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    std::unique_ptr<OpenAlDevice> d(new OpenAlDevice());
    d->_al = std::make_unique<Handles>();
    // Extension functions are not linked directly but looked up by name, and either lookup can
    // give null, hence the joint check below.
    d->_al->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    d->_al->device = openLoop ? openLoop(nullptr) : nullptr;
    if (!d->_al->device || !d->_al->render) {
        error = "cannot open OpenAL's loopback device";
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   rate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    d->_al->context = alcCreateContext(d->_al->device, attributes);
    if (!d->_al->context || !alcMakeContextCurrent(d->_al->context)) {
        error = "OpenAL's loopback device refuses 32-bit float stereo at " + std::to_string(rate) + " Hz";
        return nullptr;
    }
    if (!d->makeSources(voices, error)) return nullptr;
    if (!d->_wav.open(wavPath, 2, rate)) {
        error = "cannot write " + wavPath;
        return nullptr;
    }
    d->_rate = rate;
    // A frame of a quarter second at most (the mixer clamps longer ones).
    d->_render.resize(static_cast<size_t>(rate / 4 + 2) * 2);
    return d;
#endif
}

// Indices stay valid for the device's life, since buffers are only appended. Empty input and
// samples OpenAL refuses return -1 and take up no index.
int OpenAlDevice::addSound(const PcmView& pcm) {
    if (!pcm.samples || pcm.frames == 0) return -1;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples,
                 static_cast<ALsizei>(pcm.frames * pcm.channels * sizeof(int16_t)), pcm.rate);
    // OpenAL keeps the first error until it is read, so one check covers both calls above. If no
    // buffer was made the name is still 0, which alDeleteBuffers ignores.
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return -1;
    }
    _buffers.push_back(buffer);
    return static_cast<int>(_buffers.size()) - 1;
}

void OpenAlDevice::start(int voice, int sound, float gain, float pitch, bool loop) {
    const ALuint s = _sources[static_cast<size_t>(voice)];
    // A source must be stopped before its buffer can change; this also cuts off whatever the voice
    // was playing.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(_buffers[static_cast<size_t>(sound)]));
    alSourcef(s, AL_GAIN, gain);
    alSourcef(s, AL_PITCH, pitch);
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(s);
}

// A negative sound leaves its voice untouched, so a base without a layer can pass through here.
// The sources that remain are packed at the front of `ids`, which takes eight at most.
void OpenAlDevice::startTogether(const int* voices, int count, const int* sounds, const float* gains) {
    ALuint ids[8];
    int n = 0;
    for (int i = 0; i < count && n < 8; ++i) {
        if (sounds[i] < 0) continue;
        const ALuint s = _sources[static_cast<size_t>(voices[i])];
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, static_cast<ALint>(_buffers[static_cast<size_t>(sounds[i])]));
        alSourcef(s, AL_GAIN, gains[i]);
        alSourcef(s, AL_PITCH, 1.0f);
        alSourcei(s, AL_LOOPING, AL_TRUE);
        ids[n++] = s;
    }
#if defined(__EMSCRIPTEN__)
    // Emscripten 3.1.6's alSourcePlayv fails on its own list; sources started
    // in one call from the page share the audio clock's instant anyway.
    for (int i = 0; i < n; ++i) alSourcePlay(ids[i]);
#else
    if (n > 0) alSourcePlayv(n, ids);
#endif
}

void OpenAlDevice::setGain(int voice, float gain) { alSourcef(_sources[static_cast<size_t>(voice)], AL_GAIN, gain); }

void OpenAlDevice::stop(int voice) { alSourceStop(_sources[static_cast<size_t>(voice)]); }

void OpenAlDevice::setMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void OpenAlDevice::endFrame(float seconds) {
#if !defined(__EMSCRIPTEN__)
    if (!_wav.isOpen()) return;
    // Carries the fraction of a sample between frames, so rounding never adds up to drift. At
    // 22050 Hz, frames of 0.125 s owe 2756.25 samples each: three render 2756 and the fourth 2757.
    // Whatever exceeds the buffer also stays owed and is rendered by later calls.
    _owed += static_cast<double>(seconds) * _rate;
    const size_t most = _render.size() / 2;
    size_t frames = static_cast<size_t>(std::floor(_owed));
    if (frames > most) frames = most;
    if (frames == 0) return;
    _owed -= static_cast<double>(frames);
    _al->render(_al->device, _render.data(), static_cast<ALCsizei>(frames));
    _wav.write(_render.data(), frames);
#else
    (void)seconds;
#endif
}

} // namespace eng
