// The trophy road: the total with its league and the bar to the next reward over a list of one row
// per table row (each row its own button, `Reward.Add_reward_<row>`), and the badge of a reward
// waiting on the main panel's road button. Rewards_panel sits on an object that is never hidden, so the
// badge follows every grant.
#include <string>

#include "core/type_reward.h"
#include "data/resources_load.h"
#include "platform/engine/animation.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "rewards/rewards_panel.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"
#include "shop/chest_odds_view.h"

namespace game_scenes::menu_parts {

namespace {
using scene_kit::bar_at;
using scene_kit::key_at;
using scene_kit::picture_at;
using scene_kit::text_at;

constexpr engine::color gold{1, 0.84f, 0.25f, 1};
constexpr engine::color plate{0.2f, 0.12f, 0.4f, 0.9f};

// The list spans the canvas but for `list_side` on either side; its rows keep `row_margin` from its
// left edge and from the scroll bar on its right.
constexpr float list_side = 30;
constexpr float row_margin = 20;
constexpr float rows_width = engine::ui::canvas_width - 2 * list_side - side_scroll_bar_room;
constexpr float row_width = rows_width - 2 * row_margin;

// The small picture of a row's reward, for the badges.
std::string kind_picture(const Reward_Excel& row) {
    switch (type_reward_from_name(row.reward_type).value_or(Type_Reward::coins)) {
        case Type_Reward::chest:
            return "Chest/Chest_" + std::to_string(row.reward_count);
        case Type_Reward::hero:
            return "Hero_icon/Icon_hero_" + std::to_string(row.reward_count);
        case Type_Reward::cristal:
            return "UI/Crystal";
        case Type_Reward::power:
            return "UI/Power";
        case Type_Reward::token:
            return "UI/Token_x2";
        case Type_Reward::multiplier:
            return "UI/Multiplier";
        case Type_Reward::pass:
            return "UI/Pass";
        case Type_Reward::bubbleGum:
            return "UI/Bubble_gum";
        case Type_Reward::coins:
            break;
    }
    return "UI/Coin";
}

void row(engine::game_object& list, int n, Chest_odds* odds) {
    engine::game_object& o = list.add_child("Reward.Add_reward_" + std::to_string(n));
    o.is_interface = true;
    // The face: the night plate, dark enough for the gold figures and the white names in every
    // state. A reached row is rimmed in its state's colour, its words still on the night.
    scene_kit::image(o, "UI/Panel_night");
    auto& r = o.add_component<Reward>();
    scene_kit::animated_button(o, [&r] { r.Add_reward(); });
    auto* anima = o.get_component<engine::animator>();
    engine::animation_state normal;
    normal.duration = 0.15f;
    normal.scale = {{1, 1}, {1, 1}};
    engine::animation_state active;  // claimable: it breathes
    active.duration = 0.8f;
    active.loop = true;
    active.curve = engine::easing::ease_in_out;
    active.scale = {{0.985f, 0.985f}, {1.02f, 1.02f}};
    anima->states["Normal"] = normal;
    anima->states["Active"] = active;
    r.anima = anima;

    engine::game_object& unlocked = scene_kit::filled(o, "reward_ok_panel");
    auto& rim = scene_kit::image(unlocked, "UI/Panel", Reward::active_colour);
    rim.raycast_target = false;
    scene_kit::image(scene_kit::filled(unlocked, "Inside", 8, 8, 8, 8), "UI/Panel_night").raycast_target =
        false;
    unlocked.set_active(false);
    r.reward_ok_panel = &rim;

    // The threshold, on the left.
    picture_at(o, "Trophy", "UI/Trophy", {0, 0.5f}, {80, -30}, {80, 80});
    r.booty_t = &text_at(o, "booty_t", {0, 0.5f}, {80, 50}, {150, 60}, 42, gold);
    r.slider = &bar_at(o, "slider", {0, 1}, {500, -30}, {620, 28}, gold);

    // The reward: its icon or picture, name and count.
    const std::array<const char*, Reward::icon_count> icons{
        "Chest/Chest_0", "UI/Coin", "UI/Crystal", "UI/Power", "UI/Token_x2", "UI/Multiplier", ""};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::game_object& icon =
            scene_kit::placed(o, "reward_icon_" + std::to_string(i), {0, 0.5f}, {290, -10}, {150, 150});
        icon.set_active(false);
        if (i == 0) {
            r.chest_i = &picture_at(icon, "chest_i", icons[i], {0.5f, 0.5f}, {0, 0}, {150, 150});
        } else if (i == 6) {
            picture_at(icon, "Plate", "UI/Rarity_plate", {0.5f, 0.5f}, {0, 0}, {150, 150});
            r.hero_i = &picture_at(icon, "hero_i", "", {0.5f, 0.5f}, {0, 0}, {136, 136});
        } else {
            picture_at(icon, "Icon", icons[i], {0.5f, 0.5f}, {0, 0}, {130, 130});
        }
        r.reward_icon[i] = &icon;
    }
    for (int k = 0; k < 5; ++k)
        r.chest_s[static_cast<std::size_t>(k)] =
            engine::runtime::current().resources().picture("Chest/Chest_" + std::to_string(k));
    // Clear of the odds button on the chest's corner, and of the rim at the row's right end.
    r.name_t = &text_at(o, "name_t", {0, 0.5f}, {680, -40}, {500, 64}, 44);
    r.name_t->align = engine::ui::text_align::left;
    r.reward_t = &text_at(o, "reward_t", {0, 0.5f}, {680, 34}, {500, 64}, 48, gold);
    r.reward_t->align = engine::ui::text_align::left;
    const auto& table = Resources_load::reward_List.reward_list;
    if (odds && static_cast<std::size_t>(n) < table.size() &&
        type_reward_from_name(table[static_cast<std::size_t>(n)].reward_type) == Type_Reward::chest) {
        r.show_odds = [odds](int kind) { odds->Show(kind); };
        // On the chest's corner.
        odds_button(o, "Reward.Odds_" + std::to_string(n), {0, 0.5f}, {372, -62}, 60, [&r] { r.Odds(); });
    }

