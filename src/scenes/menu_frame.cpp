// The frame around the menu's panels: the background with its drifting pattern, the back button and
// the currency bar at the top, and the notice.
#include "menu/back_anima.h"
#include "menu/background_move.h"
#include "menu/info_text.h"
#include "menu/score.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
engine::ui::text& currency(engine::game_object& bar, const std::string& name, const std::string& icon,
                           float x) {
    // The pill and its icon, then the figure as a direct child of the bar ("Score/coint_t").
    engine::game_object& pill = scene_kit::placed(bar, name + "_back", {0, 0.5f}, {x + 135, 0}, {270, 92});
    scene_kit::image(pill, "UI/Panel_dark").raycast_target = false;
    engine::game_object& picture = scene_kit::placed(pill, "Icon", {0, 0.5f}, {30, 0}, {96, 96});
    scene_kit::image(picture, icon).raycast_target = false;
    engine::game_object& value = scene_kit::placed(bar, name, {0, 0.5f}, {x + 160, 0}, {200, 80});
    auto& t = scene_kit::plain_text(value, "0", 46);
    t.bold = t.outline = true;
    t.align = engine::ui::text_align::right;
    t.wrap = false;
    return t;
}
}  // namespace

engine::game_object& build_background(engine::game_object& canvas) {
    engine::game_object& back = scene_kit::filled(canvas, "back_i");
    auto& back_image = scene_kit::image(back, "", scene_kit::lilac);
    back_image.raycast_target = false;

    engine::game_object& pattern = scene_kit::filled(canvas, "anima_back");
    auto& pattern_image = scene_kit::image(pattern, "UI/Pattern");
    pattern_image.raycast_target = false;
    pattern_image.sliced = false;
    // Half see-through, so a coloured background keeps its colour under the lilac pattern.
    pattern.opacity = 0.45f;
    // The picture spans the screen once (its texture rectangle starts at 0, 0, 1, 1), so the per-frame
    // step is a fraction of the screen's height and the pattern drifts at its intended speed.
    auto& move = pattern.add_component<BackgroundMove>();
    move.image = &pattern_image;

    auto& anima = back.add_component<Back_anima>();
    anima.back_i = &back_image;
    anima.anima_back = &pattern;
    return back;
}

engine::game_object& build_top_frame(menu_context& menu) {
    Panel_Manager& manager = menu.manager;
    engine::game_object& back =
        scene_kit::placed(menu.canvas, "Panel_Manager.Back", {0, 0}, {100, 96}, {132, 132});
    scene_kit::image(back, "UI/Round_button");
    engine::game_object& arrow = scene_kit::filled(back, "Icon", 24, 24, 24, 24);
    scene_kit::image(arrow, "UI/Back").raycast_target = false;
    scene_kit::animated_button(back, [&manager] { manager.Back(); });
    back.set_active(false);
    manager.button = &back;

    engine::game_object& bar = menu.canvas.add_child("score");
    engine::ui::band(bar, 50, 100, 0);
    bar.layout.position.x = 200;
    bar.layout.size.x = -230;
    bar.set_active(false);
    manager.score = &bar;

    engine::game_object& contents = scene_kit::filled(bar, "Score");
    auto& score = contents.add_component<Score>();
    score.coint_t = &currency(contents, "coint_t", "UI/Coin", 0);
    score.cristal_t = &currency(contents, "cristal_t", "UI/Crystal", 290);
    score.bubbleGum_t = &currency(contents, "bubbleGum_t", "UI/Bubble_gum", 580);
    return contents;
}

void build_notice(engine::game_object& canvas) {
    engine::game_object& holder = scene_kit::filled(canvas, "Info");
    engine::game_object& notice = scene_kit::placed(holder, "info_t", {0.5f, 0.5f}, {0, 0}, {920, 150});
    scene_kit::image(notice, "UI/Panel_dark").raycast_target = false;
    auto& text = scene_kit::plain_text(notice, "", 50);
    text.bold = text.outline = true;
    notice.set_active(false);
    holder.add_component<Info_text>().info_t = &text;
}

}  // namespace game_scenes::menu_parts
