#pragma once
// A colour as four 8-bit channels (a background's colour).
#include <cstdint>

#include "platform/engine/math.h"

struct rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const rgba8&) const = default;
    engine::color to_color() const { return engine::color::from_bytes(r, g, b, a); }
};
