// Notices one at a time, the statistics counted while the menu is open, the currency bar.
#include <gtest/gtest.h>

#include <string>

#include "core/event_manager.h"
#include "menu/info_text.h"
#include "menu/localization_table.h"
#include "menu/score.h"
#include "menu/statistics_panel.h"
#include "menu_fixture.h"
#include "platform/engine/runtime.h"
#include "services/send_panel.h"

namespace {

// Info_text sits on the parent and its text on a child, so hiding the text leaves the component
// active and able to hear the next event.
struct notices : menu_test::menu_fixture {
    Info_text* info = nullptr;
    engine::game_object* holder = nullptr;

    void SetUp() override {
        // The tests look their expected texts up in rt.localization(), so the table has to be read
        // first.
        localization_table::Read();
        open_scene([this](engine::scene& s) {
            holder = &s.create("Info");
            info = &holder->add_component<Info_text>();
            auto& text = holder->add_child("info_t");
            info->info_t = &text.add_component<engine::ui::text>();
            text.set_active(false);
        });
    }
    // Goes by the visibility of the text's object, not by its string, which can be left over from
    // an earlier notice.
    bool showing() const { return info->info_t->object().visible(); }
};

TEST_F(notices, every_notice_event_shows_its_text) {
    // Holding the event by pointer lets one loop cover slots of Event_manager and the one that
    // belongs to Send_panel.
    struct row {
        engine::Event<>* slot;
        const char* key;
    };
    using E = Event_manager;
    const row rows[] = {
        {&E::no_cristal_event, "Info.NoCristal"},
        {&E::no_coint_event, "Info.NoCoint"},
        {&E::no_bubbleGum_event, "Info.BubbleGum"},
        {&E::no_power_event, "Info.NoPower"},
        {&E::no_token_event, "Info.NoToken"},
        {&E::no_pass_event, "Info.NoPass"},
        {&E::no_booty_event, "Info.NoBooty"},
        {&E::no_name_event, "Info.Name"},
        {&E::noChest_event, "Info.NoChest"},
        {&E::send_event, "Info.SendMail"},
        {&E::no_send_event, "Info.NoSendMail"},
        {&E::no_connect_event, "Info.Connect"},
        {&Send_panel::send_failed_event, "Info.SendMailFailed"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.key);
        // Shown and expected text come from the same lookup, so a missing key could otherwise go
        // unnoticed.
        ASSERT_TRUE(rt.localization().has_key(r.key));
        r.slot->raise();
        EXPECT_TRUE(showing());
        EXPECT_EQ(info->info_t->value(), rt.localization().text(r.key));
        // Just over the two seconds a notice stays. It must be gone before the next row, because a
        // notice raised while one shows is dropped.
        run_seconds(2.05);
        EXPECT_FALSE(showing());
    }
}

// The feedback mail's three outcomes read apart in every language: sent, fill in, could not be sent.
TEST_F(notices, the_mail_notices_are_told_apart_in_every_language) {
    for (const char* language : localization_table::language_names) {
        SCOPED_TRACE(language);
        const std::string failed = rt.localization().cell("Info.SendMailFailed", language);
        EXPECT_FALSE(failed.empty());
        EXPECT_NE(failed, rt.localization().cell("Info.SendMail", language));
        EXPECT_NE(failed, rt.localization().cell("Info.NoSendMail", language));
        // English is left out because it would be compared with itself. In the other languages, a
        // text equal to the English one would mean it was not translated.
        if (std::string(language) != "English") {
            EXPECT_NE(failed, rt.localization().cell("Info.SendMailFailed", "English"));
        }
    }
}

TEST_F(notices, a_second_notice_while_one_shows_is_dropped_and_the_first_keeps_its_two_seconds) {
    Event_manager::no_coint_event.raise();
    run_seconds(1.5);
    Event_manager::no_cristal_event.raise();
    EXPECT_EQ(info->info_t->key(), "Info.NoCoint");
    // 1.5 + 0.55 = 2.05 seconds after the first notice. Had the second replaced it or restarted
    // the clock, the text would stay until 3.5; had it been queued, it would be showing now.
    run_seconds(0.55);
    EXPECT_FALSE(showing());
    run_seconds(2);
    EXPECT_FALSE(showing());  // the dropped one never shows
}

TEST_F(notices, a_notice_follows_a_language_change_while_it_shows) {
    Event_manager::no_name_event.raise();
    rt.localization().set_language("Russian");
    EXPECT_EQ(info->info_t->value(), rt.localization().text("Info.Name"));
    // The check above follows whatever language is set; this one proves that the text really left
    // English.
    EXPECT_NE(info->info_t->value(), rt.localization().cell("Info.Name", "English"));
}

TEST_F(notices, a_notice_raised_while_no_notice_display_is_enabled_is_lost) {
    holder->set_active(false);
    Event_manager::no_coint_event.raise();
    // Enabling the display again must not bring the notice back: nothing stores it while no one
    // listens.
    holder->set_active(true);
    EXPECT_FALSE(showing());
}

struct statistics : menu_test::menu_fixture {
    Statistics_panel* stats = nullptr;
    std::vector<engine::ui::text*> texts;

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            auto& holder = s.create("Statistics");
            stats = &holder.add_component<Statistics_panel>();
            // Six texts for five stored counters: the first four show counters 0 to 3, the last
            // two show the sum of the hero levels and the number of heroes. Counter 4 isn't shown.
            for (int i = 0; i < 6; ++i)
                stats->stat_t.push_back(
                    &holder.add_child("stat_t_" + std::to_string(i)).add_component<engine::ui::text>());
            stats->icon_stats = &holder.add_child("icon_stats").add_component<engine::ui::image>();
            stats->icon_main = &holder.add_child("icon_main").add_component<engine::ui::image>();
            stats->name_stats = &holder.add_child("name_stats").add_component<engine::ui::text>();
            stats->name_stats_2 = &holder.add_child("name_stats_2").add_component<engine::ui::text>();
            stats->name_main = &holder.add_child("name_main").add_component<engine::ui::text>();
        });
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (auto* t : stats->stat_t) out.push_back(t->value());
        return out;
    }
};

