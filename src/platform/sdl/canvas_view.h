#pragma once
// The 1080 x 1920 canvas fitted into an output of any size: scaled uniformly, centred, the rest
// left as bars (letterbox). All drawing happens in output pixels, so a high-DPI screen is sharp.
#include <algorithm>

#include "platform/engine/affine2.h"
#include "platform/engine/math.h"
#include "platform/engine/ui/layout.h"

namespace platform {

struct canvas_view {
    float scale = 0.5f;  // output pixels per canvas unit
    float offset_x = 0, offset_y = 0;
    int width = 540, height = 960;  // the canvas's area on the output, pixels

    static canvas_view fit(int output_w, int output_h) {
        canvas_view v;
        v.scale = std::min(output_w / engine::ui::canvas_width, output_h / engine::ui::canvas_height);
        if (v.scale <= 0) v.scale = 1e-3f;
        v.width = std::max(1, static_cast<int>(engine::ui::canvas_width * v.scale + 0.5f));
        v.height = std::max(1, static_cast<int>(engine::ui::canvas_height * v.scale + 0.5f));
        v.offset_x = static_cast<float>((output_w - v.width) / 2);
        v.offset_y = static_cast<float>((output_h - v.height) / 2);
        return v;
    }
    engine::affine2 canvas_to_output() const { return {scale, 0, 0, scale, offset_x, offset_y}; }
    engine::vec2 output_to_canvas(engine::vec2 p) const {
        return {(p.x - offset_x) / scale, (p.y - offset_y) / scale};
    }
};

}  // namespace platform
