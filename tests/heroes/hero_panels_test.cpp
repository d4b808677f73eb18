// The hero screens in the real menu scene: the detail panel's texts and level-up, the list's order,
// badge and progressive rows, the active hero's card.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "hero_fixture.h"
#include "heroes/hero_check_index.h"
#include "heroes/hero_main_panel_info.h"
#include "menu/panel_manager.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/turntable.h"

namespace {

using hero_test::owned;

// Lookups shared by the tests below. The record and rarity lookups throw when nothing matches, so
// a wrong set-up ends the test there instead of comparing against some other hero.
struct hero_panels : hero_test::hero_fixture {
    Hero_check_index& list() { return *get("Hero_check_index").get_component<Hero_check_index>(); }
    const Hero& hero_record(int id) {
        for (const Hero& h : Save::save.list_hero)
            if (h.id == id) return h;
        throw std::runtime_error("not owned");
    }
    // The nth chest hero (0 the first) of the table with this rarity.
    static int hero_of_rarity(int rarity, int nth) {
        // The order of the conditions matters: nth goes down only for a hero that already matches
        // rarity and id. With nth 1 the first match takes it from 1 to 0 and is passed over, and
        // the second match is returned.
        for (const Hero& h : Resources_load::list_hero)
            if (h.rarity == rarity && h.id > 11 && nth-- == 0) return h.id;
        throw std::runtime_error("no hero of rarity " + std::to_string(rarity));
    }
    // How many pips of a row are shown, -1 unless they are its leading ones.
    static int leading_shown(const std::vector<engine::game_object*>& pips) {
        // Counts from the front to the first hidden pip, then requires the rest to be hidden.
        // Shown, shown, hidden gives 2; shown, hidden, shown gives -1, so a gap can't pass for a
        // lower count.
        int n = 0;
        while (n < static_cast<int>(pips.size()) && pips[static_cast<std::size_t>(n)]->active_self()) ++n;
        for (std::size_t i = static_cast<std::size_t>(n); i < pips.size(); ++i)
            if (pips[i]->active_self()) return -1;
        return n;
    }
};

TEST_F(hero_panels, the_detail_panel_shows_each_kind_of_hero_by_its_id) {
    // Hero 0 is at the last level and in the last booty band, hero 12 is in the middle of both.
    // The other ids looked at below are not owned.
    own({{0, 11, 77, 1500}, {12, 3, 10, 615}});
    open_main();
    struct expected {
        int id;
        std::string rarity_key, block_key, block_text, chance;
    };
    const int rarity_12 = Resources_load::list_hero[12].rarity;
    // The chance is 3 * rarity + 4 * level + 3, so hero 0 at level 11 gives 47%. A hero not owned
    // counts as level 1, which makes it 3 * rarity + 7. Hero 12 is owned and its block is hidden,
    // yet the block's text key is still expected to be set.
    const expected cases[] = {
        {0, "Hero.Rarity_0_1", "", "", std::to_string(3 * 0 + 4 * 11 + 3) + "%"},
        {5, "Hero.Rarity_0_2", "Hero.Block_5", "", "7%"},
        {11, "Hero.Rarity_0_2", "Hero.Block_10_2", "", "7%"},
        {12, "Hero.Rarity_" + std::to_string(rarity_12), "Hero.Block_11", "",
         std::to_string(3 * rarity_12 + 4 * 3 + 3) + "%"},
        {40, "Hero.Rarity_" + std::to_string(Resources_load::list_hero[40].rarity), "Hero.Block_11", "",
         std::to_string(3 * Resources_load::list_hero[40].rarity + 7) + "%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.id));
        Event_manager::chose_full_info_event.raise(c.id);
        run_frames(1);
        EXPECT_TRUE(shown("hero_info_panel"));
        EXPECT_EQ(key_of("hero_info_panel/rarity_t"), c.rarity_key);
        EXPECT_EQ(key_of("hero_info_panel/block/block_t"), c.block_key);
        EXPECT_EQ(text_of("hero_info_panel/chanceChestGame_t"), c.chance);
        EXPECT_EQ(key_of("hero_info_panel/name_t"), "Hero.Name_" + std::to_string(c.id));
        // Has to agree with the ids given to own above.
        const bool is_owned = c.id == 0 || c.id == 12;
        EXPECT_EQ(shown("Hero_full_info.Chose"), is_owned);
        EXPECT_EQ(detail().block->active_self(), !is_owned);
        if (!is_owned) {
            EXPECT_EQ(text_of("hero_info_panel/Level/power_lv_t"), "1");
        }
    }
    // Hero 0: level 11 shows the maximum in both texts and full bars; hero 12 its live values.
    Event_manager::chose_full_info_event.raise(0);
    EXPECT_EQ(key_of("hero_info_panel/no_block/power_t"), "Hero.Max");
    EXPECT_EQ(key_of("hero_info_panel/no_block/booty_t"), "Hero.Max");
    // Booty 1500 is where the last rank starts. There is no further target to fill towards, so the
    // bar is expected full instead of empty.
    EXPECT_EQ(text_of("hero_info_panel/no_block/rank_t"), "35");
    const auto* rank_bar = get("hero_info_panel")
                               .find_child("no_block")
                               ->find_child("slider_rank")
                               ->get_component<engine::ui::slider>();
    EXPECT_FLOAT_EQ(rank_bar->normalized(), 1.0f);
    EXPECT_TRUE(shown("max_lv"));
    Event_manager::chose_full_info_event.raise(12);
    // Level 3 needs 40 power for the next level. Booty 615 lies in the band from 600 to 650, which
    // is rank 22, and the text shows the band's upper end as the target.
    EXPECT_EQ(text_of("hero_info_panel/no_block/power_t"), "10/40");
    EXPECT_EQ(text_of("hero_info_panel/no_block/booty_t"), "615/650");
    EXPECT_EQ(text_of("hero_info_panel/no_block/rank_t"), "22");
    EXPECT_EQ(text_of("hero_info_panel/Level/power_lv_t"), "3");
    EXPECT_EQ(text_of("price_t"), "75");
}

TEST_F(hero_panels, up_lv_refuses_with_the_matching_notice_and_levels_up_through_the_gate) {
    // One hero for each outcome: hero 4 has the coins but only 5 of the 20 power, hero 3 has the
    // power but is one crystal short of 400, and hero 0 can pay. The two refusals come first,
    // while the 20 coins are still there, so a refusal that took money would make hero 0's
    // level-up fail.
    own({{0, 1, 25, 0}, {3, 9, 600, 0}, {4, 1, 5, 0}}, 20, 399);
    open_main();
    menu_test::raise_counter<> no_power(Event_manager::no_power_event);
    menu_test::raise_counter<> no_coins(Event_manager::no_coint_event);
    menu_test::raise_counter<> no_crystals(Event_manager::no_cristal_event);
    menu_test::raise_counter<> gate(Event_manager::clickAdslvUp_event);

    Event_manager::chose_full_info_event.raise(4);
    detail().Up_LV();
    EXPECT_EQ(no_power.count, 1);
    Event_manager::chose_full_info_event.raise(3);
    detail().Up_LV();
    EXPECT_EQ(no_crystals.count, 1);
    EXPECT_EQ(hero_record(3).power_lv, 9);

    Event_manager::chose_full_info_event.raise(0);
    detail().Up_LV();  // the menu's level-up gate answers at once when no ad is shown
    run_frames(2);
    EXPECT_EQ(gate.count, 1);
    EXPECT_EQ(hero_record(0).power_lv, 2);
    // Level 1 costs 20 power and 20 coins: 25 - 20 leaves 5 power, 20 - 20 leaves no coins.
    EXPECT_EQ(hero_record(0).power, 5);
    EXPECT_EQ(Save::save.coint_count, 0);
    EXPECT_TRUE(shown("lv_up_sun"));
    run_seconds(1.1);
    EXPECT_FALSE(shown("lv_up_sun"));
    EXPECT_EQ(no_coins.count, 0);
}

TEST_F(hero_panels, the_badge_counts_heroes_ready_at_levels_1_to_9_only) {
    // Hero 0 has exactly the 550 power level 9 asks for. Hero 1 has more than enough but is at
    // level 10, hero 2 has no level left, and hero 3 is short of power. The profile holds no coins
    // or crystals, so the badge goes by power alone.
    own({{0, 9, 550, 0}, {1, 10, 5000, 0}, {2, 11, 9000, 0}, {3, 2, 29, 0}});
    open_main();
    list().Check_up_lv();
    EXPECT_TRUE(shown("count_hero_up_lv"));
    EXPECT_EQ(text_of("count_hero_up_lv_t"), "1");
    // One point below the need. Writing the record tells nobody, so the event is raised to have
    // the badge counted again; at zero it hides instead of showing 0.
    Save::save.list_hero[0].power = 549;
    Event_manager::new_hero_power_event.raise();
    EXPECT_FALSE(shown("count_hero_up_lv"));
}

TEST_F(hero_panels, the_list_puts_owned_heroes_first_and_shows_rows_as_it_scrolls) {
    // Owned out of id order on purpose: the entries must come as 0, 2, 5 and then 1, sorted by id
    // within the owned and again within the rest.
    own({{0, 1, 0, 0}, {5, 1, 0, 0}, {2, 1, 0, 0}});
    open_main();
    tap("Panel_Manager.Open_hero_panel");
    run_frames(12);
    EXPECT_EQ(text_of("count_hero_t"), "3/" + std::to_string(Resources_load::list_hero.size()));
    const auto& entries = get("mass_hero").children();
    EXPECT_EQ(entries[0]->name(), "Hero_info_chose.Chose_0");
    EXPECT_EQ(entries[1]->name(), "Hero_info_chose.Chose_2");
    EXPECT_EQ(entries[2]->name(), "Hero_info_chose.Chose_5");
    EXPECT_EQ(entries[3]->name(), "Hero_info_chose.Chose_1");
    auto shown_count = [&] {
        int n = 0;
        for (const auto& e : entries) n += e->active_self() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown_count(), Hero_check_index::first_shown);
    // The silhouette of a hero not owned, the owned one in colour, the active mark on hero 0.
    EXPECT_EQ(entries[3]->find_child("icon")->get_component<engine::ui::image>()->tint.r, 0.0f);
    // The tint multiplies the picture: red 0 belongs to the black silhouette, red 1 leaves the
    // icon as drawn.
    EXPECT_EQ(entries[1]->find_child("icon")->get_component<engine::ui::image>()->tint.r, 1.0f);
    EXPECT_TRUE(entries[0]->find_child("chose")->active_self());
    EXPECT_FALSE(entries[1]->find_child("chose")->active_self());

    // Scrolled to the bottom, every entry shows and no more (the last row stops at the last entry).
    list().scrollbar->set_value(0);
    run_frames(1);
    EXPECT_EQ(shown_count(), static_cast<int>(entries.size()));
    // Back to the main panel: every entry hides; the next opening shows the first nine again.
    tap("Panel_Manager.Back");
    run_frames(12);
    EXPECT_EQ(shown_count(), 0);
    // Hiding the entries is not enough; the list must also know that it is closed.
    EXPECT_FALSE(list().open);
}

TEST_F(hero_panels, an_opening_shows_its_first_three_rows_one_frame_after_another) {
    own({{0, 1, 0, 0}, {7, 1, 0, 0}});
    open_main();
    get("Panel_Manager").get_component<Panel_Manager>()->Open_hero_panel();
    const auto& entries = get("mass_hero").children();
    std::vector<int> shown_each_frame;
    // The panel is opened by a direct call, with no frames run in between, so the first pass here
    // is the first frame after opening. The fourth pass shows that the filling stops by itself.
    for (int frame = 0; frame < 4; ++frame) {
        run_frames(1);
        int n = 0;
        for (const auto& e : entries) n += e->active_self() ? 1 : 0;
        shown_each_frame.push_back(n);
    }
    // Three entries to a row and one row a frame: 3, 6, 9, then still 9 because nothing has
    // scrolled.
    EXPECT_EQ(shown_each_frame, (std::vector<int>{3, 6, 9, 9}));
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i]->active_self(), i < Hero_check_index::first_shown) << i;
    // Hero 7 is owned, so it moves up to second place, ahead of hero 1.
    EXPECT_EQ(entries[1]->name(), "Hero_info_chose.Chose_7");
}

