// The reward panel: the tap area under everything, the chest that shakes and bursts open, one view per
// reward kind (each flies in), the items-left counter and the chest summary. Add_reward itself sits on
// an object that is never hidden, since it takes requests whichever panel is open.
#include <cmath>
#include <string>

#include "data/resources_load.h"
#include "heroes/add_hero.h"
#include "heroes/hero_add_power.h"
#include "platform/engine/animation.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "rewards/add_reward.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
using scene_kit::bar_at;
using scene_kit::key_at;
using scene_kit::picture_at;
using scene_kit::text_at;

// The tap area's colour in build_reward_panel; at 0.94 alpha a trace of the menu beneath still
// shows through.
constexpr engine::color night{0.13f, 0.07f, 0.27f, 0.94f};
// Marks the amounts granted in the views, and the hero view's info line.
constexpr engine::color gold{1, 0.84f, 0.25f, 1};

// Sun rays that glow and fade behind whatever a view presents (by opacity: a picture that keeps its
// size stays scaled ahead, which the software renderer needs at this size).
void rays(engine::game_object& view, engine::vec2 at, float size) {
    // The views add the rays before their main picture and centre both on the same point, so the
    // picture stands in the middle of the rays and over them.
    engine::game_object& o = scene_kit::placed(view, "Sun_rays", {0.5f, 0}, at, {size, size});
    scene_kit::image(o, "UI/Sun_rays", {1, 0.95f, 0.7f, 0.8f}).raycast_target = false;
    engine::animation_state breathe;
    breathe.duration = 1.6f;
    breathe.loop = true;
    breathe.curve = engine::easing::ease_in_out;
    // Opacity stays between 0.65 and 1, so the rays dim without ever going out.
    breathe.opacity = {{0.65f, 1}};
    auto& a = o.add_component<engine::animator>();
    a.states["Idle"] = breathe;
    a.play("Idle");
}

// A view: hidden until its grant, it flies in (grows from small with a spring, fading in).
engine::game_object& view(engine::game_object& panel, const std::string& name) {
    engine::game_object& v = scene_kit::filled(panel, name);
    // The views fill the same parent and would cover each other, so they start hidden and
    // Add_reward reaches them through its reward array.
    v.set_active(false);
    engine::animation_state fly;
    fly.duration = 0.35f;
    fly.curve = engine::easing::back_out;
    // Grows from 55% to full size; back_out runs a little past the end value before it settles,
    // which gives the spring.
    fly.scale = {{0.55f, 0.55f}, {1, 1}};
    fly.opacity = {{0, 1}};
    // Stored but not played here, unlike the rays' Idle: whoever shows the view has to play the
    // state by this name.
    v.add_component<engine::animator>().states["Fly"] = fly;
    return v;
}

// An item view: rays, the item's picture and its "+N".
engine::ui::text& item_view(engine::game_object& v, const std::string& icon, const std::string& text_name) {
    // Rays of 900 around a picture of 420 stick out 240 on each side. The text is centred at 1160,
    // so its top is at 1085, 55 below the picture's bottom edge at 1030.
    rays(v, {0, 820}, 900);
    picture_at(v, "Icon", icon, {0.5f, 0}, {0, 820}, {420, 420});
    return text_at(v, text_name, {0.5f, 0}, {0, 1160}, {900, 150}, 110, gold);
}

