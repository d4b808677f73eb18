// Panel navigation: every switch and overlay with its back-button and currency-bar states, Back and the
// back key, the way back after the reward panel and after a fetched advertisement.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "menu/panel_manager.h"
#include "menu_fixture.h"

namespace {

using menu_test::raise_counter;

// shown_panels() scans this list, so a panel left out here could stay on the screen without a test
// noticing. Each name must match a key of the map in SetUp, because the scene objects are created
// under those keys.
const std::vector<std::string> panel_names = {"name_panel",
                                              "main_panel",
                                              "statistics_panel",
                                              "hero_panel",
                                              "rewards_panel",
                                              "event_panel",
                                              "shop_panel",
                                              "hero_info_panel",
                                              "ads_panel",
                                              "pass_panel",
                                              "addreward_panel",
                                              "rules_panel",
                                              "menu_panel",
                                              "language_panel_",
                                              "send_panel",
                                              "color_name_panel",
                                              "shop_background_panel",
                                              "manual_panel"};

// Runs the manager over bare objects on one canvas. The tests call its methods or raise bus
// events, then compare open_panel, which is what the manager believes, with the objects actually
// shown.
struct navigation : menu_test::menu_fixture {
    Panel_Manager* pm = nullptr;

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            auto& canvas = s.create("Canvas");
            pm = &canvas.add_child("Panel_Manager").add_component<Panel_Manager>();
            // Pairs each object's name with the address of the manager's field, so one loop can
            // both create the object and wire it up. The map iterates in key order, so the objects
            // are not created in the order listed here.
            std::map<std::string, engine::game_object**> fields = {
                {"name_panel", &pm->name_panel},
                {"main_panel", &pm->main_panel},
                {"statistics_panel", &pm->statistics_panel},
                {"hero_panel", &pm->hero_panel},
                {"rewards_panel", &pm->rewards_panel},
                {"event_panel", &pm->event_panel},
                {"shop_panel", &pm->shop_panel},
                {"hero_info_panel", &pm->hero_info_panel},
                {"ads_panel", &pm->ads_panel},
                {"pass_panel", &pm->pass_panel},
                {"addreward_panel", &pm->addreward_panel},
                {"rules_panel", &pm->rules_panel},
                {"menu_panel", &pm->menu_panel},
                {"language_panel_", &pm->language_panel_},
                {"send_panel", &pm->send_panel},
                {"color_name_panel", &pm->color_name_panel},
                {"shop_background_panel", &pm->shop_background_panel},
                {"manual_panel", &pm->manual_panel},
                {"Panel_Manager.Back", &pm->button},
                {"score", &pm->score}};
            // Everything starts inactive, so an object that a test later finds shown has been
            // switched on since.
            for (auto& [name, field] : fields) {
                *field = &canvas.add_child(name);
                (*field)->set_active(false);
            }
        });
        // The flag reads backwards from its name: true stands for a player who is already set up,
        // false for the first run. Tests of the first run set it to false themselves.
        Save::save.new_game = true;
    }

    // The result follows the order of panel_names, not the order of opening. With the shop under
    // the ads overlay it gives shop_panel before ads_panel, which is why tests that expect two
    // panels sort both sides.
    std::vector<std::string> shown_panels() const {
        std::vector<std::string> out;
        for (const auto& n : panel_names)
            if (shown(n)) out.push_back(n);
        return out;
    }
    // Puts the manager on `which` the way the player gets there.
    void go_to(panel which) {
        // Full-screen panels need one call. Overlays hide nothing, so their cases first open the
        // panel that is to lie beneath; otherwise whatever an earlier table row left open would
        // still show there.
        switch (which) {
            case panel::main:
                pm->Open_main_panel();
                break;
            case panel::name_hero:
                pm->Open_name_panel();
                break;
            case panel::statistics:
                pm->Open_statistics_panel();
                break;
            case panel::hero:
                pm->Open_hero_panel();
                break;
            case panel::hero_info:
                pm->Open_hero_info_panel();
                break;
            case panel::rewards:
                pm->Open_rewards_panel();
                break;
            case panel::events:
                pm->Open_event_panel();
                break;
            case panel::shop:
                pm->Open_shop_panel();
                break;
            case panel::pass:
                pm->Open_pass_panel();
                break;
            case panel::rules:
                pm->Open_rules_panel();
                break;
            case panel::send:
                pm->Open_Send_panel();
                break;
            case panel::color_name:
                pm->Open_color_name_panel();
                break;
            case panel::shop_background:
                pm->Open_Shop_Backgound_panel();
                break;
            case panel::ads:
                pm->Open_main_panel();
                pm->Open_ads_panel();
                break;
            case panel::menu:
                pm->Open_main_panel();
                pm->Open_menu_panel();
                break;
            case panel::language:
                pm->Open_main_panel();
                pm->Open_language_panel();
                break;
            // The manual lies over the send panel, and Back from it is expected to lead there, not
            // to the main panel.
            case panel::manual:
                pm->Open_Send_panel();
                pm->Open_manual_panel();
                break;
            // The waiting state is entered by a bus event, with the shop as the panel the fetch
            // starts from.
            case panel::load_ads:
                pm->Open_shop_panel();
                Event_manager::open_connect_ads_event.raise();
                break;
            default:
                // FAIL returns from this helper, not from the test that called it, so the test
                // runs on. panel::addreward ends up here too; tests reach it by
                // Open_Addreward_panel or by the reward event.
                FAIL() << "no way to reach panel " << static_cast<int>(which);
        }
    }
};