TEST_F(hero_panels, choosing_a_hero_returns_to_the_main_card_which_redraws_what_changed) {
    own({{0, 1, 0, 0}, {7, 4, 0, 130}});
    open_main();
    EXPECT_EQ(key_of("Hero_main_panel_info.OpenFullInfo/name_t"), "Hero.Name_0");
    tap("Hero_main_panel_info.OpenFullInfo");
    run_frames(12);
    EXPECT_TRUE(shown("hero_info_panel"));
    Event_manager::chose_full_info_event.raise(7);
    tap("Hero_full_info.Chose");
    run_frames(12);
    // The active hero is kept as a position in the owned list, not as an id: hero 7 is the second
    // one owned, so 1 is stored.
    EXPECT_EQ(Save::save.hero_active_n, 1);
    EXPECT_TRUE(shown("main_panel"));
    EXPECT_EQ(key_of("Hero_main_panel_info.OpenFullInfo/name_t"), "Hero.Name_7");
    EXPECT_EQ(text_of("Hero_main_panel_info.OpenFullInfo/power_lv_t"), "4");
    // Booty 130 falls in the band of rank 9, so the card has worked the rank out afresh for the
    // new hero.
    EXPECT_EQ(text_of("Hero_main_panel_info.OpenFullInfo/rank_t"), "9");
    EXPECT_EQ(text_of("Hero_main_panel_info.OpenFullInfo/booty_t"), "130");
}

