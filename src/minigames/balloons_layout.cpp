#include "minigames/balloons_layout.h"

#include <string>

namespace {
// How far beyond the view a balloon may start or be taken off: rising at 4 units a second, it is in
// sight within a second.
constexpr float margin = 4;
}  // namespace

layout_load<balloons_layout> read_balloons_layout(std::string_view text) {
    layout_reader r(text);
    const auto& doc = r.root();
    balloons_layout out;
    out.view = r.number(doc, "view", 2, 50);
    const layout_field view = view_field(out.view);
    out.launch_y = r.coordinate(doc, "launch_y", -out.view - margin, -out.view);
    out.top_y = r.coordinate(doc, "top_y", out.view, out.view + margin);
    const auto& list = r.list(doc, "balloons", Game_1::balls, Game_1::balls);
    // A lane keeps the whole balloon in sight.
    const float lanes_left = view.left + balloons_layout::balloon_width / 2;
    const float lanes_right = view.right - balloons_layout::balloon_width / 2;
    for (std::size_t i = 0; i < out.balloons.size() && !r.failed(); ++i) {
        const std::string where = "balloon " + std::to_string(i);
        const auto& b = list[i];
        balloon_place& place = out.balloons[i];
        place.x = r.coordinate(b, "x", lanes_left, lanes_right, where);
        place.gift = r.flag(b, "gift", false, where);
        place.bomb = r.flag(b, "bomb", false, where);
    }
    return r.result(std::move(out));
}
