// The background shop in the real menu scene: buying at the exact price and one short, the gum
// background, choosing an owned one, the click lock, the marker and the hidden prices.
#include <gtest/gtest.h>

#include "shop/shop_background.h"
#include "shop_fixture.h"

namespace {

struct shop_background : shop_test::shop_fixture {
    Shop_Background& shop() { return *get("Shop_Background").get_component<Shop_Background>(); }
    // The background shop is reached through the shop panel, so both taps are needed in this
    // order. The profile has to be set before the call, because open_main builds the scene from
    // it.
    void open_backgrounds() {
        open_main();
        tap("Panel_Manager.Open_shop_panel");
        run_frames(10);
        tap("Panel_Manager.Open_Shop_Backgound_panel");
        run_frames(10);
        ASSERT_TRUE(shown("shop_background_panel"));
    }
    // Resets ownership to full length with backgrounds 0 to 3 and 15 owned, so tests can index any
    // background up to the count.
    static void owns_the_starting_backgrounds() {
        Save::save.buyBackground.assign(Shop_Background::count, false);
        for (int n : {0, 1, 2, 3, 15}) Save::save.buyBackground[static_cast<std::size_t>(n)] = true;
    }
};

TEST_F(shop_background, each_tap_buys_or_chooses_at_its_price) {
    struct tap_case {
        int background, coins, gum;
        bool chosen;
        int coins_left, gum_left;
        engine::Event<>* refusal;
    };
    // Each row gives the purse before the tap, whether the background ends up chosen, the purse
    // after, and the notice expected. Background 16 is priced in gum, so 99999 coins do not help
    // when the gum is at 29999. Negative coins are refused and left at -5.
    const tap_case cases[] = {
        {4, 520, 0, true, 0, 0, nullptr},
        {4, 519, 0, false, 519, 0, &Event_manager::no_coint_event},
        {14, -5, 0, false, -5, 0, &Event_manager::no_coint_event},
        {16, 99999, 29999, false, 99999, 29999, &Event_manager::no_bubbleGum_event},
        {16, 0, 30000, true, 0, 0, nullptr},
        {15, 0, 0, true, 0, 0, nullptr},  // owned from the start: chosen for nothing
        {2, 7, 7, true, 7, 7, nullptr},
    };
    player(0, 0, 0);
    owns_the_starting_backgrounds();
    open_backgrounds();
    for (const tap_case& c : cases) {
        SCOPED_TRACE("background " + std::to_string(c.background));
        // The rows share one scene, so ownership, choice and purse are put back each time.
        // Otherwise background 4, bought in the first row, would already be owned in the second,
        // and the tap would choose it for free.
        owns_the_starting_backgrounds();
        Save::save.background_n = 0;
        Save::save.coint_count = c.coins;
        Save::save.food_count = c.gum;
        menu_test::raise_counter<> chosen(Event_manager::chose_background_event);
        menu_test::raise_counter<> no_coins(Event_manager::no_coint_event);
        menu_test::raise_counter<> no_gum(Event_manager::no_bubbleGum_event);
        // Click is called directly because a successful choice returns to the main panel, where
        // the shop's buttons can no longer be tapped.
        shop().Click(c.background);
        // The wait runs past the one-second click lock, so the next row is not refused for coming
        // too soon.
        run_seconds(1.05);
        EXPECT_EQ(chosen.count, c.chosen ? 1 : 0);
        EXPECT_EQ(Save::save.background_n, c.chosen ? c.background : 0);
        EXPECT_EQ(Save::save.coint_count, c.coins_left);
        EXPECT_EQ(Save::save.food_count, c.gum_left);
        // A row without a refusal holds a null pointer, which matches neither event, so both
        // notices are then expected to stay silent.
        EXPECT_EQ(no_coins.count, c.refusal == &Event_manager::no_coint_event ? 1 : 0);
        EXPECT_EQ(no_gum.count, c.refusal == &Event_manager::no_bubbleGum_event ? 1 : 0);
        EXPECT_EQ(Save::save.buyBackground[static_cast<std::size_t>(c.background)],
                  c.chosen || c.background == 15 || c.background == 2);
    }
}

TEST_F(shop_background, a_bought_background_shows_on_the_main_panel_at_once_and_keeps_its_price_hidden) {
    player(2000, 0, 0);
    owns_the_starting_backgrounds();
    open_backgrounds();
    EXPECT_TRUE(shop().price[5]->active_self());
    EXPECT_FALSE(shop().price[15]->active_self());
    tap("Shop_Background.Buy_5");
    run_seconds(0.3);
    EXPECT_TRUE(shown("main_panel"));
    EXPECT_EQ(Save::save.background_n, 5);
    EXPECT_EQ(Save::save.coint_count, 2000 - 520);
    auto* back = get("back_i").get_component<engine::ui::image>();
    EXPECT_EQ(back->picture, Resources_load::Show_Background(5));

    tap("Panel_Manager.Open_shop_panel");
    run_frames(10);
    tap("Panel_Manager.Open_Shop_Backgound_panel");
    run_frames(10);
    // Reopening must reflect the purchase: the price of 5 is gone, and the marker has been moved
    // under the chosen background.
    EXPECT_FALSE(shop().price[5]->active_self());
    EXPECT_EQ(shop().chose->parent(), shop().background[5]);
    // A second tap within the second is refused.
    run_seconds(1);
    // After the first purchase 1480 coins remain, and 960 after this one, still enough for
    // background 7 at 520. The second click therefore fails because of the lock and not for want
    // of coins.
    shop().Click(6);
    shop().Click(7);
    run_seconds(0.2);
    EXPECT_EQ(Save::save.background_n, 6);
    EXPECT_FALSE(Save::save.buyBackground[7]);
    EXPECT_EQ(Save::save.coint_count, 2000 - 2 * 520);
}

}  // namespace