    engine::game_object& ok = scene_kit::placed(o, "reward_ok", {1, 0.5f}, {-110, -10}, {110, 110});
    scene_kit::image(ok, "UI/Check").raycast_target = false;
    ok.set_active(false);
    r.reward_ok = &ok;
    // The live part of a long road: the rest appears as the list nears it.
    o.set_active(n < Rewards_panel::rows_always_live);
}

// The badge of a reward to claim, on the main panel's road button: the reward's own small picture.
void waiting_badge(menu_context& menu, Rewards_panel& road) {
    engine::game_object* button = nullptr;
    std::function<void(engine::game_object&)> find = [&](engine::game_object& o) {
        if (o.name() == "Panel_Manager.Open_rewards_panel") button = &o;
        for (const auto& c : o.children())
            if (!button) find(*c);
    };
    find(*menu.manager.main_panel);
    if (!button) return;
    engine::game_object& badge = scene_kit::placed(*button, "reward_add", {1, 0}, {-24, 24}, {84, 84});
    scene_kit::image(badge, "UI/Badge_dot").raycast_target = false;
    badge.set_active(false);
    road.reward_add = &badge;
    engine::game_object& icons = scene_kit::filled(badge, "icon_reward_add_mass", 12, 12, 12, 12);
    road.icon_reward_add_mass = &icons;
    const auto& rows = Resources_load::reward_List.reward_list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& img = scene_kit::image(scene_kit::filled(icons, "icon_reward_add_" + std::to_string(i)),
                                     kind_picture(rows[i]));
        img.preserve_aspect = true;
        img.raycast_target = false;
        img.object().set_active(false);
        road.icon_reward_add.push_back(&img.object());
    }
}

}  // namespace

engine::game_object& build_trophy_road(menu_context& menu) {
    Panel_Manager& m = menu.manager;
    engine::game_object& holder = menu.canvas.add_child("Rewards_panel");
    holder.is_interface = true;
    auto& road = holder.add_component<Rewards_panel>();

    engine::game_object& panel = full_screen_panel(menu, "rewards_panel", "UI.TrophyRoad");
    m.rewards_panel = &panel;

    // The total, its league and the bar to the next reward.
    engine::game_object& head = scene_kit::placed(panel, "Total", {0.5f, 0}, {0, 410}, {1000, 160});
    scene_kit::image(head, "", plate).raycast_target = false;
    picture_at(head, "Trophy", "UI/Trophy", {0, 0.5f}, {80, -20}, {100, 100});
    road.booty_t = &text_at(head, "booty_t", {0, 0.5f}, {250, -25}, {220, 80}, 60, gold);
    engine::game_object& leagues = scene_kit::placed(head, "rand_mass", {1, 0.5f}, {-90, 0}, {140, 140});
    road.rand_mass = &leagues;
    for (int i = 0; i < Rewards_panel::league_count; ++i) {
        auto& img = picture_at(leagues, "icon_rand_" + std::to_string(i),
                               "User_badges/Box_icon_" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {140, 140});
        img.object().set_active(false);
        road.icon_rand[static_cast<std::size_t>(i)] = &img.object();
    }
    road.slider = &bar_at(head, "slider", {0, 1}, {400, -30}, {640, 30}, gold);
    engine::game_object& next =
        scene_kit::placed(head, "icon_reward_next_mass", {1, 0.5f}, {-210, 0}, {90, 90});
    road.icon_reward_next_mass = &next;
    const auto& rows = Resources_load::reward_List.reward_list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& img = picture_at(next, "icon_reward_next_" + std::to_string(i), kind_picture(rows[i]),
                               {0.5f, 0.5f}, {0, 0}, {90, 90});
        img.object().set_active(false);
        road.icon_reward_next.push_back(&img.object());
    }

    // The rows.
    engine::game_object& view = scene_kit::filled(panel, "Road", list_side, 505, list_side, 40);
    scene_kit::image(view, "UI/Panel_lilac", {1, 1, 1, 0.6f});
    const list_parts list = upright_list(view, "reward_mass");
    engine::game_object& content = list.content;
    auto& grid = content.add_component<engine::ui::grid_layout>();
    grid.columns = 1;
    grid.cell = {row_width, 220};
    for (int n = 0; n < static_cast<int>(rows.size()); ++n) row(content, n, menu.odds);
    grid.arrange();
    road.reward_mass = &content;
    road.scrollRect = &list.scroll;
    road.scrollbar = &list.bar;
    waiting_badge(menu, road);
    return holder;
}

}  // namespace game_scenes::menu_parts