TEST_F(navigation, every_full_screen_switch_sets_its_panel_its_frame_and_raises_its_event) {
    struct row {
        const char* what;
        // Holds a pointer to a member function; calling it with the manager, as in r.open(*pm),
        // runs that method on it.
        std::function<void(Panel_Manager&)> open;
        bool new_game;
        panel expected;
        bool back_button;
        bool currency_bar;
        const char* shows;
        engine::Event<>* raises;
    };
    using E = Event_manager;
    // The name panel has two rows because its Back button depends on new_game: shown for a player
    // who is set up, hidden on the first run, when there is nowhere to go back to. The main and
    // reward panels are the other two without the button.
    const row rows[] = {
        {"main", &Panel_Manager::Open_main_panel, true, panel::main, false, true, "main_panel",
         &E::open_main_panel_event},
        {"name, set up", &Panel_Manager::Open_name_panel, true, panel::name_hero, true, false, "name_panel",
         &E::open_name_panel_event},
        {"name, first run", &Panel_Manager::Open_name_panel, false, panel::name_hero, false, false,
         "name_panel", &E::open_name_panel_event},
        {"statistics", &Panel_Manager::Open_statistics_panel, true, panel::statistics, true, false,
         "statistics_panel", &E::open_statistics_panel_event},
        {"hero", &Panel_Manager::Open_hero_panel, true, panel::hero, true, false, "hero_panel",
         &E::open_hero_panel_event},
        {"hero info", &Panel_Manager::Open_hero_info_panel, true, panel::hero_info, true, true,
         "hero_info_panel", &E::open_hero_info_panel_event},
        {"rewards", &Panel_Manager::Open_rewards_panel, true, panel::rewards, true, false, "rewards_panel",
         &E::open_rewards_panel_event},
        {"events", &Panel_Manager::Open_event_panel, true, panel::events, true, true, "event_panel",
         &E::open_event_panel_event},
        {"shop", &Panel_Manager::Open_shop_panel, true, panel::shop, true, true, "shop_panel",
         &E::open_shop_panel_event},
        {"pass", &Panel_Manager::Open_pass_panel, true, panel::pass, true, false, "pass_panel",
         &E::open_pass_panel_event},
        {"rules", &Panel_Manager::Open_rules_panel, true, panel::rules, true, false, "rules_panel",
         &E::open_rules_panel_event},
        {"send", &Panel_Manager::Open_Send_panel, true, panel::send, true, false, "send_panel",
         &E::open_send_panel_event},
        {"colour", &Panel_Manager::Open_color_name_panel, true, panel::color_name, true, false,
         "color_name_panel", &E::open_color_name_panel_event},
        {"backgrounds", &Panel_Manager::Open_Shop_Backgound_panel, true, panel::shop_background, true, true,
         "shop_background_panel", &E::open_shop_background_event},
        {"reward", &Panel_Manager::Open_Addreward_panel, true, panel::addreward, false, false,
         "addreward_panel", &E::open_panel_addreward_event},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        Save::save.new_game = r.new_game;
        // Start from a screen with everything on, so each switch must put every piece in its place.
        pm->Open_shop_panel();
        // The menu is an overlay, so two panels are now on, along with the Back button and the
        // currency bar. The "main" row, for example, must go from shop_panel and menu_panel to
        // main_panel alone and turn the button off.
        pm->Open_menu_panel();
        // The counters are made after the two opening calls so that those are not counted. In the
        // "shop" row an earlier counter would see the shop event twice instead of once.
        raise_counter<> event(*r.raises);
        raise_counter<> close_all(Event_manager::close_all_Panel_event);
        r.open(*pm);
        EXPECT_EQ(pm->open_panel, r.expected);
        EXPECT_EQ(shown("Panel_Manager.Back"), r.back_button);
        EXPECT_EQ(shown("score"), r.currency_bar);
        // Comparing the whole list catches a leftover panel as well as a missing one.
        EXPECT_EQ(shown_panels(), std::vector<std::string>{r.shows});
        EXPECT_EQ(event.count, 1);
        EXPECT_EQ(close_all.count, 1);
    }
}