// Add_reward drives this view through saved pointers: the chest's own animator, with Idle and
// Open, and one Burst animator per star. Nothing but the rays is set playing here.
void chest_view(engine::game_object& panel, Add_reward& r) {
    engine::game_object& v = view(panel, "Reward_chest");
    // Add_reward::chest_view is the index into reward; it has to be qualified, since the plain
    // name is this function.
    r.reward[Add_reward::chest_view] = &v;
    rays(v, {0, 860}, 1000);
    engine::game_object& chest = scene_kit::placed(v, "chest_i", {0.5f, 0}, {0, 860}, {600, 600});
    auto& img = scene_kit::image(chest, "Chest/Chest_0");
    img.preserve_aspect = true;
    img.raycast_target = false;
    r.chest_i = &img;
    auto& anima = chest.add_component<engine::animator>();
    engine::animation_state idle;  // waiting to be tapped: it shakes, eager to open
    idle.duration = 0.16f;
    idle.loop = true;
    idle.curve = engine::easing::ease_in_out;
    idle.position = {{{-9, 0, 0}, {9, 0, 0}}};  // moved, not scaled: the picture stays scaled ahead
    engine::animation_state open;               // it bursts: a jolt up and out
    open.duration = 0.3f;
    open.curve = engine::easing::back_out;
    // Starts squeezed, 0.8 wide by 1.2 tall, then swells evenly to 1.45 while it fades to 0.55.
    open.scale = {{0.8f, 1.2f}, {1.45f, 1.45f}};
    open.opacity = {{1, 0.55f}};
    anima.states["Idle"] = idle;
    anima.states["Open"] = open;
    r.chest_anima = &anima;
    // chest_s[k] holds the picture of kind k, so the shown chest can be changed by index; Chest_0
    // above is just the starting picture.
    for (int k = 0; k < chest_roll::chest_kinds; ++k)
        r.chest_s[static_cast<std::size_t>(k)] =
            engine::runtime::current().resources().picture("Chest/Chest_" + std::to_string(k));
    // Stars that fly out of the chest when it bursts.
    constexpr int stars = 16;
    for (int i = 0; i < stars; ++i) {
        engine::game_object& s =
            scene_kit::placed(v, "Star_" + std::to_string(i), {0.5f, 0}, {0, 860}, {90, 90});
        // A separate img in the loop's scope; r.chest_i already points at the chest's image
        // declared above.
        auto& img = scene_kit::image(s, "UI/Star");
        img.raycast_target = false;
        img.preserve_aspect = true;
        // Sixteen stars stand 22.5 degrees apart, and the reach cycles through 380, 470 and 560 so
        // they don't end on one circle. Star 4, for example: angle 90 degrees, reach 380 + 90 * 1
        // = 470, so it moves 470 along y and nothing along x.
        const float angle = 6.2831853f * static_cast<float>(i) / stars;
        const float reach = 380 + 90 * static_cast<float>(i % 3);
        s.opacity = 0;  // unseen until the chest bursts
        engine::animation_state out;
        out.duration = 0.7f;
        out.curve = engine::easing::ease_out;
        out.position = {
            {{0, 0, 0}, {reach * std::cos(angle), reach * std::sin(angle), 0}}};  // from its place
        // Visible from the first moment, then fading to 0, the same opacity the star rests at
        // before the burst.
        out.opacity = {{1, 0}};
        auto& a = s.add_component<engine::animator>();
        a.states["Burst"] = out;
        // Star i's animator is burst[i]; the full ring needs the Burst state played on all of
        // them.
        r.burst.push_back(&a);
    }
    key_at(v, "Tap_hint", "AddReward.Tap", {0.5f, 0}, {0, 1500}, {900, 80}, 52);
}

void hero_view(engine::game_object& panel, Add_reward& r) {
    engine::game_object& v = view(panel, "Reward_hero");
    r.reward[Add_reward::hero_view] = &v;
    // Add_hero sits on the view object itself. The pictures and texts below are made without a
    // hero, and the component gets pointers to them.
    auto& shown = v.add_component<Add_hero>();
    rays(v, {0, 780}, 1000);
    shown.rarity_i = &picture_at(v, "rarity_i", "UI/Rarity_plate", {0.5f, 0}, {0, 780}, {560, 560});
    // The plate fills its whole 560 square whatever its picture's proportions; the 500 hero
    // picture over it leaves a rim of 30.
    shown.rarity_i->preserve_aspect = false;
    shown.hero_i = &picture_at(v, "hero_i", "", {0.5f, 0}, {0, 780}, {500, 500});
    shown.info_t = &text_at(v, "info_t", {0.5f, 0}, {0, 360}, {900, 120}, 90, gold);
    shown.name_t = &text_at(v, "name_t", {0.5f, 0}, {0, 1130}, {900, 110}, 80);
    shown.rarity_t = &text_at(v, "rarity_t", {0.5f, 0}, {0, 1240}, {900, 70}, 48);
}

