#include "minigames/planet_layout.h"

#include <string>

namespace {
constexpr float margin = 8;  // how far beyond the view an edge may lie

planet_launcher launcher(layout_reader& r, const nlohmann::json& in, const layout_field& inside,
                         bool gifts_listed, const std::string& where) {
    planet_launcher out;
    // Inside the edges, or its meteorites would be taken back the moment they leave it.
    out.at = r.point_in(in, "at", inside, where);
    out.meteorites = r.pool_size(in, "meteorites", where);
    if (!gifts_listed) return out;
    if (r.failed() || !in.contains("gifts")) return out;
    const auto& gifts = r.list(in, "gifts", 0, static_cast<std::size_t>(out.meteorites), where);
    for (std::size_t i = 0; !r.failed() && i < gifts.size(); ++i) {
        const auto& g = gifts[i];
        if (!g.is_number_integer() || g.get<long long>() < 0 || g.get<long long>() >= out.meteorites) {
            r.fail(where + ": gift " + std::to_string(i) + " is not one of its meteorites (0 to " +
                   std::to_string(out.meteorites - 1) + ")");
            break;
        }
        out.gifts.push_back(static_cast<int>(g.get<long long>()));
    }
    return out;
}
}  // namespace

layout_load<planet_layout> read_planet_layout(std::string_view text) {
    layout_reader r(text);
    const auto& doc = r.root();
    planet_layout out;
    out.view = r.number(doc, "view", 2, 50);
    const layout_field view = view_field(out.view);

    // Each edge beyond the view, so nothing in sight is taken away, and not so far that a miss flies
    // on unseen for long.
    const auto& edges = r.member(doc, "edges");
    out.edges.left = r.coordinate(edges, "left", view.left - margin, view.left, "edges");
    out.edges.right = r.coordinate(edges, "right", view.right, view.right + margin, "edges");
    out.edges.bottom = r.coordinate(edges, "bottom", view.bottom - margin, view.bottom, "edges");
    out.edges.top = r.coordinate(edges, "top", view.top, view.top + margin, "edges");

    const float p = planet_layout::planet_radius;
    out.planet = r.point_in(doc, "planet", {view.left + p, view.right - p, view.bottom + p, view.top - p});
    out.bullets = r.pool_size(doc, "bullets");

    const auto& list = r.list(doc, "launchers", Game_5::launchers, Game_5::launchers);
    for (std::size_t k = 0; !r.failed() && k < out.launchers.size(); ++k)
        out.launchers[k] = launcher(r, list[k], out.edges, true, "launcher " + std::to_string(k));
    out.special = launcher(r, r.member(doc, "special"), out.edges, false, "special");
    return r.result(std::move(out));
}