TEST_F(statistics, the_counters_count_what_happens_while_the_menu_is_open) {
    // The counter goes up by one per chest reward, not by the amount: raising 3 leaves it at 1.
    Event_manager::addReward_event.raise(Type_Reward::chest, 3);
    Event_manager::addReward_event.raise(Type_Reward::coins, 500);  // only chests count here
    Event_manager::new_coint_event.raise(120);
    Event_manager::new_coint_event.raise(30);
    Event_manager::showAdsReward_event.raise();
    Event_manager::openMiniGame_event.raise();
    Event_manager::openMiniGame_event.raise();
    // By index: chest rewards, rewarded ads, coins gained (120 + 30 = 150) and mini-games opened.
    // Nothing raised here touches the last one.
    EXPECT_EQ(Save::save.statistics, (std::vector<std::int32_t>{1, 1, 150, 2, 0}));
}

TEST_F(statistics, the_card_shows_the_counters_the_level_sum_and_the_hero_count_when_it_opens) {
    Save::save.statistics = {4, 2, 900, 11, 0};
    Save::save.list_hero = {Hero{}, Hero{}, Hero{}};
    Save::save.list_hero[0].power_lv = 3;
    Save::save.list_hero[1].power_lv = 11;
    Save::save.list_hero[2].power_lv = 1;
    Event_manager::open_statistics_panel_event.raise();
    // The fifth figure is 3 + 11 + 1 = 15, the sum of power_lv, and the sixth is the number of
    // heroes. Without the last hero they become 14 and 2.
    EXPECT_EQ(shown(), (std::vector<std::string>{"4", "2", "900", "11", "15", "3"}));
    Save::save.list_hero.pop_back();  // it follows the heroes at the moment it opens
    Event_manager::open_statistics_panel_event.raise();
    EXPECT_EQ(shown()[4], "14");
    EXPECT_EQ(shown()[5], "2");
}

