// The first scene: the kept holder with the whole-run components, and the once-per-process start-up.
#include "core/check_time.h"
#include "core/device_settings.h"
#include "core/instance.h"
#include "core/load.h"
#include "core/new_game.h"
#include "core/save.h"
#include "core/start_scene.h"
#include "data/resources_load.h"
#include "menu/music_manager.h"
#include "platform/engine/audio.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_kit.h"
#include "services/analytics_event.h"
#include "services/error_listener.h"
#include "services/push_notifications.h"

namespace game_scenes {

void build_first_scene(engine::scene& scene) {
    // The holder and its children live for the whole run.
    engine::game_object& holder = scene.create("Instance");
    holder.add_component<Instance>();
    engine::game_object& save = holder.add_child("Save");
    save.add_component<Save>();
    engine::game_object& check_time = holder.add_child("CheckTime");
    check_time.add_component<CheckTime>();
    engine::game_object& resources_load = holder.add_child("Resources_load");
    resources_load.add_component<Resources_load>();
    engine::game_object& new_game = holder.add_child("New_Game");
    new_game.add_component<New_Game>();
    engine::game_object& music = holder.add_child("Music_manager");
    music.add_child("main_").add_component<engine::audio_source>().loop = true;
    music.add_child("audio_effect").add_component<engine::audio_source>();
    music.add_component<Music_manager>();
    holder.add_child("Error_Listener").add_component<Error_Listener>();
    holder.add_child("AnalyticsEvent").add_component<AnalyticsEvent>();
    holder.add_child("Push_Notifications").add_component<Push_Notifications>();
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
    list.list_init = {&save, &check_time, &resources_load, &new_game, &music, &load};
}

}  // namespace game_scenes