void power_view(engine::game_object& panel, Add_reward& r) {
    engine::game_object& v = view(panel, "Reward_power");
    r.reward[Add_reward::power_view] = &v;
    auto& shown = v.add_component<Hero_add_power>();
    // The panel passed in is the tap area, so its parent is addreward_panel. Hanging the views one
    // level higher or lower would make this point at another object.
    shown.reward_panel = panel.parent();
    rays(v, {0, 760}, 900);
    shown.rarity_i = &picture_at(v, "rarity_i", "UI/Rarity_plate", {0.5f, 0}, {0, 760}, {460, 460});
    shown.rarity_i->preserve_aspect = false;
    shown.icon_hero = &picture_at(v, "icon_hero", "", {0.5f, 0}, {0, 760}, {410, 410});
    shown.name_t = &text_at(v, "name_t", {0.5f, 0}, {0, 430}, {900, 110}, 76);
    picture_at(v, "Power_icon", "UI/Power", {0.5f, 0}, {-330, 1110}, {90, 90});
    // The bar spans x from -280 to 360 and the power icon ends at -285, so the two stand side by
    // side without touching.
    engine::game_object& bar = scene_kit::placed(v, "slider_power", {0.5f, 0}, {40, 1110}, {640, 70});
    shown.slider_power = &bar.add_component<engine::ui::slider>();
    shown.slider_power->track = {0.1f, 0.05f, 0.2f, 0.7f};
    shown.slider_power->fill = Hero_info_panel::normal_colour;
    // Shares the bar's centre, is slightly smaller and is added after it, so the figure reads on
    // the bar.
    shown.power_t = &text_at(v, "power_t", {0.5f, 0}, {40, 1110}, {620, 64}, 44);
    // This text goes to Add_reward, while the other changeable parts of the view go to
    // Hero_add_power.
    r.count_power_t = &text_at(v, "count_power_t", {0.5f, 0}, {0, 1250}, {900, 150}, 110, gold);
}

void chose_power_view(menu_context& menu, engine::game_object& panel, Add_reward& r) {
    engine::game_object& v = view(panel, "Reward_chose_power");
    r.reward[Add_reward::chose_power_view] = &v;
    key_at(v, "Title", "AddReward.ChosePower", {0.5f, 0}, {0, 200}, {960, 100}, 60);
    picture_at(v, "Power_icon", "UI/Power", {0.5f, 0}, {-90, 320}, {100, 100});
    r.count_power_add_panel_t =
        &text_at(v, "count_power_add_panel_t", {0.5f, 0}, {60, 320}, {260, 110}, 80, gold);
    // The top margin of 400 clears the power count above, which ends at 375.
    engine::game_object& list = scene_kit::filled(v, "Hero_list", 30, 400, 30, 60);
    scene_kit::image(list, "UI/Panel_lilac", {1, 1, 1, 0.6f});
    engine::game_object& content = upright_list(list, "mass_hero").content;
    auto& grid = content.add_component<engine::ui::grid_layout>();
    grid.columns = 3;
    grid.cell = hero_entry_cell;
    grid.spacing = hero_entry_spacing;
    const engine::object_template entry = hero_entry_template(hero_entry_use::power_choice);
    // Ids are added in rising order, so r.hero[id] is the entry of hero id. list_hero must be
    // loaded before the panel is built: an empty list gives an empty choice, and a hero added
    // later gets no entry from this loop.
    for (int id = 0; id < static_cast<int>(Resources_load::list_hero.size()); ++id)
        r.hero.push_back(add_hero_entry(entry, content, id).get_component<Hero_info_chose>());
    // Works on the entries already in the content, so it has to follow the loop.
    grid.arrange();
    (void)menu;
}