TEST_F(hero_panels, no_display_reads_outside_its_tables_whatever_the_profile_holds) {
    own({{0, 1, 0, 0}});
    Hero damaged = Save::save.list_hero[0];
    // Levels below, above and at the end of the range, negative power and booty, a booty near the
    // top of an int, a second record with id 0, and a negative id.
    for (auto [level, power, booty, hero_id] :
         {std::tuple{0, -5, -9, 0}, {12, 999999, 2000000000, 3}, {-3, -1, 0, 500}, {11, -100, -1, -2}}) {
        damaged.power_lv = level;
        damaged.power = power;
        damaged.booty = booty;
        damaged.id = hero_id;
        Save::save.list_hero.push_back(damaged);
    }
    // Position 3 is the record with level -3 and id 500, so the main card has to draw a damaged
    // hero as soon as the scene opens.
    Save::save.hero_active_n = 3;
    // Plenty of both currencies, so a damaged record can't be turned away merely for lack of
    // money.
    Save::save.coint_count = 100000;
    Save::save.cristals_count = 100000;
    open_main();
    tap("Panel_Manager.Open_hero_panel");
    run_frames(12);
    hero_panels::list().Scroll(0);
    run_frames(2);
    // Getting through these calls is most of the test; the checks after the loop add that nothing
    // was overspent.
    for (int id : {0, 3, 500, -2}) {
        Event_manager::chose_full_info_event.raise(id);
        detail().Up_LV();
        run_frames(2);
    }
    // The lowest power put in is -100, so charging that record for a level would show here.
    for (const Hero& h : Save::save.list_hero) EXPECT_GE(h.power, -100);
    EXPECT_GE(Save::save.coint_count, 0);
    EXPECT_GE(Save::save.cristals_count, 0);
}

