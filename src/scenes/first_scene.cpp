// The first scene: the kept holder with the whole-run components, and the once-per-process start-up.
#include "core/device_settings.h"
#include "core/instance.h"
#include "core/load.h"
#include "core/start_scene.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

void build_first_scene(engine::scene& scene) {
    // The holder and its children live for the whole run.
    engine::game_object& holder = scene.create("Instance");
    holder.add_component<Instance>();
    engine::game_object& load = holder.add_child("Load");
    load.add_component<Load>();

    engine::game_object& device = scene.create("Device");
    device.add_component<ScreenMobile>();
    device.add_component<Other_Setting>();

    engine::game_object& splash = scene_kit::canvas(scene, "Splash");
    scene_kit::image(splash, "", engine::color::from_bytes(163, 145, 193));

    // Once per process, in this order: the profile, the culture, the tables, the new-game defaults,
    // the music, and last the loading scene.
    engine::game_object& start = scene.create("StartScene");
    auto& list = start.add_component<StartScene>();
    list.list_init = {&load};
}

}  // namespace game_scenes
