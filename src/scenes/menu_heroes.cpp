// The hero screens of the menu: the list of every hero (owned first, in rows of three), the detail
// panel with the level-up and choose buttons, the active hero's card on the main panel, and the badge
// of heroes ready to level up on the main panel's heroes button.
#include <string>

#include "data/resources_load.h"
#include "heroes/hero_check_index.h"
#include "heroes/hero_full_info.h"
#include "heroes/hero_main_panel_info.h"
#include "heroes/hero_rotate.h"
#include "platform/engine/animation.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/turntable.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

namespace {
using scene_kit::bar_at;
using scene_kit::key_at;
using scene_kit::picture_at;
using scene_kit::text_at;

// Fill of the two rank bars, which sets them apart from the power bars in normal_colour.
constexpr engine::color gold{1, 0.84f, 0.25f, 1};
constexpr engine::color pale{0.93f, 0.9f, 1, 1};

constexpr engine::color ink = scene_kit::ink;

// The rarity plate, the decoration of chromatic heroes and (when named) the portrait on it.
void portrait(engine::game_object& parent, Hero_info_panel& display, engine::vec2 anchor,
              engine::vec2 position, float size, const std::string& picture_name,
              const std::string& picture) {
    // Fills the display fields that the three users of this helper share: the list card, the
    // detail panel and the main panel's card. Plate, decoration and portrait are centred on one
    // point and added in that order, so each is drawn over the one before.
    display.rarity_i = &picture_at(parent, "rarity_i", "UI/Rarity_plate", anchor, position, {size, size});
    display.rarity_i->preserve_aspect = false;
    engine::game_object& chrom = scene_kit::placed(parent, "chrom", anchor, position, {size, size});
    scene_kit::image(chrom, "UI/Chrom").raycast_target = false;
    chrom.set_active(false);
    display.chrom = &chrom;
    // The detail panel passes an empty name because a turntable stands in the portrait's place;
    // hero_i is then left unassigned here.
    if (picture_name.empty()) return;  // the caller draws the picture itself
    // Nine tenths of the plate, so its rim shows around the picture: a plate of 240 gets a
    // portrait of 216, one of 440 gets 396.
    auto& img = picture_at(parent, picture_name, picture, anchor, position, {size * 0.9f, size * 0.9f});
    // Only this name is wired to the display. A caller that uses another name has to look the
    // picture up itself, as build_entry does with "icon".
    if (picture_name == "hero_i") display.hero_i = &img;
}

// One hero's card, the whole of it its button: in the hero list it opens the hero's details, in the
// reward panel's power choice it takes the power. The copy's name and hero id are set per copy.
void build_entry(engine::game_object& card, hero_entry_use use) {
    card.set_active(false);
    scene_kit::image(card, "UI/Panel_dark");
    auto& entry = card.add_component<Hero_info_chose>();
    // The two uses differ only in the method called. The action refers to the entry on this same
    // card, so the reference is good for as long as the card exists.
    if (use == hero_entry_use::list)
        scene_kit::animated_button(card, [&entry] { entry.Chose(); });
    else
        scene_kit::animated_button(card, [&entry] { entry.ChosePower(); });

    // Added before the portrait, so the rays lie behind it. They stay wider than the plate of 240
    // through the whole pulse: 330 * 0.92 is about 304 at the smallest and 330 * 1.06 about 350 at
    // the largest.
    engine::game_object& glow = scene_kit::placed(card, "anima_power", {0.5f, 0}, {0, 140}, {330, 330});
    scene_kit::image(glow, "UI/Sun_rays").raycast_target = false;
    glow.set_active(false);
    engine::animation_state pulse;
    pulse.duration = 1.2f;
    pulse.loop = true;
    pulse.curve = engine::easing::ease_in_out;
    pulse.scale = {{0.92f, 0.92f}, {1.06f, 1.06f}};
    glow.add_component<engine::animator>().states["Idle"] = pulse;
    entry.anima_power = &glow;

    portrait(card, entry, {0.5f, 0}, {0, 140}, 240, "icon", "");
    // The name must match the one given to portrait() just above, since the result of the lookup
    // is used without a check.
    entry.icon = card.find_child("icon")->get_component<engine::ui::image>();
    entry.name_t = &text_at(card, "name_t", {0.5f, 0}, {0, 292}, {296, 56}, 34);

    // Everything that makes sense only for an owned hero hangs under this one object, and the
    // locked look under "block", so switching two objects changes the whole card. Neither is
    // hidden here, and both use the line at 356, so the entry has to choose between them.
    engine::game_object& owned = scene_kit::filled(card, "no_block");
    entry.no_block = &owned;
    engine::game_object& level = scene_kit::placed(owned, "Level", {0, 0}, {52, 52}, {76, 76});
    scene_kit::image(level, "UI/Round_button").raycast_target = false;
    entry.power_lv_t = &text_at(level, "power_lv_t", {0.5f, 0.5f}, {0, 0}, {70, 60}, 36);
    entry.slider_power =
        &bar_at(owned, "slider_power", {0.5f, 0}, {0, 356}, {270, 44}, Hero_info_panel::normal_colour);
    // Same centre as the bar and added after it, so the figure is drawn on top of the bar.
    entry.power_t = &text_at(owned, "power_t", {0.5f, 0}, {0, 356}, {260, 40}, 28);
    engine::game_object& up = scene_kit::placed(owned, "icon_up_power_lv", {1, 0}, {-48, 52}, {64, 64});
    scene_kit::image(up, "UI/Arrow_up").raycast_target = false;
    up.set_active(false);
    entry.icon_up_power_lv = &up;

    // The counterpart of no_block: the padlock is centred on the portrait, and the caption takes
    // the line where an owned hero has the power bar.
    engine::game_object& locked = scene_kit::filled(card, "block");
    entry.block = &locked;
    picture_at(locked, "Lock", "UI/Lock", {0.5f, 0}, {0, 140}, {110, 110});
    key_at(locked, "Locked", "UI.Locked", {0.5f, 0}, {0, 356}, {280, 44}, 28, pale);

    engine::game_object& mark = scene_kit::placed(card, "chose", {1, 0}, {-46, 52}, {64, 64});
    scene_kit::image(mark, "UI/Check").raycast_target = false;
    mark.set_active(false);
    entry.chose = &mark;
}

// Builds the scrolling grid inside `panel`, but puts its component on a separate canvas child, so
// the list and its badge can be worked on while the hero panel is hidden. Returns that holder, not
// the panel.
engine::game_object& build_hero_list(menu_context& menu, engine::game_object& panel) {
    engine::game_object& holder = menu.canvas.add_child("Hero_check_index");
    holder.is_interface = true;
    auto& index = holder.add_component<Hero_check_index>();

    engine::game_object& count = scene_kit::placed(panel, "Count", {1, 0}, {-150, 270}, {240, 70});
    scene_kit::image(count, "UI/Panel_dark").raycast_target = false;
    index.count_hero_t = &text_at(count, "count_hero_t", {0.5f, 0.5f}, {0, 0}, {220, 60}, 40);

    engine::game_object& view = scene_kit::filled(panel, "Hero_list", 30, 320, 30, 40);
    scene_kit::image(view, "UI/Panel_lilac", {1, 1, 1, 0.6f});
    const list_parts list = upright_list(view, "mass_hero");
    engine::game_object& content = list.content;
    auto& grid = content.add_component<engine::ui::grid_layout>();
    // Taken from the component, so the grid and the code that reasons about rows share one row
    // length.
    grid.columns = Hero_check_index::row_length;
    grid.cell = hero_entry_cell;
    grid.spacing = hero_entry_spacing;
    const engine::object_template entry = hero_entry_template(hero_entry_use::list);
    // A hero's id is its index in list_hero, so the list has to be loaded before the scene is
    // built; an empty one gives an empty grid. With 7 heroes the ids run from 0 to 6 and the cards
    // fill two rows of three and one of a single card.
    for (int id = 0; id < static_cast<int>(Resources_load::list_hero.size()); ++id)
        add_hero_entry(entry, content, id);
    // Laid out once, after the loop, when every card is already in the content.
    grid.arrange();
    index.mass_hero = &content;
    index.scrollbar = &list.bar;

    // The badge of heroes ready to level up, on the main panel's heroes button.
    if (engine::game_object* button = find_below(*menu.manager.main_panel, "Panel_Manager.Open_hero_panel")) {
        // main_panel is dereferenced to find the button, so it must be built before the hero
        // panels. Without such a button no badge is made and the two badge fields are left
        // unassigned. The badge is centred 18 inside the button's top right corner and is 64 wide,
        // so it sticks out by 14 on both sides.
        engine::game_object& badge =
            scene_kit::placed(*button, "count_hero_up_lv", {1, 0}, {-18, 18}, {64, 64});
        scene_kit::image(badge, "UI/Badge_dot").raycast_target = false;
        badge.set_active(false);
        index.count_hero_up_lv = &badge;
        index.count_hero_up_lv_t = &text_at(badge, "count_hero_up_lv_t", {0.5f, 0.5f}, {0, 0}, {60, 50}, 32);
    }
    return holder;
}

// A row of pips: a track of empty ones with the filled ones over them, shown by count.
std::vector<engine::game_object*> pip_row(engine::game_object& parent, const std::string& name, int count,
                                          engine::vec2 start, float step, float size) {
    // Returns only the filled pips, from left to right; the empty ones are a fixed track without a
    // handle. Showing the first n of the result therefore reads as n out of `count`. The pointers
    // do not own the objects, which belong to the row.
    std::vector<engine::game_object*> pips;
    engine::game_object& row = scene_kit::filled(parent, name);
    for (int i = 0; i < count; ++i) {
        // `start` is the centre of the first pip. A statistic starts at 500 with a step of 64, so
        // its five pips stand at 500, 564, 628, 692 and 756, with 16 between pips of 48.
        const engine::vec2 at{start.x + step * static_cast<float>(i), start.y};
        picture_at(row, "Pip_off_" + std::to_string(i), "UI/Pip_off", {0, 0}, at, {size, size});
        // Placed after its empty twin at the same point, so the filled pip hides it while shown.
        engine::game_object& on =
            scene_kit::placed(row, "Pip_" + std::to_string(i), {0, 0}, at, {size, size});
        scene_kit::image(on, "UI/Pip_on").raycast_target = false;
        pips.push_back(&on);
    }
    return pips;
}

// Makes the frame of a button without a caption, because the callers fill it differently: one with
// a caption and a price, the other with a caption alone. At -235 and 235 from the middle, two
// buttons of 440 leave a gap of 30.
engine::game_object& wide_button(engine::game_object& parent, const std::string& name, engine::vec2 position,
                                 const std::string& picture, std::function<void()> action) {
    engine::game_object& b = scene_kit::placed(parent, name, {0.5f, 0}, position, {440, 150});
    scene_kit::image(b, picture);
    scene_kit::animated_button(b, std::move(action));
    return b;
}

// Fills the detail panel and wires its parts into Hero_full_info, which sits on a canvas child of
// its own so that it stays active while the panel is hidden. Children are drawn in the order they
// are added, so moving a block can cover another.
void build_hero_detail(menu_context& menu, engine::game_object& panel) {
    engine::game_object& holder = menu.canvas.add_child("Hero_full_info");
    holder.is_interface = true;
    auto& info = holder.add_component<Hero_full_info>();

    info.name_t = &text_at(panel, "name_t", {0.5f, 0}, {0, 250}, {760, 120}, 72, ink);

    engine::game_object& sun = scene_kit::placed(panel, "lv_up_sun", {0.5f, 0}, {0, 600}, {820, 820});
    scene_kit::image(sun, "UI/Sun_rays").raycast_target = false;
    // Plays through once, as it is not set to loop: the rays grow from 164 to 943 across, and
    // back_out carries them slightly past the final size before they settle.
    engine::animation_state burst;
    burst.duration = 0.6f;
    burst.curve = engine::easing::back_out;
    burst.scale = {{0.2f, 0.2f}, {1.15f, 1.15f}};
    sun.add_component<engine::animator>().states["Open"] = burst;
    info.lv_up_sun = &sun;
    // The empty name asks for the plate and decoration only; the turntable below takes the
    // portrait's place.
    portrait(panel, info, {0.5f, 0}, {0, 600}, 460, "", "");
    // 414 is nine tenths of the plate's 460, the same proportion portrait() uses, so a change to
    // the plate's size has to be carried over here by hand.
    engine::game_object& turn = scene_kit::placed(panel, "hero_i", {0.5f, 0}, {0, 600}, {414, 414});
    info.hero_turn = &turn.add_component<engine::ui::turntable>();
    turn.add_component<Hero_rotate>();

    info.rarity_t = &text_at(panel, "rarity_t", {0.5f, 0}, {0, 870}, {900, 56}, 42, ink);
    info.class_t = &text_at(panel, "class_t", {0.5f, 0}, {0, 930}, {900, 50}, 38, ink);
    info.class_t->bold = false;

    // Holds just the power and rank rows, which apply to owned heroes. The statistics hang on the
    // panel itself and do not depend on this object.
    engine::game_object& owned = scene_kit::filled(panel, "no_block");
    info.no_block = &owned;
    // The level shows for heroes not owned too: they start at 1.
    engine::game_object& level = scene_kit::placed(panel, "Level", {0.5f, 0}, {-330, 420}, {150, 150});
    scene_kit::image(level, "UI/Round_button").raycast_target = false;
    info.power_lv_t = &text_at(level, "power_lv_t", {0.5f, 0.5f}, {0, 6}, {130, 100}, 72, ink);
    key_at(panel, "Level_label", "UI.Level", {0.5f, 0}, {-330, 520}, {220, 50}, 34, ink);
    picture_at(owned, "Power_icon", "UI/Power", {0.5f, 0}, {-400, 1010}, {70, 70});
    info.slider_power =
        &bar_at(owned, "slider_power", {0.5f, 0}, {40, 1010}, {760, 56}, Hero_info_panel::normal_colour);
    info.power_t = &text_at(owned, "power_t", {0.5f, 0}, {40, 1010}, {740, 52}, 38);
    engine::game_object& up = scene_kit::placed(owned, "icon_up_power_lv", {0.5f, 0}, {440, 1010}, {64, 64});
    scene_kit::image(up, "UI/Arrow_up").raycast_target = false;
    up.set_active(false);
    info.icon_up_power_lv = &up;
    picture_at(owned, "Rank_icon", "UI/Trophy", {0.5f, 0}, {-400, 1090}, {70, 70});
    info.rank_t = &text_at(owned, "rank_t", {0.5f, 0}, {-300, 1090}, {110, 60}, 44, ink);
    info.slider_rank =
        &bar_at(owned, "slider_rank", {0.5f, 0}, {90, 1090}, {660, 56}, Hero_info_panel::normal_colour);
    // Replaces the colour handed to bar_at, so rank and power can be told apart.
    info.slider_rank->fill = gold;
    info.booty_t = &text_at(owned, "booty_t", {0.5f, 0}, {90, 1090}, {640, 52}, 38);

    // Statistics, four rows of five pips, and the chest-game chance with its eleven.
    for (int s = 0; s < 4; ++s) {
        // The rows stand at 1170, 1232, 1294 and 1356, above the chance row at 1430. Names and
        // text keys count from 1 but the array from 0: stats[0] holds the pips of "stat_1",
        // labelled by "UI.HeroStat_1".
        const float y = 1170 + 62 * static_cast<float>(s);
        auto& label = key_at(panel, "Stat_label_" + std::to_string(s + 1),
                             "UI.HeroStat_" + std::to_string(s + 1), {0, 0}, {250, y}, {380, 54}, 36, ink);
        // The label's box ends at 440 (centre 250, width 380) and the first pip begins at 476, so
        // right-aligned labels of different lengths all end next to their pips.
        label.align = engine::ui::text_align::right;
        info.stats[static_cast<std::size_t>(s)] =
            pip_row(panel, "stat_" + std::to_string(s + 1), Hero_full_info::pips_per_stat, {500, y}, 64, 48);
    }
    auto& chance_label =
        key_at(panel, "Chance_label", "UI.ChestChance", {0, 0}, {250, 1430}, {380, 54}, 36, ink);
    chance_label.align = engine::ui::text_align::right;
    // Eleven pips need a tighter step than the statistics: from 480 in steps of 40 the last one
    // stands at 880, short of the figure centred at 950.
    info.stat_chest = pip_row(panel, "stat_chest", Hero_full_info::chest_pips, {480, 1430}, 40, 34);
    info.chanceChestGame_t = &text_at(panel, "chanceChestGame_t", {0, 0}, {950, 1430}, {140, 54}, 40, ink);
    info.description_t = &text_at(panel, "description_t", {0.5f, 0}, {0, 1540}, {940, 130}, 34, ink);
    info.description_t->bold = false;

    // Contains the level-up button alone; the choose button hangs on the panel, so hiding this
    // object leaves choosing available.
    engine::game_object& buttons = scene_kit::filled(panel, "up_b");
    info.up_b = &buttons;
    engine::game_object& level_up = wide_button(buttons, "Hero_full_info.Up_LV", {-235, 1760},
                                                "UI/Button_green", [&info] { info.Up_LV(); });
    info.lvUp_b = level_up.get_component<engine::ui::button>();
    info.lvUp_i = level_up.get_component<engine::ui::image>();
    key_at(level_up, "Caption", "UI.LevelUp", {0.5f, 0}, {0, 48}, {400, 60}, 42, ink);
    picture_at(level_up, "Coin_icon", "UI/Coin", {0.5f, 0}, {-60, 106}, {52, 52});
    // Lies exactly over the coin and is added after it, so showing or hiding the crystal is enough
    // to change the currency on display; the coin needs no field of its own.
    engine::game_object& crystal =
        scene_kit::placed(level_up, "icon_price_10lv", {0.5f, 0}, {-60, 106}, {52, 52});
    scene_kit::image(crystal, "UI/Crystal").raycast_target = false;
    info.icon_price_10lv = &crystal;
    info.price_t = &text_at(level_up, "price_t", {0.5f, 0}, {40, 106}, {180, 52}, 40);
    // Stretched over the whole button and added last, so it covers the caption, both icons and the
    // price at once. It does not catch touches itself: they pass through to the button beneath.
    info.max_lv = &level_up.add_child("max_lv");
    engine::ui::stretch(*info.max_lv);
    scene_kit::image(*info.max_lv, "UI/Button_disabled").raycast_target = false;
    key_at(*info.max_lv, "Caption", "UI.MaxLevel", {0.5f, 0.5f}, {0, 0}, {400, 70}, 42, ink);
    info.max_lv->set_active(false);

    engine::game_object& chose = wide_button(panel, "Hero_full_info.Chose", {235, 1760}, "UI/Button_orange",
                                             [&info] { info.Chose(); });
    key_at(chose, "Caption", "UI.Choose", {0.5f, 0.5f}, {0, 0}, {400, 70}, 46, ink);
    info.chose_b = &chose;

    // The padlock and its text stand at 1720 and 1820, within the strip from 1685 to 1835 that the
    // two buttons occupy, so they are an alternative to the buttons. The group starts hidden.
    engine::game_object& locked = scene_kit::filled(panel, "block");
    info.block = &locked;
    picture_at(locked, "Lock", "UI/Lock", {0.5f, 0}, {0, 1720}, {110, 110});
    info.block_t = &text_at(locked, "block_t", {0.5f, 0}, {0, 1820}, {940, 70}, 36, ink);
    info.block_t->bold = false;
    locked.set_active(false);
}

void build_main_card(menu_context& menu) {
    // The main panel reserves the spot under this name. If it has none, the card is left out and
    // the rest of the menu is unaffected.
    engine::game_object* place = menu.manager.main_panel->find_child("hero_place");
    if (!place) return;
    engine::game_object& card = scene_kit::filled(*place, "Hero_main_panel_info.OpenFullInfo", 0, 100, 0, 0);
    auto& shown = card.add_component<Hero_main_panel_info>();
    // Fully transparent: it draws nothing but gives the button a surface, so a touch anywhere on
    // the card opens the details.
    scene_kit::image(card, "", {1, 1, 1, 0});
    scene_kit::animated_button(card, [&shown] { shown.OpenFullInfo(); });
    // With the name "hero_i" the picture is wired into the display by portrait(). It starts
    // without a picture, and the plate covers 30 to 470 from the left edge, clear of the texts on
    // its right.
    portrait(card, shown, {0, 0.5f}, {250, 0}, 440, "hero_i", "");
    shown.name_t = &text_at(card, "name_t", {0, 0}, {700, 70}, {540, 80}, 56);
    key_at(card, "Level_label", "UI.Level", {0, 0}, {600, 190}, {200, 56}, 38, scene_kit::white);
    shown.power_lv_t = &text_at(card, "power_lv_t", {0, 0}, {800, 190}, {160, 80}, 60);
    picture_at(card, "Rank_icon", "UI/Trophy", {0, 0}, {520, 330}, {80, 80});
    shown.rank_t = &text_at(card, "rank_t", {0, 0}, {620, 330}, {110, 70}, 52);
    // Bar and figure share the centre 730, 440; the figure comes later and is drawn over the bar.
    shown.slider_rank =
        &bar_at(card, "slider_rank", {0, 0}, {730, 440}, {440, 56}, Hero_info_panel::normal_colour);
    shown.slider_rank->fill = gold;
    shown.booty_t = &text_at(card, "booty_t", {0, 0}, {730, 440}, {420, 52}, 38);
}
}  // namespace

