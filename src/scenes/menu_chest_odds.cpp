// The odds card of a chest, over every panel: the chest's name, each bonus outcome's chance in the
// next chest of that kind, and what the figures stand for. The chest cards of the shop and the chest
// cells of the season pass and the trophy road open it with their odds buttons.
#include <functional>
#include <string>

#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"
#include "shop/chest_odds_view.h"

namespace game_scenes::menu_parts {

void odds_button(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                 engine::vec2 position, float size, std::function<void()> action) {
    engine::game_object& b = scene_kit::placed(parent, name, anchor, position, {size, size});
    scene_kit::image(b, "UI/Question");
    scene_kit::animated_button(b, std::move(action));
}

Chest_odds& build_chest_odds(engine::game_object& canvas) {
    engine::game_object& panel = scene_kit::filled(canvas, "odds_panel");
    panel.set_active(false);
    engine::game_object& shade = scene_kit::filled(panel, "Shade");
    scene_kit::image(shade, "", scene_kit::dim);
    engine::game_object& card = scene_kit::placed(panel, "Card", {0.5f, 0.5f}, {0, 0}, {940, 1560});
    scene_kit::image(card, "UI/Panel_lilac");
    auto& view = panel.add_component<Chest_odds>();
    engine::game_object& name = scene_kit::placed(card, "name_t", {0.5f, 0}, {0, 100}, {600, 100});
    view.name_t = &scene_kit::label(name, "", 60, scene_kit::ink);
    view.name_t->bold = true;
    engine::game_object& title = scene_kit::placed(card, "Title", {0.5f, 0}, {0, 200}, {840, 80});
    scene_kit::label(title, "UI.Odds_Title", 40, scene_kit::ink);
    const char* rows[Chest_odds::row_count] = {
        "UI.Odds_Nothing",       "Hero.Rarity_1",      "Hero.Rarity_2",  "Hero.Rarity_3",
        "Hero.Rarity_4",         "Hero.Rarity_5",      "Hero.Rarity_6",  "Reward.Token",
        "UI.Odds_BonusCrystals", "UI.Odds_BonusPower", "UI.Odds_NewHero"};
    for (int i = 0; i < Chest_odds::row_count; ++i) {
        const bool last = i == Chest_odds::row_count - 1;
        const float y = 320 + 100 * static_cast<float>(i) + (last ? 40 : 0);
        engine::game_object& row =
            scene_kit::placed(card, "Row_" + std::to_string(i), {0.5f, 0}, {0, y}, {840, 90});
        scene_kit::image(row, last ? "UI/Panel_night" : "UI/Panel_dark").raycast_target = false;
        engine::game_object& label = scene_kit::placed(row, "Label", {0, 0.5f}, {320, 0}, {580, 80});
        auto& l = scene_kit::label(label, rows[i], 38);
        l.bold = true;
        l.align = engine::ui::text_align::left;
        engine::game_object& value =
            scene_kit::placed(row, "odds_t_" + std::to_string(i), {1, 0.5f}, {-120, 0}, {210, 80});
        auto& v =
            scene_kit::plain_text(value, "", 42, last ? engine::color{1, 0.84f, 0.25f, 1} : scene_kit::white);
        v.bold = v.outline = true;
        v.align = engine::ui::text_align::right;
        view.odds_t[static_cast<std::size_t>(i)] = &v;
    }
    // Under the values: how far each may fall short when the rarest ways were left out.
    engine::game_object& margin = scene_kit::placed(card, "margin_t", {1, 0}, {-215, 1432}, {300, 44});
    view.margin_t = &scene_kit::plain_text(margin, "", 32, scene_kit::ink);
    view.margin_t->align = engine::ui::text_align::right;
    // What the figures are: the next chest of this kind, with the heroes owned now.
    engine::game_object& note = scene_kit::placed(card, "Note", {0.5f, 0}, {0, 1500}, {840, 100});
    scene_kit::label(note, "UI.Odds_Note", 34, scene_kit::ink);
    engine::game_object& close = scene_kit::placed(card, "Chest_odds.Close", {1, 0}, {-90, 90}, {120, 120});
    scene_kit::image(close, "UI/Round_button");
    engine::game_object& cross = scene_kit::filled(close, "Icon", 26, 26, 26, 26);
    scene_kit::image(cross, "UI/Close").raycast_target = false;
    scene_kit::animated_button(close, [&view] { view.Close(); });
    return view;
}


}  // namespace game_scenes::menu_parts