TEST_F(navigation, overlays_show_over_the_current_panel_without_hiding_it) {
    struct row {
        const char* what;
        std::function<void(Panel_Manager&)> open;
        panel expected;
        const char* shows;
        engine::Event<>* raises;  // null: no event
    };
    const row rows[] = {
        {"ads", &Panel_Manager::Open_ads_panel, panel::ads, "ads_panel",
         &Event_manager::open_ads_panel_event},
        {"menu", &Panel_Manager::Open_menu_panel, panel::menu, "menu_panel",
         &Event_manager::open_menu_panel_event},
        {"language", &Panel_Manager::Open_language_panel, panel::language, "language_panel_",
         &Event_manager::open_language_panel_event},
        {"manual", &Panel_Manager::Open_manual_panel, panel::manual, "manual_panel", nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // A full-screen switch clears the overlay left by the previous row. Without it, ads_panel
        // would still be on when the menu row is checked.
        pm->Open_shop_panel();
        // The counter needs a real event to refer to, so the row without one borrows click_event.
        // Its expected count is then 0, which also checks that opening the manual does not raise a
        // click.
        raise_counter<> event(r.raises ? *r.raises : Event_manager::click_event);
        raise_counter<> close_all(Event_manager::close_all_Panel_event);
        r.open(*pm);
        EXPECT_EQ(pm->open_panel, r.expected);
        std::vector<std::string> expected{r.shows, "shop_panel"};
        std::sort(expected.begin(), expected.end());
        auto actual = shown_panels();
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
        // The button and the bar are on because of the shop, and an overlay must leave them as
        // they were.
        EXPECT_TRUE(shown("Panel_Manager.Back"));
        EXPECT_TRUE(shown("score"));
        EXPECT_EQ(event.count, r.raises ? 1 : 0);
        // Raising the close-all event is part of a full-screen switch; an overlay must not do it,
        // since the panel beneath stays.
        EXPECT_EQ(close_all.count, 0);
    }
}

TEST_F(navigation, back_returns_by_the_panel_the_player_is_on) {
    struct row {
        panel from;
        panel to;
    };
    // The menu has its own test, because Back only starts its closing there. A cancelled fetch
    // goes to the main panel although it began on the shop, and Back on the main panel stays put
    // but still raises back_event.
    const row rows[] = {
        {panel::name_hero, panel::statistics},
        {panel::color_name, panel::statistics},
        {panel::hero_info, panel::hero},
        {panel::statistics, panel::main},
        {panel::hero, panel::main},
        {panel::rewards, panel::main},
        {panel::events, panel::main},
        {panel::shop, panel::main},
        {panel::pass, panel::main},
        {panel::rules, panel::main},
        {panel::send, panel::main},
        {panel::shop_background, panel::main},
        {panel::ads, panel::main},
        {panel::language, panel::main},
        {panel::load_ads, panel::main},
        {panel::main, panel::main},
        {panel::manual, panel::send},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.from));
        go_to(r.from);
        // Stops the test if go_to did not arrive, since the result of Back would then say nothing
        // about this row.
        ASSERT_EQ(pm->open_panel, r.from);
        raise_counter<> back(Event_manager::back_event);
        pm->Back();
        EXPECT_EQ(pm->open_panel, r.to);
        EXPECT_EQ(back.count, 1);
    }
}

