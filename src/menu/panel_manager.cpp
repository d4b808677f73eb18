/*
 * Moves the player between panels and remembers where they are. A full-screen opener goes through
 * switch_to, which records the panel, sets the frame, hides the rest and shows one object; the
 * opener then raises its own event. An overlay opener shows its object and closes nothing. Back
 * chooses its target from open_panel, while close_panel keeps the place to return to after a
 * reward or an advertisement load.
 */
#include "menu/panel_manager.h"

#include "core/event_manager.h"
#include "core/save.h"

void Panel_Manager::on_created() {
    listen_while_visible<&Panel_Manager::Close_reward>(Event_manager::close_addReward_event);
    listen_while_visible<&Panel_Manager::NoCristal>(Event_manager::no_cristal_event);
    listen_while_visible<&Panel_Manager::Open_main_panel>(Event_manager::send_event);
    listen_while_visible<&Panel_Manager::New_Name>(Event_manager::new_name_event);
    listen_while_visible<&Panel_Manager::Open_main_panel>(Event_manager::chose_hero_event);
    listen_while_visible<&Panel_Manager::Open_main_panel>(Event_manager::chose_gameEvent_event);
    listen_while_visible<&Panel_Manager::Open_main_panel>(Event_manager::chose_background_event);
    listen_while_visible<&Panel_Manager::New_language>(Event_manager::new_language_event);
    listen_while_visible<&Panel_Manager::ChoseHero>(Event_manager::chose_full_info_event);
    listen_while_visible<&Panel_Manager::Open_Addreward_panel>(Event_manager::openReward_event);
    listen_while_visible<&Panel_Manager::Open_ads_load>(Event_manager::open_connect_ads_event);
    // Loading ends either with the advertisement opening or with the connection being given up, so
    // both events leave the load_ads state.
    listen_while_visible<&Panel_Manager::Close_ads_load>(Event_manager::open_ads_event);
    listen_while_visible<&Panel_Manager::Close_ads_load>(Event_manager::stop_connect_ads);
}

// The device's back key: ignored while the reward panel is up and throughout the first-run setup.
bool Panel_Manager::on_back_key() {
    if (open_panel == panel::addreward || !Save::save.new_game) return false;
    Back();
    return true;
}

void Panel_Manager::Init() {
    // new_game turns true when the first name is confirmed, so false means the setup is
    // unfinished. It then runs from the language panel through New_language to the name panel.
    if (Save::save.new_game)
        Open_main_panel();
    else
        Open_language_panel();
}

// A null object is skipped: its panel does not appear, yet open_panel still changes and the events
// are still raised.
void Panel_Manager::set_shown(engine::game_object* object, bool shown) {
    if (object) object->set_active(shown);
}

void Panel_Manager::show_frame(bool back_button, bool currency_bar) {
    Button(back_button);
    set_shown(score, currency_bar);
}

// The order matters. open_panel is set first, so listeners to the event raised inside Close_all
// already see the new panel. The object is shown last, because Close_all hides it along with the
// others. The back button and currency bar are not in that list and keep what show_frame gave
// them.
void Panel_Manager::switch_to(panel which, engine::game_object* shown, bool back_button, bool currency_bar) {
    open_panel = which;
    show_frame(back_button, currency_bar);
    Close_all();
    set_shown(shown, true);
}

void Panel_Manager::Open_main_panel() {
    switch_to(panel::main, main_panel, false, true);
    Event_manager::open_main_panel_event.raise();
}

void Panel_Manager::Open_name_panel() {
    // Without a back button until the first name is confirmed: the setup cannot be skipped.
    switch_to(panel::name_hero, name_panel, Save::save.new_game, false);
    // Raised once the panel is active: Name_panel listens while visible, so an earlier event could
    // find it not yet listening.
    Event_manager::open_name_panel_event.raise();
}

void Panel_Manager::Open_statistics_panel() {
    switch_to(panel::statistics, statistics_panel, true, false);
    Event_manager::open_statistics_panel_event.raise();
}

void Panel_Manager::Open_hero_panel() {
    switch_to(panel::hero, hero_panel, true, false);
    Event_manager::open_hero_panel_event.raise();
}

void Panel_Manager::Open_hero_info_panel() {
    switch_to(panel::hero_info, hero_info_panel, true, true);
    Event_manager::open_hero_info_panel_event.raise();
}

void Panel_Manager::Open_rewards_panel() {
    switch_to(panel::rewards, rewards_panel, true, false);
    Event_manager::open_rewards_panel_event.raise();
}

void Panel_Manager::Open_event_panel() {
    switch_to(panel::events, event_panel, true, true);
    Event_manager::open_event_panel_event.raise();
}

void Panel_Manager::Open_shop_panel() {
    switch_to(panel::shop, shop_panel, true, true);
    Event_manager::open_shop_panel_event.raise();
}

void Panel_Manager::Open_pass_panel() {
    switch_to(panel::pass, pass_panel, true, false);
    Event_manager::open_pass_panel_event.raise();
}

void Panel_Manager::Open_rules_panel() {
    switch_to(panel::rules, rules_panel, true, false);
    Event_manager::open_rules_panel_event.raise();
}

void Panel_Manager::Open_Send_panel() {
    switch_to(panel::send, send_panel, true, false);
    Event_manager::open_send_panel_event.raise();
}

