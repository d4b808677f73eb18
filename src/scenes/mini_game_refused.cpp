#include "scenes/mini_game_refused.h"

#include "data/resources_load.h"
#include "minigames/back_to_menu.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
const char* part_name(refused_part part) {
    switch (part) {
        case refused_part::course:
            return "course";
        case refused_part::tower:
            return "tower";
        case refused_part::game:
            return "game";
    }
    return "game";
}
}  // namespace

void build_refused(engine::scene& scene, engine::game_object& canvas, const std::string& scene_name,
                   refused_part part, const std::string& problem) {
    engine::log::error(scene_name + ": the " + part_name(part) + " cannot be played: " + problem);
    scene_kit::image(canvas, "", engine::color::from_bytes(60, 50, 90));
    engine::game_object& notice = scene_kit::placed(canvas, "refused_t", {0.5f, 0.5f}, {0, 0}, {900, 300});
    const char* key = part == refused_part::game ? "MiniGame.Game_refused" : "MiniGame.Course_refused";
    scene_kit::label(notice, key, 56).outline = true;
    scene.create("Back_to_menu").add_component<Back_to_menu>();
}

std::string missing_picture(const scene_pictures& pictures) {
    const auto& res = engine::runtime::current().resources();
    // Decoded now: a damaged file is only found out by decoding it.
    for (const std::string& path : pictures.kept)
        if (!res.decoded_picture(path))
            return "the picture " + path + (res.exists(path + ".png") ? " does not decode" : " is missing");
    // The portraits are only looked for: decoding the 104 of the cards took 60 ms here, for a deal
    // that shows ten, each decoded when dealt.
    for (int id : pictures.portraits) {
        const std::string path = Resources_load::hero_picture_path(id);
        if (!res.exists(path + ".png")) return "the picture " + path + " is missing";
    }
    return {};
}

}  // namespace game_scenes
