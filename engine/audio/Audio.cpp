/*
 * Mixes a fixed pool of sound effects and two crossfading music slots over one output device, all
 * held in a single mixer that exists only between a successful open and the next close. Play calls
 * merely queue requests; update, called with the elapsed seconds, retires finished voices, starts
 * the queued requests and moves the fades. Volume setters for music and effects store a level that
 * the next update passes on, while master, mute and suspend reach the device at once. Effect
 * voices take device voices 0 to kEffectVoices - 1, and the music slots follow with a base and a
 * layer voice each. Calls made while closed do nothing and return neutral values.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/io/FileIO.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

namespace eng {
namespace {

struct Sound {
    std::string name;
    SoundGroup group = SoundGroup::Effect;
    int priority = 0;    // higher wins a voice
    int cap = 4;         // voices of this sound at once
    float gain = 1.0f;   // the cooked level's trim
    float jitter = 0.0f; // random pitch spread, as a fraction (0.05 = +-5 %)
    float seconds = 0.0f;
    int deviceSound = -1;
    int64_t heard = 0; // voices started
};

// One effect voice; its index in the pool is also the device's voice number. A negative `sound`
// marks it free, and the other fields then hold leftovers that must not be read.
struct Voice {
    int sound = -1;
    int priority = 0;
    float gain = 1.0f; // the request's own level
    double endsAt = 0.0;
    uint64_t serial = 0; // start order: lower is older
};

// One sound's plays gathered since the last update; `count` is how many calls were merged into it.
struct Request {
    int sound = -1;
    float pitch = 1.0f;
    float gain = 1.0f;
    int count = 0;
};

// A music slot: a base track and its optional layer, faded as one.
struct MusicSlot {
    int base = -1;
    int layer = -1;
    float level = 0.0f;
    float target = 0.0f;
    float rate = 0.0f; // level change a second
};

struct Mixer {
    std::unique_ptr<AudioDevice> device;
    std::vector<Sound> sounds;
    std::array<Voice, Audio::kEffectVoices> voices{};
    std::array<Request, 32> pending{};
    int pendingCount = 0;
    std::array<MusicSlot, 2> music{};
    int currentSlot = 0;
    float layerLevel = 0.0f, layerTarget = 0.0f, layerRate = 0.0f;
    float duck = 1.0f, duckTarget = 1.0f;
    float master = 1.0f, musicVolume = 1.0f, effectsVolume = 1.0f;
    bool muted = false, suspended = false;
    // Concerns the effect voices only: music gains are worked out again on each update anyway.
    bool gainsDirty = true;
    // The sum of the clamped update steps, which voice end times are measured against; it is not
    // wall time.
    double clock = 0.0;
    uint64_t serial = 0;
    uint32_t noise = 0x9E3779B9u; // the pitch spread's own source: the game's random source stays untouched
    AudioStats stats;
    // The gain each music voice last received, so that unchanged ones need no device call. It must
    // match what the device holds: starting or stopping a voice puts it at 0.
    std::array<float, Audio::kMusicVoices> musicGainSent{};
};

Mixer* g_mixer = nullptr;

// The finite check comes first because std::clamp would let a NaN through; infinities become 0 as
// well, not 1.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// A xorshift step, which needs a nonzero state and never reaches zero from one. The low 24 bits,
// which a float holds exactly, are scaled to -1 to 1, both ends included.
float nextNoise(Mixer& m) {
    m.noise ^= m.noise << 13;
    m.noise ^= m.noise >> 17;
    m.noise ^= m.noise << 5;
    return static_cast<float>(m.noise & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

SoundGroup groupOf(const std::string& name) {
    if (name == "music") return SoundGroup::Music;
    if (name == "interface") return SoundGroup::Interface;
    return SoundGroup::Effect;
}

// The voice must be in use, since its `sound` indexes the list. Master volume is left out because
// the device applies it to the whole mix.
float effectGain(const Mixer& m, const Voice& v) { return m.sounds[v.sound].gain * v.gain * m.effectsVolume; }

// A voice for `s`: a free one, else the oldest of its own kind at its cap,
// else the least important and oldest when it matters no more than `s`.
int pickVoice(Mixer& m, int s) {
    const Sound& sound = m.sounds[s];
    int free = -1, ownCount = 0, ownOldest = -1, weakest = -1;
    for (int i = 0; i < Audio::kEffectVoices; ++i) {
        const Voice& v = m.voices[i];
        if (v.sound < 0) {
            if (free < 0) free = i;
            continue;
        }
        if (v.sound == s) {
            ++ownCount;
            if (ownOldest < 0 || v.serial < m.voices[ownOldest].serial) ownOldest = i;
        }
        // Equal priorities fall back to the serial, so among equals the one started first gives
        // way.
        if (weakest < 0 || v.priority < m.voices[weakest].priority ||
            (v.priority == m.voices[weakest].priority && v.serial < m.voices[weakest].serial))
            weakest = i;
    }
    // Tested before the free voices: a sound at its cap of 4 restarts its oldest voice even when
    // the pool has room, so one sound cannot fill it.
    if (ownCount >= sound.cap) return ownOldest;
    if (free >= 0) return free;
    // An equal priority is enough to take over: a new sound of priority 2 replaces the oldest
    // voice of priority 2, but is dropped when the weakest one playing has 3.
    if (weakest >= 0 && m.voices[weakest].priority <= sound.priority) return weakest;
    return -1;
}

void startRequest(Mixer& m, const Request& r) {
    const Sound& sound = m.sounds[r.sound];
    const int i = pickVoice(m, r.sound);
    if (i < 0) {
        ++m.stats.dropped;
        return;
    }
    if (m.voices[i].sound >= 0) {
        ++m.stats.stolen;
        m.device->stop(i);
    }
    // Several hits in one frame sound as one, louder by a little each.
    const float gain = r.gain * std::min(1.8f, 1.0f + 0.2f * static_cast<float>(r.count - 1));
    // With a jitter of 0.05 the factor lies between 0.95 and 1.05. The clamp below keeps the pitch
    // positive, which the division for the end time relies on.
    float pitch = r.pitch * (1.0f + sound.jitter * nextNoise(m));
    pitch = std::clamp(pitch, 0.25f, 4.0f);
    Voice& v = m.voices[i];
    v.sound = r.sound;
    v.priority = sound.priority;
    v.gain = gain;
    v.serial = ++m.serial;
    // Nobody asks the device whether a voice has ended; this estimate alone frees it. A 1 second
    // sound at pitch 2 is held for 0.52 seconds, the last 0.02 being a margin.
    v.endsAt = m.clock + sound.seconds / pitch + 0.02;
    m.device->start(i, sound.deviceSound, effectGain(m, v), pitch, false);
    ++m.stats.started;
    ++m.sounds[r.sound].heard;
}

float musicGain(const Mixer& m, int slot, bool layer) {
    const MusicSlot& s = m.music[slot];
    const int id = layer ? s.layer : s.base;
    if (id < 0) return 0.0f;
    float g = m.sounds[id].gain * s.level * m.duck * m.musicVolume;
    if (layer) g *= m.layerLevel;
    return g;
}

// Clearing the sent gains along with the voices matters: the next music in this slot starts at
// gain 0, and update compares against these values.
void stopSlot(Mixer& m, int slot) {
    for (int k = 0; k < 2; ++k) {
        const int voice = Audio::kEffectVoices + slot * 2 + k;
        m.device->stop(voice);
        m.musicGainSent[slot * 2 + k] = 0.0f;
    }
    m.music[slot] = MusicSlot{};
}

// Moves by at most `step` and stops exactly on the target, so callers may compare a finished fade
// with its end value.
float approach(float value, float target, float step) {
    if (value < target) return std::min(target, value + step);
    return std::max(target, value - step);
}

void applyMaster(Mixer& m) { m.device->setMasterGain(m.muted || m.suspended ? 0.0f : m.master); }

// Fails only when the manifest as a whole is unusable. A row that lacks its name or file, cannot
// be loaded or is refused by the device is skipped and takes no index, so sound indices may differ
// from row numbers.
bool loadManifest(Mixer& m, const std::string& path, std::string& error) {
    const std::optional<std::string> text = FileIO::readAllText(path);
    if (!text) {
        error = "cannot read " + path;
        return false;
    }
    // Exceptions are turned off: malformed text yields a discarded value, which the object test
    // below rejects.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_array()) {
        error = path + ": not a sound manifest";
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const auto& row : doc["sounds"]) {
        if (!row.is_object() || !row.contains("name") || !row.contains("file")) continue;
        Sound s;
        s.name = row.value("name", std::string());
        s.group = groupOf(row.value("group", std::string("effect")));
        s.priority = row.value("priority", 0);
        // At least 1, because a cap of 0 would count as reached with no voice to reuse, and
        // pickVoice would refuse the sound each time.
        s.cap = std::max(1, row.value("cap", 4));
        s.gain = clamp01(row.value("gain", 1.0f));
        s.jitter = std::clamp(row.value("jitter", 0.0f), 0.0f, 0.5f);
        s.seconds = row.value("seconds", 0.0f);
        const std::string file = (folder / row.value("file", std::string())).string();
        if (m.device->wantsSamples()) {
            Pcm pcm;
            std::string why;
            if (!loadSoundFile(file, pcm, why)) {
                log("audio: " + s.name + ": " + why);
                continue;
            }
            // The decoded length replaces the manifest's, which serves only devices that take no
            // samples; voice end times depend on it.
            s.seconds = static_cast<float>(pcm.frames()) / static_cast<float>(pcm.rate);
            s.deviceSound = m.device->addSound({pcm.samples.data(), pcm.frames(), pcm.channels, pcm.rate});
        } else {
            s.deviceSound = m.device->addSound({});
        }
        if (s.deviceSound < 0) {
            log("audio: " + s.name + ": the device refused it");
            continue;
        }
        m.sounds.push_back(std::move(s));
    }
    return true;
}

} // namespace

// Whatever was open is closed first, so a failed open leaves audio closed rather than on the old
// device. The mixer becomes global only once the manifest has loaded; until then the local pointer
// frees it on failure.
bool Audio::open(std::unique_ptr<AudioDevice> device, const std::string& manifestPath, std::string& error) {
    close();
    if (!device) {
        error = "no audio device";
        return false;
    }
    auto m = std::make_unique<Mixer>();
    m->device = std::move(device);
    if (!loadManifest(*m, manifestPath, error)) return false;
    m->stats.device = m->device->name();
    g_mixer = m.release();
    applyMaster(*g_mixer);
    return true;
}

// Destroys the device along with the mixer. Sound indices and name views handed out earlier must
// not be used afterwards.
void Audio::close() {
    delete g_mixer;
    g_mixer = nullptr;
}

bool Audio::isOpen() { return g_mixer != nullptr; }

int Audio::find(std::string_view name) {
    if (!g_mixer) return -1;
    const auto& sounds = g_mixer->sounds;
    for (size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i].name == name) return static_cast<int>(i);
    return -1;
}

// Repeats before the next update merge into one request that keeps the highest gain and the
// highest pitch asked for. Music sounds are ignored here; they go through playMusic.
void Audio::play(int sound, float pitch, float gain) {
    Mixer* m = g_mixer;
    if (!m || sound < 0 || sound >= static_cast<int>(m->sounds.size())) return;
    if (m->sounds[sound].group == SoundGroup::Music) return;
    for (int i = 0; i < m->pendingCount; ++i) {
        Request& r = m->pending[i];
        if (r.sound != sound) continue;
        ++r.count;
        r.gain = std::max(r.gain, gain);
        r.pitch = std::max(r.pitch, pitch);
        ++m->stats.merged;
        return;
    }
    // Reached only by a sound not queued yet: merging is tried first, so a full queue still
    // accepts repeats.
    if (m->pendingCount == static_cast<int>(m->pending.size())) {
        ++m->stats.dropped;
        return;
    }
    m->pending[m->pendingCount++] = {sound, pitch, gain, 1};
}

void Audio::play(std::string_view name, float pitch, float gain) { play(find(name), pitch, gain); }

// Counts queued requests too, so a sound shows up right after play; merged repeats count as one.
int Audio::playing(int sound) {
    if (!g_mixer) return 0;
    int n = 0;
    for (const Voice& v : g_mixer->voices) n += v.sound == sound;
    for (int i = 0; i < g_mixer->pendingCount; ++i) n += g_mixer->pending[i].sound == sound;
    return n;
}

int64_t Audio::heard(int sound) {
    if (!g_mixer || sound < 0 || sound >= static_cast<int>(g_mixer->sounds.size())) return 0;
    return g_mixer->sounds[sound].heard;
}

void Audio::playMusic(std::string_view base, std::string_view layer, float fadeSeconds) {
    Mixer* m = g_mixer;
    if (!m) return;
    const int b = find(base), l = layer.empty() ? -1 : find(layer);
    MusicSlot& now = m->music[m->currentSlot];
    // Music already playing goes on undisturbed, and the layer and fade arguments are ignored.
    // After stopMusic the target is 0, so the same name starts afresh.
    if (b >= 0 && now.base == b && now.target > 0.0f) return;
    const float fade = std::max(fadeSeconds, 0.01f);
    // The outgoing slot fades from where it is; the other slot takes the new music.
    now.target = 0.0f;
    // The rate is scaled to the level reached: from 0.5 with a 2 second fade it falls 0.25 a
    // second and still takes 2 seconds.
    now.rate = std::max(now.level, 0.01f) / fade;
    const int next = 1 - m->currentSlot;
    // With two slots only, a track still fading out here is cut off when a third one is asked for.
    stopSlot(*m, next);
    m->currentSlot = next;
    // An unknown or empty base name thus fades the old music out and leaves an empty slot current.
    if (b < 0) return;
    MusicSlot& slot = m->music[next];
    slot.base = b;
    slot.layer = l;
    slot.level = 0.0f;
    slot.target = 1.0f;
    slot.rate = 1.0f / fade;
    // The layer starts silent with each new track, so setMusicLayer has to be called after
    // playMusic.
    m->layerLevel = m->layerTarget = 0.0f;
    const int voices[2] = {kEffectVoices + next * 2, kEffectVoices + next * 2 + 1};
    const int ids[2] = {m->sounds[b].deviceSound, l >= 0 ? m->sounds[l].deviceSound : -1};
    const float gains[2] = {0.0f, 0.0f};
    // One call starts both voices, so base and layer begin together and the layer can be faded in
    // later in step.
    m->device->startTogether(voices, l >= 0 ? 2 : 1, ids, gains);
}

// The slot stays current and keeps its voices until update has faded it to 0; musicName is empty
// at once.
void Audio::stopMusic(float fadeSeconds) {
    Mixer* m = g_mixer;
    if (!m) return;
    MusicSlot& now = m->music[m->currentSlot];
    now.target = 0.0f;
    now.rate = std::max(now.level, 0.01f) / std::max(fadeSeconds, 0.01f);
}

void Audio::setMusicLayer(float level, float fadeSeconds) {
    Mixer* m = g_mixer;
    if (!m) return;
    m->layerTarget = clamp01(level);
    m->layerRate = 1.0f / std::max(fadeSeconds, 0.01f);
}

void Audio::setMusicDuck(float level) {
    if (g_mixer) g_mixer->duckTarget = clamp01(level);
}

std::string_view Audio::musicName() {
    if (!g_mixer) return {};
    const MusicSlot& now = g_mixer->music[g_mixer->currentSlot];
    return now.base >= 0 && now.target > 0.0f ? std::string_view(g_mixer->sounds[now.base].name) : std::string_view();
}

void Audio::setMasterVolume(float v) {
    if (!g_mixer) return;
    g_mixer->master = clamp01(v);
    applyMaster(*g_mixer);
}
void Audio::setMusicVolume(float v) {
    // No dirty flag is needed: update compares the music gains with those last sent.
    if (g_mixer) g_mixer->musicVolume = clamp01(v);
}
void Audio::setEffectsVolume(float v) {
    if (!g_mixer) return;
    g_mixer->effectsVolume = clamp01(v);
    g_mixer->gainsDirty = true;
}
float Audio::masterVolume() { return g_mixer ? g_mixer->master : 0.0f; }
float Audio::musicVolume() { return g_mixer ? g_mixer->musicVolume : 0.0f; }
float Audio::effectsVolume() { return g_mixer ? g_mixer->effectsVolume : 0.0f; }

void Audio::setMuted(bool muted) {
    if (!g_mixer) return;
    g_mixer->muted = muted;
    applyMaster(*g_mixer);
}

void Audio::setSuspended(bool suspended) {
    if (!g_mixer || g_mixer->suspended == suspended) return;
    g_mixer->suspended = suspended;
    applyMaster(*g_mixer);
}

// Voices are retired before requests start, so one that ends in this step can be reused in it.
void Audio::update(float seconds) {
    Mixer* m = g_mixer;
    if (!m) return;
    // A long stall counts as at most 0.25 seconds, which keeps fades from jumping to their end; a
    // non-finite step counts as 0.
    const float dt = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 0.25f) : 0.0f;
    m->clock += dt;
    for (int i = 0; i < kEffectVoices; ++i) {
        Voice& v = m->voices[i];
        if (v.sound >= 0 && v.endsAt <= m->clock) v.sound = -1;
    }
    // The important requests first, so a full pool keeps them.
    std::sort(m->pending.begin(), m->pending.begin() + m->pendingCount, [m](const Request& a, const Request& b) {
        return m->sounds[a.sound].priority > m->sounds[b.sound].priority;
    });
    for (int i = 0; i < m->pendingCount; ++i) startRequest(*m, m->pending[i]);
    m->pendingCount = 0;
    if (m->gainsDirty) {
        for (int i = 0; i < kEffectVoices; ++i)
            if (m->voices[i].sound >= 0) m->device->setGain(i, effectGain(*m, m->voices[i]));
        m->gainsDirty = false;
    }

    // A fixed speed of 2 a second: ducking from 1 to 0.4 takes 0.3 seconds.
    m->duck = approach(m->duck, m->duckTarget, dt * 2.0f);
    m->layerLevel = approach(m->layerLevel, m->layerTarget, dt * m->layerRate);
    for (int slot = 0; slot < 2; ++slot) {
        MusicSlot& s = m->music[slot];
        if (s.base < 0) continue;
        s.level = approach(s.level, s.target, dt * s.rate);
        // The target is tested too, because a slot that has just begun fading in may also be at
        // level 0.
        if (s.level <= 0.0f && s.target <= 0.0f) {
            stopSlot(*m, slot);
            continue;
        }
        for (int k = 0; k < 2; ++k) {
            const float g = musicGain(*m, slot, k == 1);
            float& sent = m->musicGainSent[slot * 2 + k];
            // The comparison is with the last gain sent, not the last one computed, so tiny steps
            // of a slow fade add up until they are sent.
            if (std::fabs(g - sent) > 1e-4f) {
                m->device->setGain(kEffectVoices + slot * 2 + k, g);
                sent = g;
            }
        }
    }
    m->device->endFrame(dt);
}

AudioStats Audio::stats() {
    if (!g_mixer) return {};
    AudioStats s = g_mixer->stats;
    s.seconds = g_mixer->clock;
    // The voice counts are taken afresh from the current state; the other counters have
    // accumulated since open.
    s.voices = s.interfaceVoices = s.musicVoices = 0;
    for (const Voice& v : g_mixer->voices) {
        if (v.sound < 0) continue;
        ++s.voices;
        if (g_mixer->sounds[v.sound].group == SoundGroup::Interface) ++s.interfaceVoices;
    }
    for (int slot = 0; slot < 2; ++slot) {
        const MusicSlot& m = g_mixer->music[slot];
        // A layer counts only once it has been faded up, though its voice runs from the start.
        if (m.base >= 0 && m.level > 0.0f) s.musicVoices += m.layer >= 0 && g_mixer->layerLevel > 0.0f ? 2 : 1;
    }
    return s;
}

int Audio::soundCount() { return g_mixer ? static_cast<int>(g_mixer->sounds.size()) : 0; }
// The view points into the mixer's own list and ends with close.
std::string_view Audio::soundName(int index) {
    return g_mixer && index >= 0 && index < soundCount() ? std::string_view(g_mixer->sounds[index].name)
                                                         : std::string_view();
}
SoundGroup Audio::soundGroup(int index) {
    return g_mixer && index >= 0 && index < soundCount() ? g_mixer->sounds[index].group : SoundGroup::Effect;
}

} // namespace eng