// A summary cell: a picture, its count, and (for hero cells) the hero's icon over a power badge.
engine::game_object& cell(engine::game_object& block, Add_reward& r, std::size_t n,
                          const std::string& picture) {
    // The cells all get the same {0, 0} place and start hidden; their final places are not decided
    // here. The number n picks both the object in reward_add and its text in reward_add_t, so it
    // must be unique across the two blocks, or a later cell would replace an earlier one's
    // pointers.
    engine::game_object& c =
        scene_kit::placed(block, "reward_add_" + std::to_string(n), {0.5f, 0}, {0, 0}, {280, 280});
    scene_kit::image(c, "UI/Panel_dark").raycast_target = false;
    c.set_active(false);
    if (!picture.empty()) picture_at(c, "Icon", picture, {0.5f, 0}, {0, 120}, {170, 170});
    r.reward_add[n] = &c;
    r.reward_add_t[n] = &text_at(c, "reward_add_t", {0.5f, 0}, {0, 240}, {260, 76}, 56);
    return c;
}

// n numbers the cell among all summary cells, while icon numbers its picture in icon_hero_end. The
// first two cells show no hero, so icon is n - 2: cell 2 has icon 0, cell 6 has icon 4.
void hero_cell(engine::game_object& block, Add_reward& r, std::size_t n, std::size_t icon) {
    engine::game_object& c = cell(block, r, n, "");
    r.icon_hero_end[icon] = &picture_at(c, "icon_hero_end", "", {0.5f, 0}, {0, 120}, {190, 190});
    picture_at(c, "Power_icon", "UI/Power", {1, 0}, {-50, 50}, {64, 64});
}

void summary_view(engine::game_object& panel, Add_reward& r) {
    engine::game_object& v = view(panel, "Reward_summary");
    r.reward[Add_reward::summary_view] = &v;
    key_at(v, "Title", "AddReward.Summary", {0.5f, 0}, {0, 200}, {960, 110}, 72);

    engine::game_object& main = scene_kit::placed(v, "main_mass", {0.5f, 0}, {0, 358}, {1000, 700});
    // With the pivot on the top edge, y is where the block starts and not its middle: it covers
    // 358 to 1058, and the bonus block follows at 1100.
    main.layout.pivot = {0.5f, 0};
    r.main_mass = &main;
    cell(main, r, 0, "UI/Coin");
    cell(main, r, 1, "UI/Crystal");
    for (std::size_t i = 0; i < 4; ++i) hero_cell(main, r, 2 + i, i);  // cell 5 (icon 3) stays hidden

    engine::game_object& bonus = scene_kit::placed(v, "bonus_mass", {0.5f, 0}, {0, 1100}, {1000, 420});
    bonus.layout.pivot = {0.5f, 0};
    r.bonus_mass = &bonus;
    key_at(bonus, "Bonus_title", "AddReward.Bonus", {0.5f, 0}, {0, 30}, {600, 70}, 52);
    // Cells 6 to 8 take icons 4 to 6, continuing from the main block, so adding a cell there means
    // renumbering here.
    for (std::size_t j = 0; j < 3; ++j) hero_cell(bonus, r, 6 + j, 4 + j);
    // Not a hero_cell: this one has no power badge, a smaller icon and an extra line of text at
    // its top. Its picture is icon 7, after those of the hero cells.
    engine::game_object& new_hero = cell(bonus, r, 9, "");
    r.icon_hero_end[7] = &picture_at(new_hero, "icon_hero_end", "", {0.5f, 0}, {0, 110}, {170, 170});
    r.info_add_hero_t = &text_at(new_hero, "info_add_hero_t", {0.5f, 0}, {0, 24}, {290, 44}, 32);
    // Has to come after cell(), which creates this text at size 56.
    r.reward_add_t[9]->size = 34;
    cell(bonus, r, 10, "UI/Crystal");
    cell(bonus, r, 11, "UI/Token_x2");
    key_at(v, "Tap_hint", "AddReward.Tap", {0.5f, 0}, {0, 1640}, {900, 70}, 44);
}

void counter(engine::game_object& panel, Add_reward& r) {
    engine::game_object& c = scene_kit::placed(panel, "count_item", {0.5f, 0}, {0, 130}, {560, 110});
    scene_kit::image(c, "UI/Panel_dark").raycast_target = false;
    c.set_active(false);
    r.count_item = &c;
    r.item_coint_i = &picture_at(c, "item_coint_i", "UI/Pip_on", {0, 0.5f}, {70, 0}, {70, 70});
    r.item_coint_i->tint = Add_reward::main_marker;
    r.count_t = &text_at(c, "count_t", {0, 0.5f}, {290, 0}, {330, 80}, 40);
    r.item_count_t = &text_at(c, "item_count_t", {1, 0.5f}, {-60, 0}, {100, 90}, 64);
}

}  // namespace

