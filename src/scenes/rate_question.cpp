// The review prompt's question, over every panel of the menu: while it shows, the menu takes no taps.
#include <functional>
#include <string>

#include "scenes/main_scene_parts.h"
#include "scenes/scene_kit.h"
#include "services/rate.h"

namespace game_scenes {

namespace {

// Both answers hang from the card's top centre, so `top` alone sets the row: 560 and 720 with a
// height of 130 leave a gap of 30 between them.
engine::game_object& answer_button(engine::game_object& card, const std::string& name, const std::string& key,
                                   const std::string& picture, float top, std::function<void()> action) {
    engine::game_object& b = scene_kit::placed(card, name, {0.5f, 0}, {0, top}, {640, 130});
    scene_kit::image(b, picture);
    scene_kit::caption(b, key, 52);
    scene_kit::animated_button(b, std::move(action));
    return b;
}

}  // namespace

// Rate sits on the holder and not on the panel, so hiding the panel leaves the component's own
// object active. The button closures refer to that component itself, not to a local of this
// function, so it has to live as long as the buttons can be clicked.
engine::game_object& build_rate_question(engine::game_object& canvas) {
    engine::game_object& holder = scene_kit::filled(canvas, "Rate");
    auto& rate = holder.add_component<Rate>();

    engine::game_object& panel = scene_kit::filled(holder, "rate_panel");
    // Only the panel starts hidden; the holder stays active.
    panel.set_active(false);
    scene_kit::image(panel, "", scene_kit::dim);
    engine::game_object& card = scene_kit::placed(panel, "rate_card", {0.5f, 0.5f}, {0, 0}, {900, 900});
    scene_kit::image(card, "UI/Panel");
    // The title keeps as far from the left edge as the close button takes on the right.
    engine::game_object& title = scene_kit::placed(card, "rate_title_t", {0.5f, 0}, {0, 150}, {560, 160});
    scene_kit::label(title, "UI.Rate_Title", 64, scene_kit::ink).bold = true;
    engine::game_object& text = scene_kit::placed(card, "rate_text_t", {0.5f, 0}, {0, 360}, {780, 220});
    scene_kit::label(text, "UI.Rate_Text", 46, scene_kit::ink);
    answer_button(card, "Rate.Rate_show", "UI.Rate_Yes", "UI/Button_green", 560,
                  [&rate] { rate.Rate_show(); });
    answer_button(card, "Rate.No_Rate", "UI.Rate_Later", "UI/Button", 720, [&rate] { rate.No_Rate(); });

    engine::game_object& close =
        scene_kit::placed(card, "Rate.Close_Rate_panel", {1, 0}, {-90, 90}, {120, 120});
    scene_kit::image(close, "UI/Round_button");
    engine::game_object& icon = scene_kit::filled(close, "Icon", 26, 26, 26, 26);
    // The icon lies over the button's middle, 68 by 68 after the margins of 26, and must let taps
    // through to it.
    scene_kit::image(icon, "UI/Close").raycast_target = false;
    scene_kit::animated_button(close, [&rate] { rate.Close_Rate_panel(); });

    // Rate gets its panel only here, so this has to happen before any of its methods needs the
    // panel.
    rate.rate_panel = &panel;
    return holder;
}

}  // namespace game_scenes
