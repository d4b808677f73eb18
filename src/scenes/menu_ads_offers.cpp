// The free prizes: an overlay card over the main panel with the three prizes paid by rewarded ads,
// the countdown of the cycle, and the badge on the main panel's button. Ads_panel sits beside the
// canvas's panels on an object that is never hidden.
#include <string>

#include "platform/engine/runtime.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"
#include "shop/ads_panel.h"

namespace game_scenes::menu_parts {

namespace {
constexpr float card_title_width = 900 - 2 * 170;

struct prize_look {
    const char* icon;
    const char* amount;
    const char* key;
};
// What each prize pays, as the reward panel grants it.
constexpr prize_look prizes[Ads_panel::prize_count] = {{"UI/Power", "+200", "Reward.Power"},
                                                       {"UI/Coin", "+60", "Reward.Coint"},
                                                       {"UI/Token_x2", "+2000", "Reward.Token"}};
}  // namespace

engine::game_object& build_ads_panel(menu_context& menu) {
    Panel_Manager& m = menu.manager;
    engine::game_object& holder = menu.canvas.add_child("Ads_panel");
    holder.is_interface = true;
    auto& offers = holder.add_component<Ads_panel>();
    auto& resources = engine::runtime::current().resources();
    offers.show_s = resources.picture("UI/Button_green");
    offers.no_show_s = resources.picture("UI/Button_disabled");

    // Over the main panel (from its button, a crystal shortfall, or a reward paid from here), where
    // the back button is hidden: the card's close is the way back.
    engine::game_object& ads = scene_kit::filled(menu.canvas, "ads_panel");
    ads.set_active(false);
    engine::game_object& card = overlay_card(ads, {900, 1180});
    panel_title(card, "Title", "UI.FreePrizes", 30, card_title_width, 60, 150);
    // Below a title that takes two lines (Russian), with room between them.
    engine::game_object& info = scene_kit::placed(card, "Info", {0.5f, 0}, {0, 236}, {800, 80});
    scene_kit::label(info, "UI.Ads_Info", 40, scene_kit::ink).bold = true;

    for (int n = 0; n < Ads_panel::prize_count; ++n) {
        const prize_look& p = prizes[n];
        engine::game_object& b = scene_kit::placed(card, "Ads_panel.Show_" + std::to_string(n), {0.5f, 0},
                                                   {0, 380 + 230 * static_cast<float>(n)}, {780, 200});
        offers.reward_b[static_cast<std::size_t>(n)] = &scene_kit::image(b, "UI/Button_green");
        scene_kit::animated_button(b, [&offers, n] { offers.Show_ads_reward(n); });
        engine::game_object& plate = scene_kit::filled(b, "Plate", 24, 20, 24, 26);
        scene_kit::image(plate, "UI/Panel_night").raycast_target = false;
        engine::game_object& icon = scene_kit::placed(plate, "Icon", {0, 0.5f}, {80, 0}, {120, 120});
        auto& icon_image = scene_kit::image(icon, p.icon);
        icon_image.preserve_aspect = true;
        icon_image.raycast_target = false;
        engine::game_object& amount = scene_kit::placed(plate, "Amount", {0, 0.5f}, {330, -24}, {300, 70});
        auto& amount_text = scene_kit::plain_text(amount, p.amount, 56);
        amount_text.bold = amount_text.outline = true;
        amount_text.align = engine::ui::text_align::left;
        engine::game_object& what = scene_kit::placed(plate, "Kind", {0, 0.5f}, {330, 34}, {300, 50});
        auto& what_text = scene_kit::label(what, p.key, 34);
        what_text.bold = true;
        what_text.align = engine::ui::text_align::left;
        engine::game_object& video = scene_kit::placed(plate, "Video", {1, 0.5f}, {-80, 0}, {110, 110});
        auto& video_image = scene_kit::image(video, "UI/Ad_video");
        video_image.preserve_aspect = true;
        video_image.raycast_target = false;
    }

    engine::game_object& timer = scene_kit::placed(card, "timer_t", {0.5f, 1}, {0, -90}, {800, 80});
    auto& timer_text = scene_kit::plain_text(timer, "", 44, scene_kit::ink);
    timer_text.bold = true;
    offers.timer_t = &timer_text;

    // Named for what it runs: the back button may be on screen beside it, and a script tells the two
    // apart by name.
    engine::game_object& close =
        scene_kit::placed(card, "Panel_Manager.Open_main_panel", {1, 0}, {-90, 90}, {120, 120});
    scene_kit::image(close, "UI/Round_button");
    engine::game_object& cross = scene_kit::filled(close, "Icon", 26, 26, 26, 26);
    scene_kit::image(cross, "UI/Close").raycast_target = false;
    scene_kit::animated_button(close, [&m] { m.Open_main_panel(); });
    m.ads_panel = &ads;

    if (engine::game_object* button = find_below(*m.main_panel, "Panel_Manager.Open_ads_panel")) {
        engine::game_object& badge = scene_kit::placed(*button, "count_ads", {1, 0}, {-18, 18}, {64, 64});
        scene_kit::image(badge, "UI/Badge_dot", {0.8f, 0.3f, 0.3f, 1}).raycast_target = false;
        badge.set_active(false);
        offers.count_ads = &badge;
        engine::game_object& count = scene_kit::placed(badge, "count_ads_t", {0.5f, 0.5f}, {0, 0}, {60, 50});
        auto& t = scene_kit::plain_text(count, "", 30);
        t.bold = t.outline = true;
        offers.count_ads_t = &t;
    }
    return holder;
}

}  // namespace game_scenes::menu_parts
