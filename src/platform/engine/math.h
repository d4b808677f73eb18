/*
 * Plain values with defaults; the vector operators work component by component, and == compares
 * floats exactly, without tolerance.
 */
#pragma once
// Small value types shared by the engine and the game.
#include <cmath>
#include <cstdint>

namespace engine {

struct vec2 {
    float x = 0, y = 0;
    vec2 operator+(vec2 o) const { return {x + o.x, y + o.y}; }
    vec2 operator-(vec2 o) const { return {x - o.x, y - o.y}; }
    vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const vec2&) const = default;
};

struct vec3 {
    float x = 0, y = 0, z = 0;
    vec3 operator+(vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    vec3 operator-(vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const vec3&) const = default;
};

// Colour channels 0..1, like the profile's name colour.
struct color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const color&) const = default;
    // Maps 0..255 to 0..1: 255 gives 1 and 51 gives 0.2. Alpha is opaque unless given.
    static color from_bytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

struct rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a rect of no size still contains its own corner; a
    // negative width or height contains nothing.
    bool contains(vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

}  // namespace engine
