#pragma once
// What the readers of the mini-games' layout files (levels/Mini_game_N.json: pool sizes, spawn
// places, the field's bounds, the cards' grid) share. A file comes from outside the code, so every
// value is looked up through a reader that checks it is there, of its kind and within its bounds; the
// first one that is not becomes the reader's problem, and later reads answer harmless defaults, so a
// game's reader stays a plain list of reads with one check of the problem at the end.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/math.h"

// What a layout file gives a scene, or why it was refused.
template <class Layout>
struct layout_load {
    std::optional<Layout> layout;
    std::string problem;
};

// A rectangle of world units that positions must lie inside.
struct layout_field {
    float left = 0, right = 0, bottom = 0, top = 0;
    bool contains(engine::vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

namespace layout_limits {
inline constexpr int max_pool = 64;            // more items than a pool could ever have out at once
inline constexpr float max_coordinate = 1000;  // world units, or canvas units for the cards
}  // namespace layout_limits

// The view of a world game: a portrait camera showing 2 * half_height units from the bottom to the top.
layout_field view_field(float half_height);

class layout_reader {
  public:
    using json = nlohmann::json;

    // Parses the text; one that is not a JSON object is the problem.
    explicit layout_reader(std::string_view text);

    const json& root() const { return root_; }
    bool failed() const { return !problem_.empty(); }
    const std::string& problem() const { return problem_; }
    // Notes a problem of the caller's own checks (only the first one is kept).
    void fail(const std::string& what);
    // What the reading gives: the layout read, or none and the problem.
    template <class Layout>
    layout_load<Layout> result(Layout&& layout) const {
        if (failed()) return {std::nullopt, problem_};
        return {std::forward<Layout>(layout), {}};
    }

    // `where` names the place in the file for the message ("balloon 3"); empty at the top level.
    const json& member(const json& in, const char* key, const std::string& where = {});
    float number(const json& in, const char* key, float low, float high, const std::string& where = {});
    // A whole number from `low` to `high`; a pool's size is a count from 1 to max_pool.
    int count(const json& in, const char* key, int low, int high, const std::string& where = {});
    int pool_size(const json& in, const char* key, const std::string& where = {});
    bool flag(const json& in, const char* key, bool otherwise, const std::string& where = {});
    // A resource path, such as a picture's ("MiniGame/Gift").
    std::string path(const json& in, const char* key, const std::string& where = {});
    // One coordinate of a place, which must lie from `low` to `high`: "off the field" otherwise.
    float coordinate(const json& in, const char* key, float low, float high, const std::string& where = {});
    engine::vec2 point(const json& in, const char* key, const std::string& where = {});
    // A point that must lie inside `field`: "off the field" otherwise.
    engine::vec2 point_in(const json& in, const char* key, const layout_field& field,
                          const std::string& where = {});
    // A list with `low` to `high` entries (the entries are the caller's to read).
    const json& list(const json& in, const char* key, std::size_t low, std::size_t high,
                     const std::string& where = {});

  private:
    std::string name(const char* key, const std::string& where) const;
    json root_;
    std::string problem_;
    static const json none_;
};

// The text of "levels/<scene_name>" in the game's assets (minigames/level_files.cpp).
std::optional<std::string> level_text(const std::string& scene_name);

// A layout as the scene reads it: that file through `read`, with the file's name in the problem.
template <class Layout>
layout_load<Layout> load_layout(const std::string& scene_name,
                                layout_load<Layout> (*read)(std::string_view)) {
    const std::string file = "levels/" + scene_name + ".json";
    const std::optional<std::string> text = level_text(scene_name);
    if (!text) return {std::nullopt, file + " is missing"};
    layout_load<Layout> out = read(*text);
    if (!out.layout) out.problem = file + ": " + out.problem;
    return out;
}
