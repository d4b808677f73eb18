// The season pass screen: the level and token progress, buying the pass, and the track: a sideways
// list of the 71 levels with the free row above the paid row, the segments between them coloured up
// to the level reached, and the buy-level button at the next segment. The main panel's pass button
// carries the level, the token bar and the badge of rewards waiting.
#include <string>

#include "data/resources_load.h"
#include "platform/engine/runtime.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"
#include "shop/chest_odds_view.h"
#include "shop/pass_panel.h"
#include "shop/pass_reward.h"
#include "shop/pass_season.h"
#include "shop/price_tag.h"

namespace game_scenes::menu_parts {

namespace {
constexpr float step = 255;  // one level along the track: four fill the view exactly
// A cell takes 180 of the 255 units of a step, which leaves a gap of 75 for the segment between
// neighbours.
constexpr float cell_width = 180, cell_height = 380;
// Margins from the panel's top and bottom edges. The row heights below are worked out from them,
// so moving the track moves its rows too.
constexpr float track_top = 800, track_bottom = 40;
// The buy-level button in the middle of the track's content, the rows above and below it.
constexpr float buy_row_y = (1920 - track_top - track_bottom - bottom_scroll_bar_room) / 2;
// With the middle at (1920 - 800 - 40 - 18) / 2 = 531, the rows are centred at 251 and 811. Cells
// 380 high then cover 61 to 441 and 621 to 1001, which leaves 180 units between the rows for the
// buy-level button, 100 high.
constexpr float free_row_y = buy_row_y - 280, paid_row_y = buy_row_y + 280;
constexpr float content_width = step * pass_rules::cells;
constexpr engine::color gold{1, 0.84f, 0.25f, 1};

// The centre of a level's cell, counted from level 0: 127.5, then 382.5, and so on. Cells,
// segments and the buy-level button all take their place from it, so they stay in line when `step`
// changes.
float cell_x(int level) {
    return step * 0.5f + step * static_cast<float>(level);
}

engine::ui::text& text_on(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                          engine::vec2 position, engine::vec2 size, float font,
                          engine::color tint = scene_kit::white) {
    engine::game_object& o = scene_kit::placed(parent, name, anchor, position, size);
    auto& t = scene_kit::plain_text(o, "", font, tint);
    t.bold = true;
    // Ink text goes without an outline; the other tints get one.
    t.outline = !(tint == scene_kit::ink);
    return t;
}

engine::ui::image& picture_on(engine::game_object& parent, const std::string& name, const std::string& path,
                              engine::vec2 anchor, engine::vec2 position, engine::vec2 size) {
    engine::game_object& o = scene_kit::placed(parent, name, anchor, position, size);
    auto& img = scene_kit::image(o, path);
    img.preserve_aspect = true;
    // The picture is decoration on top of something else, so it is kept from catching presses
    // meant for the button under it.
    img.raycast_target = false;
    return img;
}

// The bar carries no figure of its own. Callers put a separate text at the same anchor and
// position, as with slider_2 and pass_t_2 at {620, 400}, so the two must be moved together.
engine::ui::slider& bar_on(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                           engine::vec2 position, engine::vec2 size) {
    engine::game_object& o = scene_kit::placed(parent, name, anchor, position, size);
    auto& bar = o.add_component<engine::ui::slider>();
    bar.track = {0.1f, 0.05f, 0.2f, 0.85f};
    bar.fill = {0.55f, 0.35f, 0.95f, 1};
    return bar;
}

// Builds one level's cell in either row, with its icons, odds button and overlays, and hands the
// parts to its Pass_reward. `odds` may be null.
void reward_cell(engine::game_object& row, const pass_cell& reward, bool paid, int level, Chest_odds* odds) {
    const std::string name =
        std::string("Pass_reward.Add_reward_") + (paid ? "paid_" : "free_") + std::to_string(level);
    engine::game_object& c = scene_kit::placed(
        row, name, {0, 0}, {cell_x(level), paid ? paid_row_y : free_row_y}, {cell_width, cell_height});
    auto& cell = c.add_component<Pass_reward>();
    // Here this marks the row: it is true for a paid cell whether or not the pass has been bought.
    cell.pass_active = paid;
    cell.type_Reward = reward.kind;
    cell.reward_count = reward.count;
    cell.panel = &scene_kit::image(c, paid ? "UI/Panel_night" : "UI/Panel_dark");
    // `cell` is a reference, so the capture refers to the component itself and remains good after
    // this function returns, for as long as the component exists.
    scene_kit::animated_button(c, [&cell] { cell.Add_reward(); });
    text_on(c, "Level", {0.5f, 0}, {0, 40}, {160, 54}, 38, paid ? gold : scene_kit::white)
        .set(std::to_string(level));

    // Indexed by icon number. Entries 0 and 4 are blank because the loop builds the chest and the
    // hero in branches of their own. If icon_count grows, a path has to be added here: an entry
    // left out would be a null pointer, which cannot be made into a picture path.
    static const char* const icons[Pass_reward::icon_count] = {
        "", "UI/Coin", "UI/Crystal", "UI/Power", "", "UI/Token_x2", "UI/Multiplier", "UI/Bubble_gum"};
    // A cell gets the full set of icons, all hidden and in the same spot, whatever its reward;
    // reward_icon keeps them by number so that one can be switched on.
    for (int i = 0; i < Pass_reward::icon_count; ++i) {
        engine::game_object& icon =
            scene_kit::placed(c, "reward_icon_" + std::to_string(i), {0.5f, 0}, {0, 170}, {140, 140});
        icon.set_active(false);
        cell.reward_icon[static_cast<std::size_t>(i)] = &icon;
        if (i == 0) {
            cell.chest_i = &scene_kit::image(icon, "");
            cell.chest_i->preserve_aspect = true;
            cell.chest_i->raycast_target = false;
        } else if (i == 4) {
            // For a hero reward the count is the hero's id. For other kinds it is an amount, and
            // an amount of 500 would ask for the picture Hero_500, so hero 0 stands in on the
            // hidden icon.
            const int id = reward.kind == Type_Reward::hero ? reward.count : 0;
            picture_on(icon, "Plate", "UI/Rarity_plate", {0.5f, 0.5f}, {0, 0}, {140, 140});
            picture_on(icon, "Hero", "Hero/Hero_" + std::to_string(id), {0.5f, 0.5f}, {0, 0}, {126, 126});
        } else {
            auto& img = scene_kit::image(icon, icons[i]);
            img.preserve_aspect = true;
            img.raycast_target = false;
        }
    }
    for (int k = 0; k < 5; ++k)
        cell.chest_s[static_cast<std::size_t>(k)] =
            engine::runtime::current().resources().picture("Chest/Chest_" + std::to_string(k));
    cell.name_t = &text_on(c, "name_t", {0.5f, 0}, {0, 300}, {170, 90}, 34);
    // Without an odds card, or for a reward that is not a chest, the cell gets neither the
    // callback nor the button.
    if (reward.kind == Type_Reward::chest && odds) {
        // The pointer is copied into the callback because the parameter ends with this call; the
        // card it points to has to outlive the cell.
        cell.show_odds = [odds](int kind) { odds->Show(kind); };
        // On the chest's corner, clear of the level and the lock.
        odds_button(c, std::string("Pass_reward.Odds_") + (paid ? "paid_" : "free_") + std::to_string(level),
                    {1, 0}, {-30, 118}, 56, [&cell] { cell.Odds(); });
    }

    // The veil covers the whole cell, but neither it nor the check mark takes presses, so the
    // button underneath still gets them.
    engine::game_object& taken = scene_kit::filled(c, "add");
    scene_kit::image(taken, "", {0.05f, 0.02f, 0.1f, 0.55f}).raycast_target = false;
    picture_on(taken, "Check", "UI/Check", {0.5f, 0.5f}, {0, 0}, {110, 110});
    taken.set_active(false);
    cell.add = &taken;
    // Only paid cells have a lock. `block` is not set for a free cell, so code that uses it has to
    // allow for that.
    if (paid) {
        engine::game_object& lock = scene_kit::filled(c, "block");
        scene_kit::image(lock, "", {0.05f, 0.02f, 0.1f, 0.45f}).raycast_target = false;
        picture_on(lock, "Lock", "UI/Lock", {1, 0}, {-36, 36}, {56, 56});
        lock.set_active(false);
        cell.block = &lock;
    }
    c.set_active(false);  // the visible window brings the cells in
}

// `field` is a reference to a pointer, so the finished row is stored straight in the Pass_panel
// member the caller names.
void segments(engine::game_object& content, const std::string& name, float y, engine::game_object*& field) {
    engine::game_object& row = scene_kit::filled(content, name);
    // Segment k joins cell k to cell k + 1, so the loop runs over levels and not over cells.
    for (int k = 0; k < pass_rules::levels; ++k) {
        // Halfway between two cell centres, and 255 - 180 + 8 = 83 wide: the gap of 75 and 4 units
        // of overlap with the cell on either side. Segment 0 is centred at 255 and runs from 213.5
        // to 296.5, while its cells end at 217.5 and begin at 292.5.
        engine::game_object& s = scene_kit::placed(row, "line_" + std::to_string(k), {0, 0},
                                                   {cell_x(k) + step * 0.5f, y}, {step - cell_width + 8, 22});
        scene_kit::image(s, "").raycast_target = false;
        s.set_active(false);
    }
    field = &row;
}

void main_panel_progress(menu_context& menu, Pass_panel& pass) {
    // The manager's main_panel is dereferenced here, so it must be set before the pass panel is
    // built. The button is looked up by its exact name, and renaming it would drop the progress
    // and the badge without an error.
    engine::game_object* button = find_below(*menu.manager.main_panel, "Panel_Manager.Open_pass_panel");
    if (!button) return;
    engine::game_object& level = scene_kit::placed(*button, "Level", {0, 0}, {22, 22}, {64, 64});
    scene_kit::image(level, "UI/Round_button").raycast_target = false;
    pass.lv_pass_t = &text_on(level, "lv_pass_t", {0.5f, 0.5f}, {0, 0}, {58, 50}, 30, scene_kit::ink);
    // Centred 8 units below the button's bottom edge, so a bar 40 high hangs 28 units out of it.
    // The figure pass_t sits on the same point.
    pass.slider = &bar_on(*button, "slider", {0.5f, 1}, {0, 8}, {168, 40});
    pass.pass_t = &text_on(*button, "pass_t", {0.5f, 1}, {0, 8}, {160, 36}, 26);
    engine::game_object& badge = scene_kit::placed(*button, "reward_main_count", {1, 0}, {-18, 18}, {64, 64});
    scene_kit::image(badge, "UI/Badge_dot", {0.8f, 0.3f, 0.3f, 1}).raycast_target = false;
    badge.set_active(false);
    pass.reward_main_count = &badge;
    pass.reward_main_count_t = &text_on(badge, "reward_main_count_t", {0.5f, 0.5f}, {0, 0}, {60, 50}, 30);
}
}  // namespace

engine::game_object& build_pass_panel(menu_context& menu) {
    Panel_Manager& m = menu.manager;
    m.pass_panel = &full_screen_panel(menu, "pass_panel", "UI.SeasonPass");
    engine::game_object& panel = *m.pass_panel;
    // The component goes on an object of its own under the canvas because the panel starts
    // inactive, and this same component also holds the level, bar and badge of the main panel's
    // button.
    engine::game_object& holder = menu.canvas.add_child("Pass_panel");
    holder.is_interface = true;
    auto& pass = holder.add_component<Pass_panel>();

    engine::game_object& level = scene_kit::placed(panel, "Level", {0, 0}, {120, 400}, {130, 130});
    scene_kit::image(level, "UI/Round_button").raycast_target = false;
    pass.lv_pass_t_2 = &text_on(level, "lv_pass_t_2", {0.5f, 0.5f}, {0, 0}, {120, 90}, 60, scene_kit::ink);
    pass.slider_2 = &bar_on(panel, "slider_2", {0, 0}, {620, 400}, {800, 70});
    pass.pass_t_2 = &text_on(panel, "pass_t_2", {0, 0}, {620, 400}, {780, 64}, 44);
    engine::game_object& info = scene_kit::placed(panel, "Info", {0.5f, 0}, {0, 520}, {980, 100});
    scene_kit::label(info, "UI.Pass_Info", 36, scene_kit::ink);

    // This object and `buy_pass` below share one place and size, so only one of them should be
    // active at a time. The offer is the one left showing at build.
    engine::game_object& not_bought =
        scene_kit::placed(panel, "no_buy_pass", {0.5f, 0}, {0, 660}, {860, 130});
    engine::game_object& buy = scene_kit::filled(not_bought, "Pass_panel.Buy_pass");
    scene_kit::image(buy, "UI/Button_orange");
    scene_kit::animated_button(buy, [&pass] { pass.Buy_pass(); });
    // The right margin of 300 keeps the caption off the price tag, which covers 20 to 260 units
    // from the button's right edge.
    engine::game_object& caption = scene_kit::filled(buy, "Caption", 30, 10, 300, 10);
    scene_kit::label(caption, "UI.Pass_Buy", 44, scene_kit::ink).bold = true;
    engine::game_object& tag = scene_kit::placed(buy, "price", {1, 0.5f}, {-140, 0}, {240, 90});
    scene_kit::image(tag, "UI/Panel_night").raycast_target = false;
    picture_on(tag, "Icon", "UI/Crystal", {0, 0.5f}, {45, 0}, {64, 64});
    auto& figure =
        text_on(tag, "Price", {0, 0.5f}, {145, 0}, {150, 70}, 46, price_tag::colour_of(currency::cristals));
    figure.set(std::to_string(pass_rules::pass_price));
    // Only the figure greys while the pass cannot be paid: a dimmed face would swallow the caption.
    pass.price_tags.push_back({currency::cristals, pass_rules::pass_price, nullptr, &figure});
    pass.no_buy_pass = &not_bought;
    engine::game_object& bought = scene_kit::placed(panel, "buy_pass", {0.5f, 0}, {0, 660}, {860, 130});
    scene_kit::image(bought, "UI/Panel_night").raycast_target = false;
    picture_on(bought, "Crown", "UI/Crown", {0, 0.5f}, {80, 0}, {90, 90});
    engine::game_object& active = scene_kit::filled(bought, "Caption", 140, 10, 30, 10);
    auto& active_text = scene_kit::label(active, "UI.Pass_Active", 48, gold);
    active_text.bold = active_text.outline = true;
    bought.set_active(false);
    pass.buy_pass = &bought;

    // The track.
    engine::game_object& track = scene_kit::filled(panel, "reward_panel", 30, track_top, 30, track_bottom);
    scene_kit::image(track, "UI/Panel_lilac", {1, 1, 1, 0.6f});
    // The content's height comes out as the track's less the bar's strip of 18, the same 18 that
    // buy_row_y subtracts, so the rows are centred in what remains.
    const list_parts list = sideways_list(track, "Track", content_width);
    engine::game_object& content = list.content;
    segments(content, "line_active_mass", free_row_y, pass.line_active_mass);
    segments(content, "n_line_active_mass", paid_row_y, pass.n_line_active_mass);
    // Read and checked with the other tables at start: a damaged season never gets this far.
    const pass_season& season = Resources_load::season;
    engine::game_object& free_row = scene_kit::filled(content, "free_reward");
    engine::game_object& paid_row = scene_kit::filled(content, "pass_reward");
    // Both rows are filled in level order and hold nothing but cells, so child n of either row is
    // level n. The season's tables are indexed without a check and must have an entry for each
    // cell.
    for (int level_n = 0; level_n < pass_rules::cells; ++level_n) {
        reward_cell(free_row, season.free[static_cast<std::size_t>(level_n)], false, level_n, menu.odds);
        reward_cell(paid_row, season.paid[static_cast<std::size_t>(level_n)], true, level_n, menu.odds);
    }
    pass.free_reward = &free_row;
    pass.pass_reward = &paid_row;

    // Starts in line with level 0, between the two rows. `buy_lv` points at this outer object, so
    // moving it along the track carries the button, its face and its price together.
    engine::game_object& buy_level =
        scene_kit::placed(content, "buy_lv", {0, 0}, {cell_x(0), buy_row_y}, {220, 100});
    engine::game_object& level_button = scene_kit::filled(buy_level, "Pass_panel.Buy_lv");
    auto& level_face = scene_kit::image(level_button, "UI/Button_green");
    scene_kit::animated_button(level_button, [&pass] { pass.Buy_lv(); });
    engine::game_object& level_tag = scene_kit::filled(level_button, "price", 18, 12, 18, 16);
    scene_kit::image(level_tag, "UI/Panel_night").raycast_target = false;
    picture_on(level_tag, "Icon", "UI/Crystal", {0, 0.5f}, {40, 0}, {54, 54});
    auto& level_figure = text_on(level_tag, "Price", {0, 0.5f}, {118, 0}, {100, 60}, 40,
                                 price_tag::colour_of(currency::cristals));
    level_figure.set(std::to_string(pass_rules::level_price));
    // The only words on this button are its price, which has a plate of its own, so the green face
    // is handed over as well, where the pass offer gives null.
    pass.price_tags.push_back({currency::cristals, pass_rules::level_price, &level_face, &level_figure});
    pass.buy_lv = &buy_level;

    // The free row's name above the track; the paid row tells itself by its gold levels and locks.
    engine::game_object& label = scene_kit::placed(panel, "Free_row", {0, 0}, {170, 770}, {280, 50});
    scene_kit::image(label, "UI/Panel_night").raycast_target = false;
    auto& label_text = scene_kit::label(label, "UI.Pass_FreeRow", 32, gold);
    label_text.bold = label_text.outline = true;

    // `list` is local, but its members are references, so this is the address of the bar component
    // on the track and outlasts the function.
    pass.scrollbar = &list.bar;
    // This is the fixed view with its plate, not the wide content that slides inside it.
    pass.reward_panel = &track;

    main_panel_progress(menu, pass);
    // The caller gets the object carrying Pass_panel; the screen itself is reached through the
    // manager's pass_panel, set at the start.
    return holder;
}

}  // namespace game_scenes::menu_parts