TEST_F(hero_panels, the_detail_panel_shows_rarity_chance_and_statistics_pips_owned_or_not) {
    struct hero_case {
        int rarity, nth, level;  // level 0: not owned
    };
    // Rarity 6 appears twice, with nth 0 owned and nth 1 not, so its special look is checked both
    // ways.
    const hero_case cases[] = {{1, 0, 4}, {2, 0, 0}, {3, 0, 11}, {4, 0, 1}, {5, 0, 0}, {6, 0, 7}, {6, 1, 0}};
    std::vector<owned> heroes{{0, 1, 0, 0}};
    for (const hero_case& c : cases)
        if (c.level > 0) heroes.push_back({hero_of_rarity(c.rarity, c.nth), c.level, 0, 0});
    own(heroes);
    open_main();
    const engine::color rarity_colours[] = {
        {0.5764706f, 0.8392157f, 0.95686275f, 1}, {0.18039216f, 0.8666667f, 0.10980392f, 1},
        {0.011764706f, 0.5254902f, 0.972549f, 1}, {0.69411767f, 0.08627451f, 0.93333334f, 1},
        {0.9372549f, 0.25490198f, 0.2509804f, 1},  {0.972549f, 0.78431374f, 0.1254902f, 1},
    };
    for (const hero_case& c : cases) {
        const int id = hero_of_rarity(c.rarity, c.nth);
        SCOPED_TRACE("hero " + std::to_string(id) + " level " + std::to_string(c.level));
        Event_manager::chose_full_info_event.raise(id);
        run_frames(1);
        const bool is_owned = c.level > 0;
        // Rarity 1 at level 4 gives 3 + 16 + 3 = 22; rarity 2 not owned gives 6 + 7 = 13, the same
        // as at level 1.
        const int chance = is_owned ? 3 * c.rarity + 4 * c.level + 3 : 3 * c.rarity + 7;
        EXPECT_EQ(text_of("hero_info_panel/chanceChestGame_t"), std::to_string(chance) + "%");
        EXPECT_EQ(leading_shown(detail().stat_chest), is_owned ? c.level : 1);
        // The statistics are compared with the table's row, not the profile's record, so they hold
        // for heroes not owned as well.
        const Hero& row = Resources_load::list_hero[static_cast<std::size_t>(id)];
        for (std::size_t s = 0; s < 4; ++s) EXPECT_EQ(leading_shown(detail().stats[s]), row.statistics[s]) << s;
        EXPECT_EQ(detail().chrom->active_self(), c.rarity == 6);
        // The colours stop at rarity 5; the guard also keeps the index inside the array.
        if (c.rarity < 6) {
            EXPECT_EQ(detail().rarity_i->tint, rarity_colours[c.rarity]);
        }
    }
}

