#include "minigames/course_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

struct kind_name {
    const char* name;
    course_kind kind;
};
constexpr kind_name kind_names[] = {
    {"ground", course_kind::ground}, {"platform", course_kind::platform}, {"death", course_kind::death},
    {"wall", course_kind::wall},     {"pillar", course_kind::pillar},     {"ceiling", course_kind::ceiling},
    {"save", course_kind::save},     {"finish", course_kind::finish},     {"crash", course_kind::crash},
    {"blink", course_kind::blink},   {"cloud", course_kind::cloud},
};

// Save points and the finish are bands across the whole course height, so a flying hero meets them too.
engine::vec2 default_size(course_kind kind) {
    switch (kind) {
        case course_kind::save:
            return {1.0f, 40.0f};
        case course_kind::finish:
            return {1.5f, 40.0f};
        case course_kind::cloud:
            return {4.0f, 2.0f};
        default:
            return {0, 0};
    }
}

bool needs_size(course_kind kind) {
    return default_size(kind).x == 0;
}

// A point of two finite numbers within the course's bounds, or the problem with it.
std::string read_point(const json& j, float limit, engine::vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return "is not [x, y]";
    const double x = j[0].get<double>(), y = j[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > limit || std::abs(y) > limit)
        return "is out of bounds";
    out = {static_cast<float>(x), static_cast<float>(y)};
    return {};
}

std::string read_items(const json& list, std::vector<course_item>& out, std::size_t& total) {
    if (!list.is_array()) return "\"items\" is not a list";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "item " + std::to_string(i);
        if (++total > course_limits::max_items)
            return "more than " + std::to_string(course_limits::max_items) + " items";
        const json& j = list[i];
        if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string()) return where + " has no kind";
        const std::string name = j["kind"].get<std::string>();
        const auto* found = std::find_if(std::begin(kind_names), std::end(kind_names),
                                         [&](const kind_name& k) { return name == k.name; });
        if (found == std::end(kind_names)) return where + " has an unknown kind \"" + name + "\"";
        course_item item;
        item.kind = found->kind;
        if (!j.contains("at")) return where + " has no \"at\"";
        if (auto p = read_point(j["at"], course_limits::max_coordinate, item.at); !p.empty())
            return where + ": \"at\" " + p;
        item.size = default_size(item.kind);
        if (j.contains("size")) {
            if (auto p = read_point(j["size"], course_limits::max_size, item.size); !p.empty())
                return where + ": \"size\" " + p;
        } else if (needs_size(item.kind)) {
            return where + " (" + name + ") has no \"size\"";
        }
        if (item.size.x <= 0 || item.size.y <= 0) return where + " has a size that is not positive";
        out.push_back(item);
    }
    return {};
}

// A piece stands between its neighbours, 16 units apart: nothing of it may reach outside x 0 to 16 of
// its own frame, or it would overlap them (a little rounding is allowed).
std::string outside_piece(const std::vector<course_item>& items) {
    constexpr float rounding = 0.001f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const course_item& it = items[i];
        const float left = it.at.x - it.size.x / 2, right = it.at.x + it.size.x / 2;
        if (left < -rounding || right > course_limits::piece_width + rounding)
            return "item " + std::to_string(i) + " reaches outside the piece's 16 units";
    }
    return {};
}

// --- Reachability -------------------------------------------------------------------------------

struct surface {
    float left, right, top;
};

bool is_solid(course_kind k) {
    return k == course_kind::ground || k == course_kind::platform || k == course_kind::wall ||
           k == course_kind::crash || k == course_kind::ceiling;
}

// How far a walking hero gets across gaps and up steps.
struct reach {
    float gap;
    float rise;
};

void add_surfaces(const std::vector<course_item>& items, engine::vec2 shift, std::vector<surface>& out) {
    for (const course_item& it : items)
        if (is_solid(it.kind))
            out.push_back({shift.x + it.at.x - it.size.x / 2, shift.x + it.at.x + it.size.x / 2,
                           shift.y + it.at.y + it.size.y / 2});
}

