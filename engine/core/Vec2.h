/*
 * Float arithmetic on an x/y pair that is passed by value and shares no state. The compound
 * operators change the object and return it, the others build a new pair, and distance() is the
 * length of a difference.
 */
#pragma once
#include <cmath>

namespace eng {

// A 2D vector in world units (or pixels where a function says so).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Spares the root where only an order is needed: within 5 units means at most 25 here.
    constexpr float sqrLength() const { return x * x + y * y; }
    // The unit vector in the same direction; the zero vector stays zero.
    Vec2 normalized() const {
        float len = length();
        // {3, 4} has length 5 and gives {0.6, 0.8}. A length of 1e-6 or less gives zero, which
        // also avoids dividing by 0.
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

} // namespace eng