void Panel_Manager::Open_color_name_panel() {
    switch_to(panel::color_name, color_name_panel, true, false);
    Event_manager::open_color_name_panel_event.raise();
}

void Panel_Manager::Open_Shop_Backgound_panel() {
    close_panel = open_panel;
    switch_to(panel::shop_background, shop_background_panel, true, true);
    Event_manager::open_shop_background_event.raise();
}

void Panel_Manager::Open_Addreward_panel() {
    // Saved before switch_to overwrites open_panel. A reward opened from the shop stores shop
    // here, and Close_reward then reopens the shop.
    close_panel = open_panel;
    switch_to(panel::addreward, addreward_panel, false, false);
    Event_manager::open_panel_addreward_event.raise();
}

// The panel beneath stays on screen with its frame unchanged; only open_panel moves to the
// overlay.
void Panel_Manager::Open_ads_panel() {
    open_panel = panel::ads;
    set_shown(ads_panel, true);
    Event_manager::open_ads_panel_event.raise();
}

void Panel_Manager::Open_menu_panel() {
    // A menu reopened within its closing delay must not vanish when the delay runs out.
    cancel_invoke("CloseFullMenu");
    open_panel = panel::menu;
    set_shown(menu_panel, true);
    Event_manager::open_menu_panel_event.raise();
}

void Panel_Manager::Open_language_panel() {
    open_panel = panel::language;
    set_shown(language_panel_, true);
    Event_manager::open_language_panel_event.raise();
}

void Panel_Manager::Open_manual_panel() {
    open_panel = panel::manual;
    set_shown(manual_panel, true);
}

void Panel_Manager::Close_all() {
    // A new panel has to be added to this list, or it stays visible behind the next full-screen
    // one.
    for (engine::game_object* p :
         {name_panel, main_panel, statistics_panel, hero_panel, rewards_panel, event_panel, shop_panel,
          hero_info_panel, ads_panel, pass_panel, addreward_panel, rules_panel, menu_panel, language_panel_,
          send_panel, color_name_panel, shop_background_panel, manual_panel})
        set_shown(p, false);
    Event_manager::close_all_Panel_event.raise();
}

void Panel_Manager::Close_menu_panel() {
    // open_panel leaves menu at once, so a second call during the 0.5 s delay does nothing.
    if (open_panel != panel::menu) return;
    open_panel = panel::main;
    // The menu slides out first; its object goes when the closing animation is over.
    invoke("CloseFullMenu", 0.5f, [this] { CloseFullMenu(); });
    Event_manager::close_menu_panel_event.raise();
}

void Panel_Manager::CloseFullMenu() {
    set_shown(menu_panel, false);
}

void Panel_Manager::Close_manual_panel() {
    // The manual counts as an overlay of the send panel, so closing it makes send current again
    // without reopening it.
    open_panel = panel::send;
    set_shown(manual_panel, false);
}

void Panel_Manager::Button(bool active) {
    set_shown(button, active);
}

// Steps back by fixed rules, not by history: from color_name the first call gives statistics and
// the next gives main. The ads overlay takes the default way, where Open_main_panel hides it
// through Close_all. back_event comes last, when the new panel is already set.
void Panel_Manager::Back() {
    switch (open_panel) {
        case panel::name_hero:
        case panel::color_name:
            Open_statistics_panel();
            break;
        case panel::hero_info:
            Open_hero_panel();
            break;
        case panel::menu:
            Close_menu_panel();
            break;
        case panel::manual:
            Close_manual_panel();
            break;
        default:
            Open_main_panel();
            break;
    }
    Event_manager::back_event.raise();
}

void Panel_Manager::Close_reward() {
    switch (close_panel) {
        case panel::main:
            Open_main_panel();
            break;
        case panel::rewards:
            Open_rewards_panel();
            break;
        case panel::shop:
            Open_shop_panel();
            break;
        case panel::ads:
            // Main has to come first: its Close_all would hide the ads overlay if the two calls
            // were swapped.
            Open_main_panel();
            Open_ads_panel();
            break;
        case panel::pass:
            Open_pass_panel();
            break;
        // A reward granted anywhere else (the chest store of the mini-game chooser, the hero screens)
        // must not leave the player on an emptied reward panel with the back key ignored.
        default:
            Open_main_panel();
            break;
    }
}

void Panel_Manager::NoCristal() {
    Open_main_panel();
    Open_ads_panel();
}

// Name_panel::Ok raises this event before it sets new_game, so the first confirmation leads to
// main and later renames return to the statistics.
void Panel_Manager::New_Name() {
    if (Save::save.new_game)
        Open_statistics_panel();
    else
        Open_main_panel();
}

// During the setup the language choice leads on to the name panel; afterwards it returns to main.
void Panel_Manager::New_language() {
    if (Save::save.new_game)
        Open_main_panel();
    else
        Open_name_panel();
}

void Panel_Manager::ChoseHero(int) {
    Open_hero_info_panel();
}

// Shows no object; only the state changes, and the current panel stays on screen while loading.
void Panel_Manager::Open_ads_load() {
    close_panel = open_panel;
    open_panel = panel::load_ads;
}

void Panel_Manager::Close_ads_load() {
    // Restores the panel only if loading is still the current state. From the shop, open_panel
    // goes shop, load_ads, shop; if the player went back to main meanwhile, main stays.
    if (open_panel == panel::load_ads) open_panel = close_panel;
}