// From the surface under `from` along surfaces the hero can jump (or climb) to, does it come within
// reach of x = to?
bool walkable(const std::vector<surface>& surfaces, engine::vec2 from, float to, reach r) {
    std::vector<bool> reached(surfaces.size(), false);
    std::vector<std::size_t> open;
    int under = -1;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const surface& s = surfaces[i];
        if (from.x >= s.left && from.x <= s.right && s.top <= from.y + 0.1f &&
            (under < 0 || s.top > surfaces[static_cast<std::size_t>(under)].top))
            under = static_cast<int>(i);
    }
    if (under < 0) return false;
    reached[static_cast<std::size_t>(under)] = true;
    open.push_back(static_cast<std::size_t>(under));
    while (!open.empty()) {
        const surface a = surfaces[open.back()];
        open.pop_back();
        if (to >= a.left - r.gap && to <= a.right + r.gap) return true;
        for (std::size_t i = 0; i < surfaces.size(); ++i) {
            if (reached[i]) continue;
            const surface& b = surfaces[i];
            const float drop = std::max(0.0f, a.top - b.top);
            const float gap = r.gap + drop * 0.5f;
            const bool near = b.left <= a.right + gap && b.right >= a.left - gap;
            if (near && b.top <= a.top + r.rise) {
                reached[i] = true;
                open.push_back(i);
            }
        }
    }
    return false;
}

std::optional<engine::vec2> finish_of(const course_data& c) {
    for (const course_item& it : c.items)
        if (it.kind == course_kind::finish) return it.at;
    return std::nullopt;
}

std::string check_walking(const course_data& c, reach r) {
    const auto finish = finish_of(c);
    std::vector<surface> course;
    add_surfaces(c.items, {}, course);
    if (!c.pieces.empty()) {
        // Each piece must be crossed on its own, from level ground before it to level ground after it,
        // since the random course may put it anywhere.
        const float w = course_limits::piece_width;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const course_piece& p = c.pieces[i];
            for (std::size_t h = 0; h <= p.harder.size(); ++h) {
                std::vector<surface> piece{{-6, 0, 0}, {w, w + 6, 0}};
                add_surfaces(h == 0 ? p.items : p.harder[h - 1], {}, piece);
                if (!walkable(piece, {-1, 0.5f}, w + 1, r))
                    return "piece " + std::to_string(i) + (h ? " (harder " + std::to_string(h) + ")" : "") +
                           " cannot be crossed";
            }
        }
        course.push_back({w, w * 9, 0});  // where the eight picked pieces will stand
    }
    if (!walkable(course, c.start, finish->x, r)) return "the finish cannot be reached from the start";
    return {};
}

// A flying hero can go anywhere that is open; along the course the open spans it can move between must
// leave room for it all the way to the finish.
std::string check_flying(const course_data& c) {
    const auto finish = finish_of(c);
    // `climb` is how far the bird may move up or down from one sampled column to the next; it must stay
    // below the thinnest deadly strip, or the check would let the bird through the floor.
    constexpr float room = 1.2f, step = 0.25f, climb = 0.3f;
    struct span {
        float low, high;
    };
    const auto passable = [](course_kind k) {
        return k == course_kind::save || k == course_kind::finish || k == course_kind::cloud;
    };
    // The course's height is what its solid and deadly items span (its floor and sky): no way round
    // them. The save and finish bands reach far above and below and do not count.
    float bottom = c.start.y, top = c.start.y;
    for (const course_item& it : c.items) {
        if (passable(it.kind)) continue;
        bottom = std::min(bottom, it.at.y - it.size.y / 2);
        top = std::max(top, it.at.y + it.size.y / 2);
    }
    std::vector<span> reachable{{c.start.y - 0.5f, c.start.y + 0.5f}};
    for (float x = c.start.x; x <= finish->x; x += step) {
        std::vector<span> blocked;
        for (const course_item& it : c.items) {
            if (passable(it.kind)) continue;
            if (std::abs(x - it.at.x) <= it.size.x / 2)
                blocked.push_back({it.at.y - it.size.y / 2, it.at.y + it.size.y / 2});
        }
        std::sort(blocked.begin(), blocked.end(), [](const span& a, const span& b) { return a.low < b.low; });
        std::vector<span> open;
        float low = bottom;
        for (const span& b : blocked) {
            if (b.low > low) open.push_back({low, b.low});
            low = std::max(low, b.high);
        }
        if (top > low) open.push_back({low, top});
        std::vector<span> next;
        for (const span& o : open) {
            if (o.high - o.low < room) continue;
            const bool joined = std::any_of(reachable.begin(), reachable.end(), [&](const span& r) {
                return o.low <= r.high + climb && o.high >= r.low - climb;
            });
            if (joined) next.push_back(o);
        }
        if (next.empty()) return "the way is closed at x " + std::to_string(static_cast<int>(x));
        reachable = std::move(next);
    }
    return {};
}

}  // namespace

