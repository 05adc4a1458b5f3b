#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

// How a channel moves between two keys: straight interpolation, or holding
// each key's value until the next key's time.
enum class Interpolation : uint8_t { Linear, Stepped };

template <class Value>
struct Key {
    float time = 0.0f; // seconds from the clip's start
    Value value{};
};

inline float interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 interpolate(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Color interpolate(Color a, Color b, float t) { return Color::lerp(a, b, t); }

// Keyframes of one animated value of one part. Keys are kept in time order
// (SkeletonData sorts them when a clip is added).
template <class Value>
struct Channel {
    std::vector<Key<Value>> keys;
    Interpolation interpolation = Interpolation::Linear;

    bool empty() const { return keys.empty(); }

    // The value at `time`: the first key's value before it, the last key's
    // after it. Only call on a channel with keys.
    Value sample(float time) const {
        auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Key<Value>& key) { return t < key.time; });
        if (after == keys.begin()) return keys.front().value;
        if (after == keys.end()) return keys.back().value;
        const Key<Value>& before = *(after - 1);
        if (interpolation == Interpolation::Stepped) return before.value;
        float span = after->time - before.time;
        return interpolate(before.value, after->value, (time - before.time) / span);
    }
};

} // namespace eng
