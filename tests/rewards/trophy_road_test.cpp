// The trophy road in the real menu scene with the real table: each row's look by kind, its three
// states and the single claim (also after the menu is opened again), the league, the badge of a
// reward waiting, and the rows that come and go with the scroll position.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "core/save.h"
#include "heroes/check_add_hero.h"
#include "heroes/hero_fixture.h"
#include "rewards/reward.h"
#include "rewards/rewards_panel.h"

namespace {

using menu_test::raise_counter;

struct trophy_road : hero_test::hero_fixture {
    void open_road(int booty) {
        Save::save.booty_count = booty;
        open_main();
        tap("Panel_Manager.Open_rewards_panel");
        run_seconds(0.4);
        ASSERT_TRUE(shown("rewards_panel"));
    }
    void back_to_main() {
        tap("Panel_Manager.Back");
        run_seconds(0.4);
    }
    Reward& row(int n) { return *get("Reward.Add_reward_" + std::to_string(n)).get_component<Reward>(); }
    Rewards_panel& road() { return *get("Rewards_panel").get_component<Rewards_panel>(); }
    int shown_icon(int n) {
        int found = -1;
        for (int i = 0; i < Reward::icon_count; ++i)
            if (row(n).reward_icon[static_cast<std::size_t>(i)]->active_self()) found = i;
        return found;
    }
};

TEST_F(trophy_road, each_row_shows_its_reward_by_kind) {
    own({{0, 1, 0, 0}});
    open_road(0);
    const struct {
        int row;
        const char* name;
        int icon;
        const char* count;  // what reward_t shows
    } rows[] = {
        {0, "Coins", 1, "50"},     {1, "Forest Chest", 0, ""},   {2, "Crystals", 2, "10"},
        {3, "Plum", 6, ""},        {4, "Power points", 3, "25"}, {5, "x2 tokens", 4, "150"},
        {6, "Ocean Chest", 0, ""}, {18, "Multiplier", 5, ""},
    };
    // Row 18 is live once the list is scrolled towards it.
    road().scrollbar->set_value(0.5f);
    run_frames(2);
    for (const auto& r : rows) {
        SCOPED_TRACE("row " + std::to_string(r.row));
        const std::string at = "Reward.Add_reward_" + std::to_string(r.row);
        if (r.row != 3) {
            EXPECT_EQ(text_of(at + "/name_t"), r.name);
        } else {
            EXPECT_EQ(key_of(at + "/name_t"), "Hero.Name_1");
            EXPECT_EQ(row(3).hero_i->picture, Resources_load::Show_Hero(1));
        }
        EXPECT_EQ(shown_icon(r.row), r.icon);
        EXPECT_EQ(text_of(at + "/reward_t"), r.count);
    }
    EXPECT_EQ(row(1).chest_i->picture, row(1).chest_s[0]);
    EXPECT_EQ(row(6).chest_i->picture, row(6).chest_s[1]);
    EXPECT_EQ(text_of("Reward.Add_reward_3/booty_t"), "130");
}

TEST_F(trophy_road, a_row_is_locked_then_claimable_then_claimed_once_for_good) {
    own({{0, 1, 0, 0}});
    raise_counter<> no_booty(Event_manager::no_booty_event);
    open_road(100);
    // Row 3 (hero 1) opens at 130 from 90.
    EXPECT_EQ(row(3).slider->value(), 10);
    EXPECT_EQ(row(3).slider->max_value, 40);
    EXPECT_FALSE(row(3).reward_ok_panel->object().active_self());
    tap("Reward.Add_reward_3");
    run_seconds(0.3);
    EXPECT_EQ(no_booty.count, 1);
    EXPECT_FALSE(Save::save.reward_add[3]);

    back_to_main();
    Save::save.booty_count = 130;
    tap("Panel_Manager.Open_rewards_panel");
    run_seconds(0.4);
    EXPECT_TRUE(row(3).active);
    EXPECT_EQ(row(3).reward_ok_panel->tint, Reward::active_colour);
    EXPECT_EQ(row(3).anima->current(), "Active");

    tap("Reward.Add_reward_3");
    run_seconds(0.3);
    EXPECT_TRUE(Save::save.reward_add[3]);
    EXPECT_TRUE(Check_Add_Hero::Check_Hero(1));
    EXPECT_TRUE(shown("addreward_panel"));
    run_seconds(2.1);
    tap("Add_reward.Show_open_chest");
    run_seconds(0.4);
    EXPECT_TRUE(shown("rewards_panel"));  // back where the claim was made
    EXPECT_TRUE(row(3).reward_ok->active_self());
    EXPECT_EQ(row(3).reward_ok_panel->tint, Reward::claimed_colour);
    EXPECT_EQ(row(3).anima->current(), "Normal");
    const std::size_t heroes = Save::save.list_hero.size();
    tap("Reward.Add_reward_3");
    run_seconds(0.3);
    EXPECT_FALSE(shown("addreward_panel"));
    EXPECT_EQ(Save::save.list_hero.size(), heroes);

    // The menu opened again (a restart keeps the same profile record): still claimed, pays nothing.
    open_road(130);
    EXPECT_TRUE(row(3).reward_ok->active_self());
    tap("Reward.Add_reward_3");
    run_seconds(0.3);
    EXPECT_FALSE(shown("addreward_panel"));
}

TEST_F(trophy_road, the_league_follows_the_total) {
    own({{0, 1, 0, 0}});
    const std::pair<int, int> leagues[] = {{0, 1},    {999, 1},  {1000, 2}, {2999, 3},  {3000, 4},
                                           {5999, 5}, {6000, 6}, {8000, 7}, {14999, 7}, {15000, 8}};
    open_road(0);
    for (const auto& [booty, icon] : leagues) {
        Save::save.booty_count = booty;
        road().League();
        for (int i = 0; i < Rewards_panel::league_count; ++i)
            EXPECT_EQ(road().icon_rand[static_cast<std::size_t>(i)]->active_self(), i == icon)
                << booty << " " << i;
    }
}

TEST_F(trophy_road, the_badge_shows_the_first_reward_waiting_and_the_bar_the_next_one) {
    own({{0, 1, 0, 0}});
    Save::save.reward_add[0] = true;
    open_road(100);
    EXPECT_TRUE(road().reward_add->active_self());
    EXPECT_TRUE(road().icon_reward_add[1]->active_self());  // the chest row, the first not claimed
    EXPECT_FALSE(road().icon_reward_add[2]->active_self());
    EXPECT_EQ(text_of("Total/booty_t"), "100");
    EXPECT_EQ(road().slider->max_value, 40);  // to row 3 at 130 from 90
    EXPECT_EQ(road().slider->value(), 10);
    Save::save.reward_add[1] = Save::save.reward_add[2] = true;
    road().New_booty();
    EXPECT_FALSE(road().reward_add->active_self());
}

TEST_F(trophy_road, rows_past_the_eighteenth_come_with_the_scroll_and_go_when_the_road_is_left) {
    own({{0, 1, 0, 0}});
    open_road(0);
    const int rows = static_cast<int>(road().list_reward.size());
    ASSERT_GT(rows, 30);
    EXPECT_TRUE(shown("Reward.Add_reward_17"));
    EXPECT_FALSE(row(18).object().active_self());
    road().scrollbar->set_value(0);  // the far end
    run_frames(2);
    for (int n = 0; n < rows; ++n) EXPECT_TRUE(row(n).object().active_self()) << n;
    back_to_main();
    // Left at the top again: the top of the list asks for its first four groups of six.
    for (int n = 0; n < rows; ++n) EXPECT_EQ(row(n).object().active_self(), n < 24) << n;
}

}  // namespace