TEST_F(hero_panels, the_power_bar_looks_ready_exactly_when_the_next_level_is_paid_for) {
    const engine::color ready{1, 0.69803923f, 0, 1}, normal{0.28627452f, 0.6862745f, 0.31764707f, 1};
    const struct {
        // Both sides of level 1's need of 20, one point short of level 8's 340, and exactly level
        // 10's 1000. At level 11 no amount of power counts, since no level follows.
        int level, power;
        bool ready;
    } cases[] = {{1, 19, false}, {1, 20, true}, {8, 339, false}, {10, 1000, true}, {11, 100000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " power " + std::to_string(c.power));
        // Each case replaces the whole profile and opens the scene again. It leaves no coins or
        // crystals, so looking ready depends on power only.
        own({{0, c.level, c.power, 0}});
        open_main();
        Event_manager::chose_full_info_event.raise(0);
        run_frames(1);
        EXPECT_EQ(detail().new_lv, c.ready);
        EXPECT_EQ(detail().slider_power->fill, c.ready ? ready : normal);
        EXPECT_EQ(detail().icon_up_power_lv->active_self(), c.ready);
    }
}

TEST_F(hero_panels, the_level_up_flash_lasts_one_second) {
    // Exactly the price of level 1 in power and in coins.
    own({{0, 1, 20, 0}}, 20);
    open_main();
    Event_manager::chose_full_info_event.raise(0);
    detail().Up_LV();  // the gate answers at once
    // The frame numbers are totals since the level-up, so the loop runs only the difference: 1,
    // 29, 27, 6 and 57 frames. 57 and 63 lie three frames either side of the sixtieth, which
    // leaves room for rounding in the summed frame times.
    const struct {
        int frames;  // run since the level-up
        bool shown;
    } steps[] = {{1, true}, {30, true}, {57, true}, {63, false}, {120, false}};
    int ran = 0;
    for (const auto& s : steps) {
        run_frames(s.frames - ran);
        ran = s.frames;
        EXPECT_EQ(detail().lv_up_sun->active_self(), s.shown) << s.frames << " frames";
    }
    EXPECT_EQ(hero_record(0).power_lv, 2);
}

TEST_F(hero_panels, a_drag_turns_the_hero_and_it_faces_front_each_time_it_is_shown) {
    own({{0, 1, 0, 0}});
    open_main();
    Event_manager::chose_full_info_event.raise(0);
    run_frames(1);
    engine::ui::turntable& turn = *detail().hero_turn;
    const struct {
        // Only the sideways part turns the hero: 40 / 20 * 10 = 20 degrees, and -60 gives -30
        // whatever the 15 downwards or upwards adds.
        engine::vec2 drag;
        float degrees;  // rotationSpeed 10 per 20 canvas units
    } cases[] = {{{40, 0}, 20}, {{-60, 15}, -30}, {{0, 200}, 0}, {{200, 0}, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag.x);
        rt.pointer_down(turn.object());
        rt.pointer_drag(turn.object(), c.drag);
        EXPECT_NEAR(turn.angle(), c.degrees, 1e-3f);
        rt.pointer_up(turn.object());
        engine::game_object& panel = get("hero_info_panel");
        // Hiding and showing the panel must bring the angle back to 0. The next case relies on it:
        // without the reset, -30 after 20 would read -10.
        panel.set_active(false);
        run_frames(1);
        panel.set_active(true);
        run_frames(1);
        EXPECT_EQ(turn.angle(), 0);
    }
}

}  // namespace