TEST_F(navigation, back_from_the_menu_closes_it_after_its_animation_and_leaves_the_panel_under_it) {
    pm->Open_shop_panel();
    pm->Open_menu_panel();
    raise_counter<> closing(Event_manager::close_menu_panel_event);
    pm->Back();
    // The state changes at once, before the menu object is hidden. It says main even though
    // shop_panel is what lies under the menu, so open_panel does not tell here which panel is
    // visible.
    EXPECT_EQ(pm->open_panel, panel::main);
    EXPECT_EQ(closing.count, 1);
    EXPECT_TRUE(shown("shop_panel"));
    // The two waits bracket the delay: the menu is still on after 0.45 seconds and gone after
    // 0.55.
    run_seconds(0.45);
    EXPECT_TRUE(shown("menu_panel"));
    run_seconds(0.1);
    EXPECT_FALSE(shown("menu_panel"));
    EXPECT_TRUE(shown("shop_panel"));
}

TEST_F(navigation, closing_the_menu_when_it_is_not_open_does_nothing) {
    pm->Open_shop_panel();
    raise_counter<> closing(Event_manager::close_menu_panel_event);
    // The open panel is the shop, so the call must neither change the state nor announce a closing
    // that is not happening.
    pm->Close_menu_panel();
    EXPECT_EQ(pm->open_panel, panel::shop);
    EXPECT_EQ(closing.count, 0);
}

TEST_F(navigation, a_menu_reopened_during_its_closing_delay_stays_open) {
    pm->Open_main_panel();
    pm->Open_menu_panel();
    pm->Close_menu_panel();
    // Reopens the menu well inside the closing delay. The hide still pending from the first close
    // must not take effect, or it would switch off the reopened menu while open_panel still said
    // menu. The one-second run goes past the moment it was due.
    run_seconds(0.2);
    pm->Open_menu_panel();
    run_seconds(1);
    EXPECT_TRUE(shown("menu_panel"));
    EXPECT_EQ(pm->open_panel, panel::menu);
}

TEST_F(navigation, the_back_key_is_ignored_on_the_reward_panel_and_during_the_first_run_setup) {
    struct row {
        panel on;
        bool new_game;
        bool goes_back;
    };
    // The two shop rows differ in new_game alone, which shows that the flag blocks the key
    // whichever panel is open. The reward row shows the opposite case, where the panel blocks it
    // for a player who is set up.
    const row rows[] = {
        {panel::shop, true, true},
        {panel::addreward, true, false},
        {panel::shop, false, false},
        {panel::name_hero, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.on));
        // The panel is opened as for a player who is set up; the flag under test is put in place
        // only afterwards, so it affects the key and not the way there.
        Save::save.new_game = true;
        if (r.on == panel::addreward)
            pm->Open_Addreward_panel();
        else
            go_to(r.on);
        Save::save.new_game = r.new_game;
        const panel before = pm->open_panel;
        raise_counter<> back(Event_manager::back_event);
        rt.input().back_pressed = true;
        run_frames(1);
        EXPECT_EQ(back.count, r.goes_back ? 1 : 0);
        EXPECT_EQ(pm->open_panel, r.goes_back ? panel::main : before);
        run_frames(2);  // the key is down for one frame only
        EXPECT_EQ(back.count, r.goes_back ? 1 : 0);
    }
}