// The template's name is a prefix that ends in an underscore, ready for the hero's id, and it
// matches the method the card's button runs. `use` is captured by value because the builder is
// called after this function has returned.
engine::object_template hero_entry_template(hero_entry_use use) {
    return {use == hero_entry_use::list ? "Hero_info_chose.Chose_" : "Hero_info_chose.ChosePower_",
            [use](engine::game_object& card) { build_entry(card, use); }};
}

engine::game_object& add_hero_entry(const engine::object_template& entry, engine::game_object& parent,
                                    int hero_id) {
    // Gives each copy what the template cannot know. Hero 7 in the list becomes
    // "Hero_info_chose.Chose_7" with id 7. The entry component is used without a check, so `entry`
    // must come from hero_entry_template().
    return engine::instantiate(entry, parent, [&](engine::game_object& card) {
        card.set_name(entry.name() + std::to_string(hero_id));
        card.get_component<Hero_info_chose>()->id = hero_id;
    });
}

// Needs manager.main_panel to be set already, since the badge and the main card are attached to
// it. Each panel is created before the part that fills it. The caller gets back only the holder of
// Hero_check_index.
engine::game_object& build_hero_panels(menu_context& menu) {
    Panel_Manager& m = menu.manager;
    m.hero_panel = &full_screen_panel(menu, "hero_panel", "UI.Heroes");
    engine::game_object& index = build_hero_list(menu, *m.hero_panel);
    // No title key: the heading of this panel is the hero's own name, written into name_t.
    m.hero_info_panel = &full_screen_panel(menu, "hero_info_panel", "");
    build_hero_detail(menu, *m.hero_info_panel);
    build_main_card(menu);
    return index;
}

}  // namespace game_scenes::menu_parts
