// The shop in the real menu scene: every catalogue entry at its exact price and one short of it, the
// click lock, the hero offers' price-before-ownership test, the free gift's draw, renewal and
// countdown, the markers and the owned counts per chest.
#include <gtest/gtest.h>

#include "menu/panel_manager.h"
#include "shop/chest_odds_view.h"
#include "shop/countdown_text.h"
#include "shop/shop_panel.h"
#include "shop_fixture.h"

namespace {

namespace sc = shop_catalogue;
using shop_test::grant_log;

struct shop_panel : shop_test::shop_fixture {
    Shop_panel& shop() { return *get("Shop_panel").get_component<Shop_panel>(); }
    // Leaves the shop open and settled. A failed ASSERT ends this helper but not the calling test.
    void open_shop() {
        tap("Panel_Manager.Open_shop_panel");
        run_frames(10);
        ASSERT_TRUE(shown("shop_panel"));
    }
};

enum class pays { cristals, coins, gum };

// One catalogue row: the call to make, the currency and price it takes, the grant it must raise
// and the notice for a short purse. The count depends on the kind: an amount for currencies, the
// chest number for a chest, the hero's id for a hero.
struct purchase {
    const char* name;
    std::function<void(Shop_panel&)> buy;
    pays with;
    int price;
    Type_Reward kind;
    int count;
    engine::Event<>* shortage;
};

// Returns a reference into the live profile, so tests can both set and read a balance through it.
std::int32_t& purse(pays with) {
    switch (with) {
        case pays::cristals:
            return Save::save.cristals_count;
        case pays::coins:
            return Save::save.coint_count;
        case pays::gum:
            return Save::save.food_count;
    }
    // Reached if the value is none of the named ones, so that every path returns a reference.
    return Save::save.coint_count;
}

// Reads the balance recorded when the grant was raised, unlike purse, which gives the present one.
int held_at_grant(const shop_test::grant& g, pays with) {
    return with == pays::cristals ? g.cristals : with == pays::coins ? g.coins : g.gum;
}

TEST_F(shop_panel, every_purchase_takes_its_exact_price_before_the_grant_and_refuses_one_short) {
    const purchase catalogue[] = {
        {"power", [](Shop_panel& s) { s.Buy_power(); }, pays::cristals, 95, Type_Reward::power, 220,
         &Event_manager::no_cristal_event},
        {"token", [](Shop_panel& s) { s.Buy_token(); }, pays::cristals, 50, Type_Reward::token, 1000,
         &Event_manager::no_cristal_event},
        {"coins", [](Shop_panel& s) { s.Buy_coint(); }, pays::cristals, 100, Type_Reward::coins, 500,
         &Event_manager::no_cristal_event},
        {"crystals", [](Shop_panel& s) { s.Buy_cristal(); }, pays::coins, 600, Type_Reward::cristal, 100,
         &Event_manager::no_coint_event},
        {"chest 0", [](Shop_panel& s) { s.Buy_chest(0); }, pays::coins, 150, Type_Reward::chest, 0,
         &Event_manager::no_coint_event},
        {"chest 3", [](Shop_panel& s) { s.Buy_chest(3); }, pays::coins, 150, Type_Reward::chest, 3,
         &Event_manager::no_coint_event},
        {"chest 4", [](Shop_panel& s) { s.Buy_chest(4); }, pays::coins, 150, Type_Reward::chest, 4,
         &Event_manager::no_coint_event},
        {"exchange", [](Shop_panel& s) { s.Buy_CointBubbleGum(); }, pays::gum, 5000, Type_Reward::coins, 4000,
         &Event_manager::no_bubbleGum_event},
        {"hero 0", [](Shop_panel& s) { s.Buy_Hero(0); }, pays::gum, 5000, Type_Reward::hero, 117,
         &Event_manager::no_bubbleGum_event},
        {"hero 4", [](Shop_panel& s) { s.Buy_Hero(4); }, pays::gum, 25000, Type_Reward::hero, 114,
         &Event_manager::no_bubbleGum_event},
    };
    player(0, 0, 0);
    open_main();
    for (const purchase& p : catalogue) {
        SCOPED_TRACE(p.name);
        // One short, exact, and negative. For a hero the last value comes after the purchase, and
        // the shortage notice is still expected because the price is tested before ownership.
        for (int have : {p.price - 1, p.price, -40}) {
            // The other two balances stay at zero, so an entry that looked at the wrong currency
            // would refuse the exact price and fail.
            Save::save.cristals_count = Save::save.coint_count = Save::save.food_count = 0;
            purse(p.with) = have;
            // The log and the counters live for one attempt, so each starts from zero and stops
            // listening when the attempt ends.
            grant_log log;
            menu_test::raise_counter<> short_of(*p.shortage);
            menu_test::raise_counter<int> chests(Event_manager::buyChest_event);
            p.buy(shop());
            run_seconds(1.05);  // past the one-second lock
            if (have < p.price) {
                EXPECT_EQ(short_of.count, 1);
                EXPECT_TRUE(log.grants.empty());
                EXPECT_EQ(purse(p.with), have);
                // A refusal ends here, as the checks below index a grant that was not made.
                continue;
            }
            EXPECT_EQ(short_of.count, 0);
            ASSERT_EQ(log.grants.size(), 1u);
            EXPECT_EQ(log.grants[0].kind, p.kind);
            EXPECT_EQ(log.grants[0].count, p.count);
            // The purse held exactly the price, so a balance of 0 at the grant proves the charge
            // came first. Had the grant come first, the log would show the full price.
            EXPECT_EQ(held_at_grant(log.grants[0], p.with), 0) << "the price is taken before the grant";
            EXPECT_EQ(chests.count, p.kind == Type_Reward::chest ? 1 : 0);
        }
    }
}

TEST_F(shop_panel, near_the_int32_limit_a_purchase_takes_its_exact_price_and_its_grant_stops_at_the_top) {
    struct near_top {
        const char* name;
        std::function<void(Shop_panel&)> buy;
        pays with;
        int price;
        pays gets;
        // Each value is one that the grant would overrun: 99 against 100 crystals, 1 against 500
        // coins, 3999 against 4000 coins.
        int room;  // below the top before the grant, less than the grant
    };
    const near_top cases[] = {
        {"crystals", [](Shop_panel& s) { s.Buy_cristal(); }, pays::coins, 600, pays::cristals, 99},
        {"coins", [](Shop_panel& s) { s.Buy_coint(); }, pays::cristals, 100, pays::coins, 1},
        {"exchange", [](Shop_panel& s) { s.Buy_CointBubbleGum(); }, pays::gum, 5000, pays::coins, 3999},
    };
    player(0, 0, 0);
    open_main();
    for (const near_top& c : cases) {
        SCOPED_TRACE(c.name);
        // The currency that pays is also at the limit, so taking 600 coins must leave exactly
        // INT32_MAX - 600. The receiving balance is lowered afterwards, or this line would undo
        // it.
        Save::save.cristals_count = Save::save.coint_count = Save::save.food_count = INT32_MAX;
        purse(c.gets) = INT32_MAX - c.room;
        c.buy(shop());
        run_seconds(1.05);  // granted by the reward panel, past the purchase lock
        EXPECT_EQ(purse(c.with), INT32_MAX - c.price);
        EXPECT_EQ(purse(c.gets), INT32_MAX);
        tap("Add_reward.Show_open_chest");  // closes the reward panel for the next purchase
        run_frames(2);
    }
}

TEST_F(shop_panel, a_second_tap_within_a_second_buys_nothing_even_after_a_refusal) {
    player(1000, 0, 0);
    open_main();
    open_shop();
    grant_log log;
    menu_test::raise_counter<> no_cristal(Event_manager::no_cristal_event);
    shop().Buy_power();  // refused for want of crystals, and the lock is taken all the same
    Save::save.cristals_count = 500;
    // The crystals now suffice, so silence here can come from the lock alone. The lock is shared,
    // as the chest on the next line is held back too.
    shop().Buy_power();
    shop().Buy_chest(1);
    run_seconds(0.9);
    // At 0.9 seconds the lock taken by the refused purchase still holds. This tap must not start
    // it again, since a purchase goes through 0.2 seconds later, 1.1 seconds after the first tap.
    shop().Buy_chest(1);
    EXPECT_EQ(no_cristal.count, 1);
    EXPECT_TRUE(log.grants.empty());
    run_seconds(0.2);
    shop().Buy_chest(1);
    shop().Buy_chest(1);
    ASSERT_EQ(log.grants.size(), 1u);
    // One chest at 150 out of 1000 coins. A second one would have left 700.
    EXPECT_EQ(Save::save.coint_count, 850);
    EXPECT_EQ(Save::save.cristals_count, 500);
}

TEST_F(shop_panel, the_buttons_by_their_names_reach_the_purchases) {
    player(150, 0, 0);
    open_main();
    open_shop();
    grant_log log;
    // Goes through the button's name and not the method, which checks that the number at its end
    // arrives as the chest to buy.
    tap("Shop_panel.Buy_chest_2");
    run_seconds(0.3);
    ASSERT_EQ(log.grants.size(), 1u);
    EXPECT_EQ(log.grants[0].kind, Type_Reward::chest);
    EXPECT_EQ(log.grants[0].count, 2);
}

TEST_F(shop_panel, a_hero_offer_tests_the_price_before_ownership_and_the_table_before_charging) {
    // The gum is one short of the 5000 that offer 0 costs, and hero 117, which it sells, is
    // already owned, so both reasons to refuse apply at once.
    player(0, 0, 4999, {{0, 1, 0, 0}, {117, 1, 0, 0}});
    open_main();
    open_shop();
    grant_log log;
    menu_test::raise_counter<> no_gum(Event_manager::no_bubbleGum_event);
    shop().Buy_Hero(0);  // hero 117 is owned, but the gum is short: the notice comes first
    // This pause and those after the next calls clear the one-second lock, so each later silence
    // comes from the rule under test and not from a tap made too soon.
    run_seconds(1.05);
    EXPECT_EQ(no_gum.count, 1);
    Save::save.food_count = 99999;
    shop().Buy_Hero(0);  // owned: nothing, and nothing charged
    run_seconds(1.05);
    // The id is replaced in the live panel. The gum would cover the price, so the check against
    // the hero table has to come before the charge.
    shop().idHero[1] = 500;  // an offer of a hero the table does not have
    shop().Buy_Hero(1);
    run_seconds(1.05);
    shop().Buy_Hero(7);  // no such offer
    run_seconds(1.05);
    EXPECT_EQ(no_gum.count, 1);
    EXPECT_TRUE(log.grants.empty());
    EXPECT_EQ(Save::save.food_count, 99999);

    // The owned hero's offer shows its cover and a disabled button; the others their price.
    shop().idHero[1] = 115;
    // The offers are redrawn with a valid hero back in the second slot, so one owned and one
    // unowned offer can be compared.
    tap("Shop_panel.Open_Panel_2");
    run_seconds(0.3);
    EXPECT_TRUE(shown("block_skin_0"));
    EXPECT_FALSE(shown("price_skin_0"));
    EXPECT_FALSE(shop().hero_button[0]->button->interactable);
    EXPECT_FALSE(shown("block_skin_1"));
    EXPECT_TRUE(shop().hero_button[1]->button->interactable);
}

TEST_F(shop_panel, markers_follow_each_price_threshold) {
    struct threshold {
        int slot;
        pays with;
        int price;
    };
    // The chest and hero slots are a base plus the index of the chest or offer, so marker_chest +
    // 4 is the marker of chest 4.
    const threshold cases[] = {
        {sc::marker_power, pays::cristals, 95},  {sc::marker_token, pays::cristals, 50},
        {sc::marker_coint, pays::cristals, 100}, {sc::marker_cristal, pays::coins, 600},
        {sc::marker_chest, pays::coins, 150},    {sc::marker_chest + 4, pays::coins, 150},
        {sc::marker_hero + 2, pays::gum, 15000}, {sc::marker_gum, pays::gum, 5000},
    };
    player(0, 0, 0);
    open_main();
    open_shop();
    for (const threshold& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const std::string name = "buy_ok_" + std::to_string(c.slot);
        Save::save.cristals_count = Save::save.coint_count = Save::save.food_count = 0;
        purse(c.with) = c.price - 1;
        // Show is called directly to redraw the markers from the changed profile, once a single
        // unit below the price and once at it. The marker has to appear at equality.
        shop().Show();
        EXPECT_FALSE(get(name).active_self());
        purse(c.with) = c.price;
        shop().Show();
        EXPECT_TRUE(get(name).active_self());
    }
}

TEST_F(shop_panel, each_chest_card_counts_the_owned_heroes_of_its_kind) {
    std::vector<hero_test::owned> heroes{{0, 1, 0, 0}};
    int kind_3 = 0;
    // Picks up to two heroes of chest kind 3 from the real table, so the test does not depend on
    // fixed ids. Hero 0 is skipped because the list already owns it.
    for (const Hero& h : Resources_load::list_hero)
        if (h.chest_n == 3 && h.id > 0 && kind_3 < 2) {
            heroes.push_back({h.id, 1, 0, 0});
            ++kind_3;
        }
    player(0, 0, 0, heroes);
    open_main();
    open_shop();
    // The first figure counts the owned heroes of the chest's kind, the second all heroes of that
    // kind in the table. Hero 0 supplies the one counted for chest 0.
    EXPECT_EQ(text_of("hero_count_t_3"), "2/" + std::to_string(Resources_load::Count_Chest_Hero(3)));
    EXPECT_EQ(text_of("hero_count_t_0"), "1/" + std::to_string(Resources_load::Count_Chest_Hero(0)));
    EXPECT_EQ(text_of("hero_count_t_1"), "0/" + std::to_string(Resources_load::Count_Chest_Hero(1)));
}

TEST_F(shop_panel, the_free_gift_is_drawn_within_its_ranges_with_both_kinds) {
    player(0, 0, 0);
    open_main();
    int kinds[2] = {0, 0};
    for (int i = 0; i < 400; ++i) {
        shop().New_Free();
        const Save_json& s = Save::save;
        ASSERT_FALSE(s.shop_free_add);
        // The kind is checked before it is used as an index into the two counters.
        ASSERT_TRUE(s.shop_free == 0 || s.shop_free == 1);
        ++kinds[s.shop_free];
        // Kind 1 is the crystal gift, with the smaller range of 5 to 15. The other kind runs from
        // 15 to 55, both ends included.
        if (s.shop_free == 1) {
            ASSERT_GE(s.shop_free_count, 5);
            ASSERT_LE(s.shop_free_count, 15);
        } else {
            ASSERT_GE(s.shop_free_count, 15);
            ASSERT_LE(s.shop_free_count, 55);
        }
    }
    // With even chances, 400 draws give about 200 of each kind with a standard deviation of 10.
    // The limit of 150 lies five deviations below, so a fair draw hardly ever fails here.
    EXPECT_GT(kinds[0], 150);
    EXPECT_GT(kinds[1], 150);
}

TEST_F(shop_panel, taking_the_gift_grants_it_once_and_counts_down_until_a_new_one) {
    player(0, 0, 0);
    Save::save.shop_free = 1;
    Save::save.shop_free_count = 12;
    open_main();
    EXPECT_TRUE(shown("free"));
    // This is the number of gifts waiting, not the size of the gift, which the open shop shows as
    // 12.
    EXPECT_EQ(text_of("count_add_free_t"), "1");
    open_shop();
    EXPECT_EQ(text_of("count_free_t"), "12");
    EXPECT_TRUE(shown("icon_2"));
    grant_log log;
    tap("Shop_panel.Add_Free");
    run_seconds(0.3);
    ASSERT_EQ(log.grants.size(), 1u);
    EXPECT_EQ(log.grants[0].kind, Type_Reward::cristal);
    EXPECT_EQ(log.grants[0].count, 12);
    EXPECT_TRUE(Save::save.shop_free_add);
    EXPECT_FALSE(get("free").active_self());
    // Waits out the click lock, so the next call is refused because the gift is taken and not
    // because it came too soon.
    run_seconds(1.2);
    shop().Add_Free();  // taken: nothing more
    EXPECT_EQ(log.grants.size(), 1u);
    EXPECT_TRUE(shop().block->active_self());
    EXPECT_EQ(text_of("Shop_panel.Add_Free/timer_t"), "00:29:58");

    // The shown panel's tick sees the half hour run out and draws a new gift; the text is the new
    // gift's, not the stale countdown.
    move_clock(29 * 60 + 57);
    // The jump of 29:57 uses up nearly all of the 29:58 on display, and running the scene lets the
    // rest pass and the tick notice it.
    run_seconds(1.05);
    EXPECT_FALSE(Save::save.shop_free_add);
    EXPECT_EQ(key_of("Shop_panel.Add_Free/timer_t"), "Shop.Free");
    EXPECT_FALSE(shop().block->active_self());
    EXPECT_TRUE(get("free").active_self());
}

TEST_F(shop_panel, while_hidden_only_a_gift_not_taken_renews) {
    player(0, 0, 0);
    open_main();
    // The end time is kept as text, so a changed string is the sign that a new gift was drawn. The
    // jump of 31 minutes passes the half hour that player() sets.
    const std::string drawn_until = Save::save.dateTime_shop_free;
    move_clock(31 * 60);
    run_seconds(1.05);
    EXPECT_NE(Save::save.dateTime_shop_free, drawn_until) << "an untaken gift is drawn anew";
    EXPECT_FALSE(Save::save.shop_free_add);

    // The renewal showed the gift, so the shop ticks as if shown until the main panel opens again.
    EXPECT_TRUE(shop().show);
    get("Panel_Manager").get_component<Panel_Manager>()->Open_main_panel();
    // Returning to the main panel is what clears the flag. Until then the expiry of a taken gift
    // would be handled as if the shop were on screen, and the second half of the test would not
    // exercise the hidden case.
    EXPECT_FALSE(shop().show);
    Save::save.shop_free_add = true;  // taken, and its time runs out while the shop is hidden
    const std::string taken_until = Save::save.dateTime_shop_free;
    move_clock(31 * 60);
    // Two seconds give the hidden shop's tick time to run, so the unchanged values show that it
    // left the gift alone.
    run_seconds(2.05);
    EXPECT_TRUE(Save::save.shop_free_add);
    EXPECT_EQ(Save::save.dateTime_shop_free, taken_until);
    open_shop();  // shown: the countdown looks, finds it run out, and draws
    EXPECT_FALSE(Save::save.shop_free_add);
    EXPECT_EQ(key_of("Shop_panel.Add_Free/timer_t"), "Shop.Free");
}

TEST_F(shop_panel, a_taken_gift_that_ran_out_while_closed_is_renewed_at_start) {
    player(0, 0, 0);
    Save::save.shop_free_add = true;
    Save::save.dateTime_shop_free = "1/5/2027 8:00:00 PM";  // an hour before the test's clock
    open_main();
    EXPECT_FALSE(Save::save.shop_free_add);
    EXPECT_TRUE(shown("free"));
    // The new end time is the fixed start of 21:07:03 plus thirty minutes, written in the
    // profile's own date format.
    EXPECT_EQ(Save::save.dateTime_shop_free, "1/5/2027 9:37:03 PM");
}

TEST_F(shop_panel, an_unreadable_timer_counts_as_run_out) {
    player(0, 0, 0);
    Save::save.shop_free_add = true;
    // Text that does not parse as a date takes the same path as an expired timer, so a damaged
    // profile gets a new gift instead of a countdown that cannot end.
    Save::save.dateTime_shop_free = "soon";
    open_main();
    EXPECT_FALSE(Save::save.shop_free_add);
    EXPECT_EQ(Save::save.dateTime_shop_free, "1/5/2027 9:37:03 PM");
}

TEST_F(shop_panel, until_the_first_run_is_set_up_every_start_draws_a_new_gift) {
    player(0, 0, 0);
    // The gift is marked as taken and player() has just set a running timer, so neither expiry nor
    // a bad date can explain the draw. The cleared new_game flag must cause it, and the reset of
    // shop_free_add shows that it happened.
    Save::save.new_game = false;
    Save::save.shop_free_add = true;
    open_main();
    EXPECT_FALSE(Save::save.shop_free_add);
    EXPECT_EQ(Save::save.dateTime_shop_free, "1/5/2027 9:37:03 PM");
}

TEST_F(shop_panel, a_gift_the_shop_could_not_have_drawn_is_drawn_anew_at_start_and_a_drawable_one_kept) {
    // Kind 0 may hold 15 to 55 and kind 1 may hold 5 to 15. The rows probe just outside those
    // limits, such as 16 and 4 for kind 1 and 56 for kind 0, then the limits themselves, which
    // must be kept.
    const struct {
        std::int32_t kind, count;
        bool kept;
    } cases[] = {{0, -1000, false}, {1, 2000000000, false}, {0, 0, false}, {1, 16, false}, {0, 56, false},
                 {1, 4, false},     {0, 15, true},         {0, 55, true}, {1, 5, true},   {1, 15, true}};
    for (const auto& c : cases) {
        player(0, 0, 0);
        Save::save.shop_free = c.kind;
        Save::save.shop_free_count = c.count;
        open_main();
        // A reference to the live profile, so the checks after the tap below read the current
        // values.
        const Save_json& s = Save::save;
        EXPECT_FALSE(s.shop_free_add) << c.count;
        if (c.kept) {
            EXPECT_EQ(s.shop_free, c.kind);
            EXPECT_EQ(s.shop_free_count, c.count);
        } else if (s.shop_free != 0) {
            // A redraw may change the kind, so the range is chosen by the kind now stored and not
            // by the one in the row.
            EXPECT_GE(s.shop_free_count, 5) << c.count;
            EXPECT_LE(s.shop_free_count, 15) << c.count;
        } else {
            EXPECT_GE(s.shop_free_count, 15) << c.count;
            EXPECT_LE(s.shop_free_count, 55) << c.count;
        }
        open_shop();
        EXPECT_EQ(text_of("count_free_t"), std::to_string(s.shop_free_count));
        grant_log log;
        tap("Shop_panel.Add_Free");
        run_seconds(0.3);
        ASSERT_EQ(log.grants.size(), 1u) << c.count;
        // The amount paid must be the one on display, so a value rejected at the start can never
        // be granted.
        EXPECT_EQ(log.grants[0].count, s.shop_free_count);
    }
}

TEST_F(shop_panel, the_arrows_follow_the_list_position_and_the_tabs_move_it) {
    player(0, 0, 0);
    open_main();
    open_shop();
    EXPECT_FALSE(shown("left"));
    EXPECT_TRUE(shown("right"));
    tap("Shop_panel.Open_Panel_2");
    run_seconds(0.3);
    EXPECT_TRUE(shown("left"));
    EXPECT_TRUE(shown("right"));
    // Called directly with the far end of the list. The right arrow goes at once, without waiting
    // for a frame, and the scrollbar must stand at 1.
    shop().Open_Panel(1);
    EXPECT_FALSE(shown("right"));
    EXPECT_FLOAT_EQ(shop().scrollbar->value(), 1);
}

TEST(countdown_text, shows_the_time_left_never_negative_with_its_total_hours) {
    using std::chrono::seconds;
    // Fractions of a second are cut off, so 999 milliseconds read as zero. Hours are not carried
    // into days: 25 * 3600 + 61 seconds give 25:01:01, and a hundred hours take three digits.
    const std::pair<std::chrono::microseconds, const char*> cases[] = {
        {seconds(0), "00:00:00"},
        {seconds(-75), "00:00:00"},
        {std::chrono::milliseconds(999), "00:00:00"},
        {seconds(59), "00:00:59"},
        {seconds(30 * 60), "00:30:00"},
        {seconds(25 * 3600 + 61), "25:01:01"},
        {seconds(100 * 3600), "100:00:00"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(countdown_text(left), text);
}

}  // namespace

namespace {

TEST_F(shop_panel, a_chests_odds_button_shows_the_next_chests_true_odds_before_buying) {
    player(0, 0, 0, {{0, 1, 0, 0}, {12, 1, 0, 0}});
    Save::save.chest_chance = {60000, 6000, 3000, 1500, 800, 500, 300, 3000, 12000, 9000};
    open_main();
    open_shop();
    tap("Shop_panel.Odds_2");
    run_seconds(0.3);
    ASSERT_TRUE(shown("odds_panel"));
    // The expected odds come from the same compute function, fed with the live profile and chest
    // 2. The test therefore checks that the panel passes the right inputs and puts the results in
    // the right rows, not the formula itself.
    const chest_odds::odds expected =
        chest_odds::compute(2, Save::save.chest_chance, Save::save.list_hero, Resources_load::list_hero);
    EXPECT_EQ(text_of("odds_t_0"), Chest_odds::percent(expected.nothing));
    EXPECT_EQ(text_of("odds_t_6"), Chest_odds::percent(expected.hero[6]));
    EXPECT_EQ(text_of("odds_t_10"), Chest_odds::percent(expected.new_hero));
    EXPECT_EQ(key_of("odds_panel/Card/name_t"), "Reward.Chest_2");
    EXPECT_EQ(Save::save.coint_count, 0) << "looking costs nothing";
    tap("Chest_odds.Close");
    run_seconds(0.3);
    EXPECT_FALSE(shown("odds_panel"));
    EXPECT_EQ(Chest_odds::percent(0), "0%");
    // A chance above zero must not read as 0%: 0.00004 is 0.004 percent, below the two decimals
    // shown, so it becomes <0.01%. Larger values are rounded, 12.3456 to 12.35.
    EXPECT_EQ(Chest_odds::percent(0.00004), "<0.01%");
    EXPECT_EQ(Chest_odds::percent(0.123456), "12.35%");
}

}  // namespace