course_load read_course(std::string_view json_text) {
    course_load out;
    const json doc = json::parse(json_text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.problem = "it is not a JSON object";
        return out;
    }
    course_data c;
    const auto named = doc.find("controller");
    const std::string controller = named != doc.end() && named->is_string() ? named->get<std::string>() : "";
    if (controller == "Runner")
        c.controller = course_controller::Runner;
    else if (controller == "FlappyBird")
        c.controller = course_controller::FlappyBird;
    else if (controller == "HeroBox")
        c.controller = course_controller::HeroBox;
    else {
        out.problem = "\"controller\" is not Runner, FlappyBird or HeroBox";
        return out;
    }
    if (!doc.contains("start")) {
        out.problem = "it has no \"start\"";
        return out;
    }
    if (auto p = read_point(doc["start"], course_limits::max_coordinate, c.start); !p.empty()) {
        out.problem = "\"start\" " + p;
        return out;
    }
    std::size_t total = 0;
    if (auto p = read_items(doc.value("items", json::array()), c.items, total); !p.empty()) {
        out.problem = p;
        return out;
    }
    if (doc.contains("piece_width")) {
        // The spacing is the game's, not the file's: a course that asks for another is not ours.
        out.problem = "\"piece_width\" is not a course setting: the pieces stand 16 units apart";
        return out;
    }
    if (doc.contains("pieces")) {
        const json& pieces = doc["pieces"];
        if (!pieces.is_array() || pieces.size() > course_limits::max_pieces) {
            out.problem = "\"pieces\" is not a list of at most " + std::to_string(course_limits::max_pieces);
            return out;
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            course_piece piece;
            const json& j = pieces[i];
            if (!j.is_object()) {
                out.problem = "piece " + std::to_string(i) + " is not an object";
                return out;
            }
            if (auto p = read_items(j.value("items", json::array()), piece.items, total); !p.empty()) {
                out.problem = "piece " + std::to_string(i) + ": " + p;
                return out;
            }
            if (auto p = outside_piece(piece.items); !p.empty()) {
                out.problem = "piece " + std::to_string(i) + ": " + p;
                return out;
            }
            if (j.contains("harder")) {
                const json& harder = j["harder"];
                if (!harder.is_array() || harder.size() > course_limits::max_harder) {
                    out.problem = "piece " + std::to_string(i) + ": \"harder\" is not a list of at most " +
                                  std::to_string(course_limits::max_harder);
                    return out;
                }
                for (std::size_t h = 0; h < harder.size(); ++h) {
                    std::vector<course_item> items;
                    std::string p = read_items(harder[h], items, total);
                    if (p.empty()) p = outside_piece(items);
                    if (!p.empty()) {
                        out.problem =
                            "piece " + std::to_string(i) + " harder " + std::to_string(h + 1) + ": " + p;
                        return out;
                    }
                    piece.harder.push_back(std::move(items));
                }
            }
            if (j.contains("gift")) {
                engine::vec2 at;
                if (auto p = read_point(j["gift"], course_limits::piece_width * 4, at); !p.empty()) {
                    out.problem = "piece " + std::to_string(i) + ": \"gift\" " + p;
                    return out;
                }
                piece.gift = at;
            }
            c.pieces.push_back(std::move(piece));
        }
    }
    out.course = std::move(c);
    return out;
}

std::string check_course(const course_data& c) {
    const auto finish = finish_of(c);
    if (!finish) return "it has no finish";
    if (finish->x <= c.start.x) return "the finish is not ahead of the start";
    // The random course picks 8 different platforms and puts time bonuses on three of them.
    if (!c.pieces.empty() && c.pieces.size() < 8) return "a random course needs at least 8 pieces";
    switch (c.controller) {
        case course_controller::Runner:
            // A full leap carries the runner's centre 5.8 units over level ground, and its body is 0.8
            // wide: 6.4 from edge to edge, kept a little short. The exact arcs are tried in the tests.
            return check_walking(c, {6.4f, 4.5f});
        case course_controller::HeroBox:
            return check_walking(c, {0.6f, 6.0f});
        case course_controller::FlappyBird:
            return check_flying(c);
    }
    return {};
}
