// Counting won booty into the active hero, power gains tick by tick, the new-hero rarity line, and the
// level-up asked twice before its gate answers. Each display is built on its own small scene.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "hero_fixture.h"
#include "heroes/add_hero.h"
#include "heroes/check_add_hero.h"
#include "heroes/hero_add_power.h"
#include "heroes/hero_game_info.h"

namespace {

using hero_test::owned;

template <typename Display>
struct display_scene {
    Display* display = nullptr;
    engine::game_object* root = nullptr;
};

struct hero_gains : hero_test::hero_fixture {
    // A display with its texts and bars, under a root that stands for its panel.
    template <typename Display>
    Display& build(std::function<void(Display&, engine::game_object&)> extra = nullptr) {
        Display* made = nullptr;
        open_scene([&](engine::scene& s) {
            engine::game_object& panel = s.create("panel");
            panel.is_interface = true;
            engine::game_object& o = panel.add_child("display");
            auto& d = o.template add_component<Display>();
            d.name_t = &o.add_child("name_t").template add_component<engine::ui::text>();
            d.power_t = &o.add_child("power_t").template add_component<engine::ui::text>();
            d.booty_t = &o.add_child("booty_t").template add_component<engine::ui::text>();
            d.rank_t = &o.add_child("rank_t").template add_component<engine::ui::text>();
            d.slider_power = &o.add_child("slider_power").template add_component<engine::ui::slider>();
            d.slider_rank = &o.add_child("slider_rank").template add_component<engine::ui::slider>();
            d.rarity_i = &o.add_child("rarity_i").template add_component<engine::ui::image>();
            if (extra) extra(d, panel);
            made = &d;
        });
        return *made;
    }
};

TEST_F(hero_gains, won_booty_is_counted_into_the_active_hero_over_about_two_seconds) {
    own({{0, 1, 0, 95}});
    auto& card = build<Hero_game_info>();
    menu_test::raise_counter<> ticks(Event_manager::show_booty_event);
    menu_test::raise_counter<> ended(Event_manager::end_addBooty_event);
    Event_manager::addReward_Booty_event.raise(40);
    EXPECT_EQ(card.rank_t->value(), "7");
    int seen_rank_8_at = -1, seen_rank_9_at = -1;
    for (int frame = 0; frame < 180 && ended.count == 0; ++frame) {
        run_frames(1);
        if (card.rank_t->value() == "8" && seen_rank_8_at < 0) seen_rank_8_at = Save::save.list_hero[0].booty;
        if (card.rank_t->value() == "9" && seen_rank_9_at < 0) seen_rank_9_at = Save::save.list_hero[0].booty;
        if (frame == 60) {
            EXPECT_NEAR(Save::save.list_hero[0].booty, 115, 2);  // halfway at one second
        }
    }
    EXPECT_EQ(Save::save.list_hero[0].booty, 135);
    EXPECT_EQ(ticks.count, 40);
    EXPECT_EQ(ended.count, 1);
    EXPECT_EQ(seen_rank_8_at, 100);
    EXPECT_EQ(seen_rank_9_at, 120);
}

TEST_F(hero_gains, the_hero_keeps_everything_it_won_when_the_card_hides_or_booty_is_added_directly) {
    own({{0, 1, 0, 95}});
    auto& card = build<Hero_game_info>();
    menu_test::raise_counter<> ended(Event_manager::end_addBooty_event);
    Event_manager::addReward_Booty_event.raise(40);
    run_seconds(0.5);
    // The doubled reward lands while counting: it adds directly, and the count-up still adds all 40.
    Save::save.list_hero[0].booty += 40;
    run_seconds(0.5);
    card.object().parent()->set_active(false);  // the player leaves the result early
    EXPECT_EQ(Save::save.list_hero[0].booty, 95 + 40 + 40);
    EXPECT_EQ(ended.count, 1);
    run_seconds(3);
    EXPECT_EQ(Save::save.list_hero[0].booty, 175);
    EXPECT_EQ(ended.count, 1);
    Event_manager::addReward_Booty_event.raise(0);  // nothing to count
    EXPECT_EQ(card.remaining(), 0);
}

TEST_F(hero_gains, power_goes_into_the_record_at_once_and_ticks_while_the_reward_panel_is_up) {
    own({{0, 1, 0, 0}, {9, 3, 10, 0}});
    auto& view =
        build<Hero_add_power>([](Hero_add_power& d, engine::game_object& panel) { d.reward_panel = &panel; });
    menu_test::raise_counter<> ticks(Event_manager::show_power_event);
    menu_test::raise_counter<> gained(Event_manager::new_hero_power_event);
    Event_manager::add_power_event.raise(9, 200);
    EXPECT_EQ(Save::save.list_hero[1].power, 210);
    EXPECT_EQ(view.power_t->value(), "10/40");  // the bar starts from the power before the gain
    EXPECT_EQ(gained.count, 1);
    run_frames(1);
    EXPECT_EQ(view.power_t->value(), "210/40");
    EXPECT_TRUE(view.new_lv);
    run_seconds(2.1);
    EXPECT_EQ(ticks.count, 200);
    EXPECT_FALSE(view.is_routine_running("IAdd_power"));

    // A gain of nothing, or for a hero not owned, changes nothing.
    Event_manager::add_power_event.raise(9, 0);
    Event_manager::add_power_event.raise(9, -5);
    Event_manager::add_power_event.raise(50, 10);
    EXPECT_EQ(Save::save.list_hero[1].power, 210);
    EXPECT_EQ(gained.count, 1);

    // The run stops when the reward panel is closed; the points are already in.
    Event_manager::add_power_event.raise(9, 100);
    run_seconds(0.5);
    const int ticks_before = ticks.count;
    view.reward_panel = &view.object();  // stands for the panel, hidden below
    view.object().set_active(false);
    run_seconds(2);
    EXPECT_LT(ticks.count - ticks_before, 100);
    EXPECT_EQ(Save::save.list_hero[1].power, 310);
}

TEST_F(hero_gains, the_new_hero_line_counts_owned_heroes_of_its_rarity) {
    std::vector<int> rarity_2;
    std::vector<int> rarity_0;
    for (const Hero& h : Resources_load::list_hero) {
        if (h.rarity == 2 && h.id >= 12 && h.id <= 111) rarity_2.push_back(h.id);
        if (h.rarity == 0 && h.id >= 1 && h.id <= 11) rarity_0.push_back(h.id);
    }
    ASSERT_GE(rarity_2.size(), 3u);
    own({{0, 1, 0, 0},
         {rarity_2[0], 1, 0, 0},
         {rarity_2[1], 1, 0, 0},
         {rarity_2[2], 1, 0, 0},
         {rarity_0[0], 1, 0, 0}});
    auto& view = build<Add_hero>([](Add_hero& d, engine::game_object& panel) {
        d.rarity_t = &panel.add_child("rarity_t").add_component<engine::ui::text>();
        d.info_t = &panel.add_child("info_t").add_component<engine::ui::text>();
    });
    Event_manager::add_hero_event.raise(rarity_2[2]);
    const std::string total_2 = std::to_string(Resources_load::Count_Rarity_Hero(2));
    EXPECT_EQ(view.rarity_t->value(), "3/" + total_2 + " " + rt.localization().text("Hero.Rarity_2"));
    EXPECT_EQ(view.info_t->key(), "AddHero.Unlock");
    EXPECT_EQ(view.rarity_t->tint.b, view.rarity_i->tint.b);
    // The second rarity-0 hero owned (with the starter) reads 1: the line leaves one out.
    Event_manager::add_hero_event.raise(rarity_0[0]);
    EXPECT_EQ(view.rarity_t->value(), "1/" + std::to_string(Resources_load::Count_Rarity_Hero(0)) + " " +
                                          rt.localization().text("Hero.Rarity_0_2"));
    EXPECT_TRUE(Check_Add_Hero::Check_Hero(0));
    EXPECT_FALSE(Check_Add_Hero::Check_Hero(118));
}

TEST_F(hero_gains, a_level_up_asked_twice_before_its_gate_answers_happens_once_for_the_hero_that_asked) {
    own({{0, 1, 60, 0}, {1, 1, 60, 0}}, 30);
    Hero_full_info* info = nullptr;
    open_scene([&](engine::scene& s) { info = &s.create("Hero_full_info").add_component<Hero_full_info>(); });
    menu_test::raise_counter<> gate(Event_manager::clickAdslvUp_event);
    info->Open_panel(0);
    info->Up_LV();
    info->Up_LV();  // a second tap while the gate is still open
    EXPECT_EQ(gate.count, 1);
    info->Open_panel(1);  // the player looks at another hero meanwhile
    Event_manager::hero_lv_up_event.raise();
    Event_manager::hero_lv_up_event.raise();
    EXPECT_EQ(Save::save.list_hero[0].power_lv, 2);
    EXPECT_EQ(Save::save.list_hero[1].power_lv, 1);
    EXPECT_EQ(Save::save.coint_count, 10);
    // The rule is checked again on the answer: money spent meanwhile means no level-up.
    info->Open_panel(1);
    info->Up_LV();
    Save::save.coint_count = 5;
    Event_manager::hero_lv_up_event.raise();
    EXPECT_EQ(Save::save.list_hero[1].power_lv, 1);
    EXPECT_EQ(Save::save.coint_count, 5);
}

}  // namespace