// Fills the pointers of Add_reward one builder at a time, so the component is complete, and ready
// for requests, when this function returns.
engine::game_object& build_reward_panel(menu_context& menu) {
    engine::game_object& holder = menu.canvas.add_child("Add_reward");
    holder.is_interface = true;
    auto& r = holder.add_component<Add_reward>();

    engine::game_object& panel = scene_kit::filled(menu.canvas, "addreward_panel");
    panel.set_active(false);
    menu.manager.addreward_panel = &panel;
    // The tap area fills the panel and holds the views: a tap on a picture or a text reaches it,
    // while the power choice's entries take their own taps.
    engine::game_object& tap = scene_kit::filled(panel, "Add_reward.Show_open_chest");
    scene_kit::image(tap, "", night);
    // The action keeps a reference to the component on the holder, so the holder must live as long
    // as this button.
    scene_kit::button(tap, [&r] { r.Show_open_chest(); });
    engine::game_object& views = tap;

    engine::game_object& ripple = scene_kit::placed(tap, "Tap_ripple", {0.5f, 1}, {0, -200}, {220, 220});
    auto& ring = scene_kit::image(ripple, "UI/Round_button", {1, 1, 1, 0});
    ring.raycast_target = false;
    engine::animation_state pulse;
    pulse.duration = 0.35f;
    pulse.scale = {{0.5f, 0.5f}, {1.4f, 1.4f}};
    pulse.opacity = {{0.55f, 0}};
    auto& ra = ripple.add_component<engine::animator>();
    // Played through tap_ripple: the ring grows from half size to 1.4 while it fades out.
    ra.states["Tap"] = pulse;
    r.tap_ripple = &ra;

    // Views are stored under their own enumerators, so these calls can change order without
    // shifting an index in reward.
    chest_view(views, r);
    hero_view(views, r);
    // The plain rewards need no builder of their own: view() makes the hidden object, and the text
    // that item_view() returns is kept for the amount.
    engine::game_object& coins = view(views, "Reward_coins");
    r.reward[Add_reward::coins_view] = &coins;
    r.count_coint_t = &item_view(coins, "UI/Coin", "count_coint_t");
    engine::game_object& crystals = view(views, "Reward_cristal");
    r.reward[Add_reward::cristal_view] = &crystals;
    r.count_cristal_t = &item_view(crystals, "UI/Crystal", "count_cristal_t");
    engine::game_object& tokens = view(views, "Reward_token");
    r.reward[Add_reward::token_view] = &tokens;
    r.count_tokenX2_t = &item_view(tokens, "UI/Token_x2", "count_tokenX2_t");
    engine::game_object& multi = view(views, "Reward_multiplier");
    r.reward[Add_reward::multi_view] = &multi;
    r.count_multi_t = &item_view(multi, "UI/Multiplier", "count_multi_t");
    power_view(views, r);
    chose_power_view(menu, views, r);
    engine::game_object& pass = view(views, "Reward_pass");
    r.reward[Add_reward::pass_view] = &pass;
    item_view(pass, "UI/Pass", "pass_t");
    key_at(pass, "Pass_name", "UI.SeasonPass", {0.5f, 0}, {0, 1300}, {900, 100}, 64);
    summary_view(views, r);
    engine::game_object& gum = view(views, "Reward_bubbleGum");
    r.reward[Add_reward::bubble_gum_view] = &gum;
    r.bubbleGum_t = &item_view(gum, "UI/Bubble_gum", "bubbleGum_t");
    // A sibling of the views and not part of one, so it can stay while they change; added last, it
    // lies over them.
    counter(views, r);
    // The caller gets the holder that stays active; the panel itself is reached through
    // manager.addreward_panel.
    return holder;
}

}  // namespace game_scenes::menu_parts