TEST_F(navigation, a_closed_reward_returns_to_where_it_was_granted) {
    struct row {
        panel granted_on;
        panel returns_to;
        std::vector<std::string> shows;
    };
    // The first five rows come back to where the reward was granted; the rest fall back to the
    // main panel.
    const row rows[] = {
        {panel::main, panel::main, {"main_panel"}},
        {panel::rewards, panel::rewards, {"rewards_panel"}},
        {panel::shop, panel::shop, {"shop_panel"}},
        {panel::ads, panel::ads, {"main_panel", "ads_panel"}},
        {panel::pass, panel::pass, {"pass_panel"}},
        // Panels the list does not name must not leave the player on the emptied reward panel.
        {panel::events, panel::main, {"main_panel"}},
        {panel::hero_info, panel::main, {"main_panel"}},
        {panel::statistics, panel::main, {"main_panel"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.granted_on));
        go_to(r.granted_on);
        // The manager hears this on the bus and must note the current panel before it switches to
        // the reward panel, because open_panel is overwritten by that switch.
        Event_manager::openReward_event.raise();
        ASSERT_EQ(pm->open_panel, panel::addreward);
        // The reward panel hides everything else, so the way back has to open the panels again.
        // For ads that means two of them, the main panel and the overlay on it.
        ASSERT_EQ(shown_panels(), std::vector<std::string>{"addreward_panel"});
        Event_manager::close_addReward_event.raise();
        EXPECT_EQ(pm->open_panel, r.returns_to);
        std::vector<std::string> expected = r.shows;
        std::sort(expected.begin(), expected.end());
        auto actual = shown_panels();
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(navigation, a_fetched_ad_restores_the_panel_and_its_reward_returns_there) {
    pm->Open_shop_panel();
    Event_manager::open_connect_ads_event.raise();
    EXPECT_EQ(pm->open_panel, panel::load_ads);
    // While the fetch runs, close_panel keeps the panel to return to, since open_panel now holds
    // load_ads.
    EXPECT_EQ(pm->close_panel, panel::shop);
    Event_manager::open_ads_event.raise();  // the ad starts showing
    EXPECT_EQ(pm->open_panel, panel::shop);
    // By now the shop is the open panel again, so the reward is granted on the shop and not on
    // load_ads, and closing it leads back there.
    Event_manager::openReward_event.raise();
    Event_manager::close_addReward_event.raise();
    EXPECT_EQ(pm->open_panel, panel::shop);

    pm->Open_pass_panel();
    Event_manager::open_connect_ads_event.raise();
    Event_manager::stop_connect_ads.raise();  // the player cancelled the wait
    EXPECT_EQ(pm->open_panel, panel::pass);
    // Outside a fetch the same events change nothing.
    Event_manager::open_ads_event.raise();
    EXPECT_EQ(pm->open_panel, panel::pass);
}

TEST_F(navigation, bus_reactions_move_between_panels) {
    pm->Open_shop_panel();
    // The ads panel is an overlay, so the manager has to move from the shop to the main panel
    // first; both are then shown.
    Event_manager::no_cristal_event.raise();
    EXPECT_EQ(pm->open_panel, panel::ads);
    EXPECT_TRUE(shown("main_panel"));
    EXPECT_TRUE(shown("ads_panel"));

    for (auto* slot : {&Event_manager::send_event, &Event_manager::chose_hero_event,
                       &Event_manager::chose_gameEvent_event, &Event_manager::chose_background_event}) {
        // Going back to the shop before each event makes the main panel a real change rather than
        // what the previous event left behind.
        pm->Open_shop_panel();
        slot->raise();
        EXPECT_EQ(pm->open_panel, panel::main);
    }
    pm->Open_hero_panel();
    // The event carries a number, but just the move to the hero info panel is checked here.
    Event_manager::chose_full_info_event.raise(12);
    EXPECT_EQ(pm->open_panel, panel::hero_info);

    Save::save.new_game = false;  // the first run: language, then name, then the main panel
    Event_manager::new_language_event.raise();
    EXPECT_EQ(pm->open_panel, panel::name_hero);
    EXPECT_FALSE(shown("Panel_Manager.Back"));
    Event_manager::new_name_event.raise();
    EXPECT_EQ(pm->open_panel, panel::main);

    // The flag is switched by hand, and the same two events now lead elsewhere. The name event
    // goes first and ends on the statistics panel, so the language event has a move to make to
    // reach the main panel.
    Save::save.new_game = true;  // later: a new name shows the card, a new language the main panel
    Event_manager::new_name_event.raise();
    EXPECT_EQ(pm->open_panel, panel::statistics);
    Event_manager::new_language_event.raise();
    EXPECT_EQ(pm->open_panel, panel::main);
}

TEST_F(navigation, init_opens_the_main_panel_or_on_the_first_run_the_language_panel) {
    Save::save.new_game = false;
    pm->Init();
    EXPECT_EQ(pm->open_panel, panel::language);
    // On the first run the language panel stands alone, with no main panel beneath it as there is
    // when it is opened over one.
    EXPECT_EQ(shown_panels(), std::vector<std::string>{"language_panel_"});
    Save::save.new_game = true;
    // A second Init on the same manager must also clear the language panel left by the first.
    pm->Init();
    EXPECT_EQ(pm->open_panel, panel::main);
    EXPECT_EQ(shown_panels(), std::vector<std::string>{"main_panel"});
}

TEST_F(navigation, the_manager_stops_listening_when_its_scene_goes) {
    const auto before = Event_manager::close_addReward_event.count();
    // At least one listener must exist before the scene goes; otherwise the test would prove
    // nothing, and the unsigned before - 1 would wrap round.
    EXPECT_GE(before, 1u);
    rt.scenes().register_scene("Empty", [](engine::scene&) {});
    rt.scenes().open("Empty");
    // Runs a frame after the request so that the scene change has taken place before the listeners
    // are counted. The fixture's pm belongs to the old scene and must not be used from here on.
    run_frames(1);
    EXPECT_EQ(Event_manager::close_addReward_event.count(), before - 1);
}

}  // namespace
