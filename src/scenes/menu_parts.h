#pragma once
// The menu scene's panels, authored one group per file. Each builder adds its objects under the canvas
// (or under the panel it is given) and wires them to the components that use them.
#include <functional>
#include <string>

#include "menu/panel_manager.h"
#include "menu/statistics_panel.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ui/scroll.h"

class Back_anima;
class Chest_odds;

namespace game_scenes::menu_parts {

struct menu_context {
    engine::game_object& canvas;
    Panel_Manager& manager;
    Statistics_panel& statistics;
    Chest_odds* odds = nullptr;  // the odds card of the chests, over every panel
};

// The odds card of a chest (hidden until a chest's odds button opens it).
Chest_odds& build_chest_odds(engine::game_object& canvas);
// A chest's odds button, a round "?" of `size` units.
void odds_button(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                 engine::vec2 position, float size, std::function<void()> action);

// The full-screen background and its drifting pattern; answers the object carrying Back_anima.
engine::game_object& build_background(engine::game_object& canvas);
// The back button and the currency bar over every panel; answers the object carrying Score.
engine::game_object& build_top_frame(menu_context& menu);
// The notice over everything.
void build_notice(engine::game_object& canvas);

engine::game_object& build_main_panel(menu_context& menu);
engine::game_object& build_slide_menu(menu_context& menu);
engine::game_object& build_language_panel(menu_context& menu);
engine::game_object& build_name_panel(menu_context& menu);
engine::game_object& build_color_name_panel(menu_context& menu);
engine::game_object& build_player_card(menu_context& menu);

// The first object called `name` below `root`, depth first (a button to put a badge on).
engine::game_object* find_below(engine::game_object& root, const std::string& name);

// A scroll list's bar keeps a strip of the list to itself, its inset from the list's edge included:
// along the right edge of a list that scrolls up and down, along the bottom of one that scrolls
// sideways. The list's content stops short of that strip and what it holds is centred in the content
// across the list, so the margins on either side are even and nothing is drawn under the bar.
inline constexpr float side_scroll_bar_inset = 8;
inline constexpr float side_scroll_bar_width = 14;
inline constexpr float side_scroll_bar_room = side_scroll_bar_inset + side_scroll_bar_width;
inline constexpr float bottom_scroll_bar_inset = 6;
inline constexpr float bottom_scroll_bar_height = 12;
inline constexpr float bottom_scroll_bar_room = bottom_scroll_bar_inset + bottom_scroll_bar_height;

// A list made on `view` (whose plate is the caller's): the scroll list, its content and its bar.
struct list_parts {
    engine::ui::scroll_rect& scroll;
    engine::game_object& content;
    engine::ui::scroll_bar& bar;
};
// A list that scrolls up and down: its content, called `content_name`, is as wide as the view less the
// bar's strip and `height` high (a grid on it sets its own); the bar is drawn slim.
list_parts upright_list(engine::game_object& view, const std::string& content_name, float height = 0);
// A list that scrolls sideways: its content, called `content_name`, is `width` wide and as high as the
// view less the bar's strip along the bottom.
list_parts sideways_list(engine::game_object& view, const std::string& content_name, float width);

// The keyboard inside the panel it types for, filling `area`.
void build_keyboard(engine::game_object& area);

// One hero's card, as a template: the hero list's entries open the hero's details
// (`Hero_info_chose.Chose_<id>`), the reward panel's power-choice entries take the power
// (`Hero_info_chose.ChosePower_<id>`). add_hero_entry makes the copy for one hero id.
enum class hero_entry_use { list, power_choice };
engine::object_template hero_entry_template(hero_entry_use use);
engine::game_object& add_hero_entry(const engine::object_template& entry, engine::game_object& parent,
                                    int hero_id);
// Both lists grid the cards three a row alike, in cells this size with this much between them.
inline constexpr engine::vec2 hero_entry_cell{306, 420};
inline constexpr engine::vec2 hero_entry_spacing{12, 16};

// The hero list, the hero detail panel and the active hero's card on the main panel; answers the
// list's object, whose start-up counts the heroes ready to level up.
engine::game_object& build_hero_panels(menu_context& menu);

// The chosen mini-game on the main panel with Play and the chest store, and the chooser panel;
// answers the object of Game_Panel, whose start-up shows the chosen game.
engine::game_object& build_mini_game_chooser(menu_context& menu);

// The reward panel and its views; answers the object carrying Add_reward, which takes requests
// whichever panel is open.
engine::game_object& build_reward_panel(menu_context& menu);
// The trophy road and its badge on the main panel; answers the object carrying Rewards_panel, whose
// start-up shows the total, the league and the badge.
engine::game_object& build_trophy_road(menu_context& menu);

// The shop, with its whole-run Shop_panel beside it; answers that object.
engine::game_object& build_shop_panel(menu_context& menu);
// The background shop, with its Shop_Background.
void build_shop_background_panel(menu_context& menu);
// The season pass with its cells, and its whole-run Pass_panel beside it; answers that object.
engine::game_object& build_pass_panel(menu_context& menu);
// The free prizes over the main panel, and their whole-run Ads_panel; answers that object.
engine::game_object& build_ads_panel(menu_context& menu);

// The panels filled by the heroes, rewards, shop, mini-game and mail screens: each exists, opens and
// closes, and shows its title until its content is authored.
void build_content_panels(menu_context& menu);
void build_overlay_panels(menu_context& menu);

// A full-screen panel under the top frame, hidden until the manager opens it, with its title.
engine::game_object& full_screen_panel(menu_context& menu, const std::string& name,
                                       const std::string& title_key);
// A dimmed overlay with a centred card; answers the card.
engine::game_object& overlay_card(engine::game_object& panel, engine::vec2 size);
// A panel title on the lilac, `top` and `height` its band.
void panel_title(engine::game_object& panel, const std::string& name, const std::string& key, float top = 190,
                 float width = 980, float size = 72, float height = 120);

}  // namespace game_scenes::menu_parts