TEST_F(statistics, a_short_stored_list_shows_zero_and_grows_back_when_counted) {
    // One entry instead of five, so the panel must check the length before it reads a counter.
    // Missing ones read as "0".
    Save::save.statistics = {7};
    Event_manager::open_statistics_panel_event.raise();
    EXPECT_EQ(shown(), (std::vector<std::string>{"7", "0", "0", "0", "0", "0"}));
    Event_manager::openMiniGame_event.raise();
    // Counting a mini-game needs index 3, so the list is filled up to five with zeros and the
    // stored 7 survives.
    EXPECT_EQ(Save::save.statistics, (std::vector<std::int32_t>{7, 0, 0, 1, 0}));
}

TEST_F(statistics, a_counter_at_its_limit_stays_there) {
    // Just 47 below the largest 32-bit signed value, so adding 1000 must be clamped; a plain
    // addition would overflow.
    Save::save.statistics = {0, 0, 2147483600, 0, 0};
    Event_manager::new_coint_event.raise(1000);
    EXPECT_EQ(Save::save.statistics[2], 2147483647);
}

TEST_F(statistics, the_name_badge_and_colour_appear_after_the_setup_and_on_each_change) {
    Save::save.name_hero = "Mira";
    Save::save.color_name = {1, 0.5f, 0, 1};
    // The setup flag is still false in this fixture, so Init must leave the name texts empty
    // although a name is stored.
    stats->Init();  // the first run: nothing yet
    EXPECT_EQ(stats->name_main->value(), "");
    Save::save.new_game = true;
    stats->Init();
    for (auto* name : {stats->name_stats, stats->name_stats_2, stats->name_main}) {
        EXPECT_EQ(name->value(), "Mira");
        EXPECT_EQ(name->tint, (engine::color{1, 0.5f, 0, 1}));
    }
    Save::save.color_name = {0, 1, 0, 1};
    // Changing the save alone does not repaint the card; this event makes it read the colour
    // again, as new_name_event does for the name.
    Event_manager::new_color_name_event.raise();
    EXPECT_EQ(stats->name_main->tint, (engine::color{0, 1, 0, 1}));
    Save::save.name_hero = "Juno";
    Event_manager::new_name_event.raise();
    EXPECT_EQ(stats->name_stats->value(), "Juno");
}

struct currency_bar : menu_test::menu_fixture {
    Score* score = nullptr;
    engine::game_object* bar = nullptr;

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            bar = &s.create("Score");
            score = &bar->add_component<Score>();
            score->cristal_t = &bar->add_child("cristal_t").add_component<engine::ui::text>();
            score->coint_t = &bar->add_child("coint_t").add_component<engine::ui::text>();
            score->bubbleGum_t = &bar->add_child("bubbleGum_t").add_component<engine::ui::text>();
        });
    }
    // The order is crystals, coins, bubble gum; the last figure comes from food_count in the save.
    std::vector<std::string> figures() const {
        return {score->cristal_t->value(), score->coint_t->value(), score->bubbleGum_t->value()};
    }
};

TEST_F(currency_bar, it_refreshes_only_on_its_occasions) {
    Save::save.cristals_count = 5;
    Save::save.coint_count = 1200;
    Save::save.food_count = 7;
    score->Init();
    EXPECT_EQ(figures(), (std::vector<std::string>{"5", "1200", "7"}));
    for (auto* slot : {&Event_manager::close_addReward_event, &Event_manager::buy_lv_pass_event,
                       &Event_manager::new_hero_power_event, &Event_manager::chose_background_event}) {
        // A new amount for each event, so the bar can match it only by refreshing on that very
        // event. Four steps take 1200 to 1204.
        Save::save.coint_count += 1;
        slot->raise();
        EXPECT_EQ(score->coint_t->value(), std::to_string(Save::save.coint_count));
    }
    // A value the bar must not pick up: neither showing the bar again nor opening the main panel
    // refreshes it, so it still reads 1204 from the loop.
    Save::save.coint_count = 99;
    bar->set_active(false);
    bar->set_active(true);  // showing it again is no occasion
    Event_manager::open_main_panel_event.raise();
    EXPECT_EQ(score->coint_t->value(), "1204");
}

}  // namespace
