#include "minigames/crossbow_layout.h"

#include <cmath>

namespace {
constexpr float margin = 4;  // how far above the view a missed arrow may travel before it is taken back
constexpr int max_score = 100;

crossbow_item item(layout_reader& r, const nlohmann::json& in, int low, int high, const std::string& where) {
    crossbow_item out;
    out.picture = r.path(in, "picture", where);
    out.score = r.count(in, "score", low, high, where);
    return out;
}
}  // namespace

layout_load<crossbow_layout> read_crossbow_layout(std::string_view text) {
    layout_reader r(text);
    const auto& doc = r.root();
    crossbow_layout out;
    out.view = r.number(doc, "view", 2, 50);
    const layout_field view = view_field(out.view);
    out.top_y = r.coordinate(doc, "top_y", out.view, out.view + margin);

    // The whole target in sight.
    const float t = crossbow_layout::target_size / 2;
    const auto& target = r.member(doc, "target");
    out.target =
        r.point_in(target, "at", {view.left + t, view.right - t, view.bottom + t, view.top - t}, "target");
    out.rim = r.number(target, "rim", crossbow_layout::target_face, t, "target");

    // Under the target, below its lowest point, so an arrow shot straight up meets its face.
    const layout_field under{out.target.x - crossbow_layout::target_face,
                             out.target.x + crossbow_layout::target_face, view.bottom, out.target.y - t};
    out.crossbow = r.point_in(doc, "crossbow", under);

    out.arrows = r.pool_size(doc, "arrows");
    out.gift_pool = r.pool_size(doc, "gift_pool");
    out.bomb_pool = r.pool_size(doc, "bomb_pool");
    const auto& gifts = r.list(doc, "gifts", 1, crossbow_layout::max_gift_kinds);
    for (std::size_t i = 0; !r.failed() && i < gifts.size(); ++i)
        out.gifts.push_back(item(r, gifts[i], 1, max_score, "gift " + std::to_string(i)));
    out.bomb = item(r, r.member(doc, "bomb"), -max_score, -1, "bomb");
    return r.result(std::move(out));
}
