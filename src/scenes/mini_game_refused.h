#pragma once
// A mini-game scene that cannot be played with what it reads from the asset folder (its course, tower
// or layout file, the pictures it shows) is refused as it starts: a log line saying why, the notice
// `refused_t` for a moment, then back to the menu, nothing played and nothing paid.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/layout_reading.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace game_scenes {

// What was refused: it names the log line ("the course cannot be played") and picks the notice.
enum class refused_part { course, tower, game };

void build_refused(engine::scene& scene, engine::game_object& canvas, const std::string& scene_name,
                   refused_part part, const std::string& problem);

// The pictures a scene shows: its own, decoded and kept for the run, and hero portraits by id, which
// are decoded when shown and kept only while shown (Resources_load::Show_Hero).
struct scene_pictures {
    std::vector<std::string> kept;
    std::vector<int> portraits;
};
// "the picture P is missing" for the first that cannot be had, else empty.
std::string missing_picture(const scene_pictures& pictures);

// The scene's layout when its file reads and every picture it names is there; otherwise the scene is
// built as refused and there is no layout.
template <class Layout>
std::optional<Layout> playable_layout(engine::scene& scene, engine::game_object& canvas,
                                      const std::string& scene_name,
                                      layout_load<Layout> (*read)(std::string_view),
                                      scene_pictures (*pictures)(const Layout&)) {
    layout_load<Layout> loaded = load_layout(scene_name, read);
    if (loaded.layout) loaded.problem = missing_picture(pictures(*loaded.layout));
    if (!loaded.problem.empty()) {
        build_refused(scene, canvas, scene_name, refused_part::game, loaded.problem);
        return std::nullopt;
    }
    return std::move(loaded.layout);
}

}  // namespace game_scenes
