// "Load": a random backdrop and the progress of the scene being opened.
#include "core/load_background.h"
#include "core/load_scene.h"
#include "platform/engine/runtime.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

// Adds the views from back to front, then Load_scene last, when the slider and the percentage text
// it points to exist.
void build_loading_scene(engine::scene& scene) {
    engine::game_object& canvas = scene_kit::canvas(scene);

    engine::game_object& backdrop = canvas.add_child("img");
    engine::ui::stretch(backdrop);
    // The same colour as the first scene's splash; change both to keep them matching.
    auto& backdrop_image = scene_kit::image(backdrop, "", engine::color::from_bytes(163, 145, 193));
    auto& background = canvas.add_component<Load_Background>();
    background.img = &backdrop_image;
    // A path that yields no picture is skipped, so background_s can end up with fewer entries than
    // loading_backdrops, or with none.
    for (const std::string& path : loading_backdrops)
        if (auto picture = engine::runtime::current().resources().picture(path))
            background.background_s.push_back(picture);

    engine::game_object& title = canvas.add_child("title_t");
    engine::ui::place(title, {0.5f, 0.35f}, {0, 0}, {900, 200});
    auto& title_text = scene_kit::plain_text(title, "Zelk", 160);
    title_text.bold = title_text.outline = true;

    engine::game_object& bar = canvas.add_child("load_slider");
    engine::ui::place(bar, {0.5f, 0.8f}, {0, 0}, {800, 56});
    auto& slider = bar.add_component<engine::ui::slider>();
    slider.fill = engine::color::from_bytes(255, 214, 74);

    engine::game_object& percent = canvas.add_child("load_t");
    // Shares the bar's anchor at 0.8 of the height and sits 90 units off it, so moving the bar
    // means changing both anchors.
    engine::ui::place(percent, {0.5f, 0.8f}, {0, 90}, {400, 80});
    auto& percent_text = scene_kit::plain_text(percent, "", 52);
    percent_text.outline = true;

    auto& display = canvas.add_component<Load_scene>();
    display.load_slider = &slider;
    display.load_t = &percent_text;
}

}  // namespace game_scenes
