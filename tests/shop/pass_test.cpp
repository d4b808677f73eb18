// The season pass: the price along the track, token level-ups with the bound per call and the levels
// past 70, buying levels and the pass, claims once each, the badge and the progress texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/text.h"
#include "shop/pass_panel.h"
#include "shop/pass_reward.h"
#include "shop/pass_rules.h"
#include "shop_fixture.h"

namespace {

using shop_test::grant_log;

// The expected prices trace a rule with four stretches. From 50 each level adds 25, so level 9
// costs 50 + 9 * 25 = 275. From level 10 the step is 70, so level 28 costs 275 + 19 * 70 = 1605.
// Level 29 repeats that price, then steps of 25 lead from 1630 at level 30 to 2630 at level 70,
// where the price stops growing.
TEST(pass_rules, the_price_grows_along_the_track_and_stays_past_it) {
    const std::pair<int, int> prices[] = {{0, 50},    {1, 75},    {9, 275},    {10, 345},
                                          {28, 1605}, {29, 1605}, {30, 1630},  {69, 2605},
                                          {70, 2630}, {71, 2630}, {5000, 2630}};
    for (const auto& [level, price] : prices)
        EXPECT_EQ(pass_rules::price_at(level), price) << "level " << level;
}

TEST(pass_rules, tokens_buy_levels_while_they_pay_and_past_70_each_level_is_a_chest) {
    struct case_t {
        int level, price, tokens;
        int level_after, price_after, tokens_after, chests;
        bool bounded;
    };
    // The fifth row crosses the end of the track: 2605 tokens take level 69 to 70 without a chest,
    // then three payments of 2630 give levels 71 to 73 and a chest apiece, with 7 tokens left
    // over. The rows with a price of 0 or -4 expect the price to be recomputed from the level
    // before anything is bought, so level 5 gets 175 and keeps its 100 tokens. A level of -3
    // counts as 0, and 50 tokens then lift it to 1.
    const case_t cases[] = {
        {0, 50, 50, 1, 75, 0, 0, false},
        {0, 50, 49, 0, 50, 49, 0, false},
        {28, 1605, 1605, 29, 1605, 0, 0, false},
        {29, 1605, 1605, 30, 1630, 0, 0, false},
        {69, 2605, 2605 + 2630 * 3 + 7, 73, 2630, 7, 3, false},
        {70, 2630, 2630 * 1500, 1070, 2630, 2630 * 500, 1000, true},  // the rest waits for the next call
        {5, 0, 100, 5, 175, 100, 0, false},                           // a price of nothing is repaired
        {75, -4, 2630, 76, 2630, 0, 1, false},
        {-3, 50, 50, 1, 75, 0, 0, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " tokens " + std::to_string(c.tokens));
        // A fresh profile per row keeps chests and tokens from leaking between cases. No scene is
        // needed, because spend_tokens works on the profile it is handed.
        Save_json s;
        s.lv_pass_count = c.level;
        s.price_pass = c.price;
        s.pass_count = c.tokens;
        const auto done = pass_rules::spend_tokens(s);
        EXPECT_EQ(s.lv_pass_count, c.level_after);
        EXPECT_EQ(s.price_pass, c.price_after);
        EXPECT_EQ(s.pass_count, c.tokens_after);
        EXPECT_EQ(s.chest_2_count, c.chests);
        // The flag tells the caller that the bound ended the call while tokens could still pay.
        // With 1500 levels' worth of tokens, 1000 are bought and 500 * 2630 tokens stay for
        // another call.
        EXPECT_EQ(done.bounded, c.bounded);
        EXPECT_LE(done.levels, pass_rules::max_level_ups);
    }
}

TEST(pass_rules, a_billion_tokens_level_at_most_a_thousand_times_per_call_and_nothing_wraps) {
    Save_json s;
    s.lv_pass_count = 70;
    s.price_pass = 2630;
    s.pass_count = 1000000000;
    // Room for ten chests is left although a thousand are earned, so the counter has to stop at
    // the int32 limit instead of wrapping negative. The levels are still paid for in full: 1000 *
    // 2630 = 2630000 tokens go.
    s.chest_2_count = INT32_MAX - 10;
    const auto done = pass_rules::spend_tokens(s);
    EXPECT_TRUE(done.bounded);
    EXPECT_EQ(done.levels, 1000);
    EXPECT_EQ(s.chest_2_count, INT32_MAX);
    EXPECT_EQ(s.pass_count, 1000000000 - 1000 * 2630);
}

struct pass_panel : shop_test::shop_fixture {
    Pass_panel& pass() { return *get("Pass_panel").get_component<Pass_panel>(); }
    // Cells are found by object name, so this works for a cell outside the live window too, as the
    // tests read the state of inactive ones. The name is built from the row and the level, for
    // example Pass_reward.Add_reward_free_12.
    Pass_reward& cell(bool paid, int level) {
        return *get(std::string("Pass_reward.Add_reward_") + (paid ? "paid_" : "free_") +
                    std::to_string(level))
                    .get_component<Pass_reward>();
    }
    // The ten frames let the panel change finish before it is looked at. A failed ASSERT here
    // leaves this helper but not the test that called it.
    void open_pass() {
        tap("Panel_Manager.Open_pass_panel");
        run_frames(10);
        ASSERT_TRUE(shown("pass_panel"));
    }
};

TEST_F(pass_panel, hidden_after_the_start_the_panel_stands_as_its_first_opening_shows_it) {
    // The renderer renders ahead the texts of a hidden panel as it stands: what the opening changes
    // would be rendered by the opening frame itself.
    player(0, 0, 0);
    // The profile must be filled before open_main, which builds the panel from it. Level 12 with
    // the pass bought moves the panel away from its look at level 0, so a panel left unprepared
    // would differ from the opened one.
    Save::save.lv_pass_count = 12;
    Save::save.price_pass = pass_rules::price_at(12);
    Save::save.buy_pass = true;
    open_main();
    engine::game_object& panel = get("pass_panel");
    ASSERT_FALSE(panel.visible());
    // Takes a snapshot of the tree below the panel, one line per object with its path, own active
    // flag, position and text. It reads active_self and not visible, since nothing inside a hidden
    // panel is visible and the two snapshots could then never match. The panel itself is left out
    // because opening it is meant to change it.
    auto stands = [&panel] {
        std::vector<std::string> out;
        std::function<void(const engine::game_object&, const std::string&)> walk =
            [&](const engine::game_object& o, const std::string& path) {
                std::string line = path + (o.active_self() ? " on" : " off") + " at " +
                                   std::to_string(o.layout.position.x) + "," +
                                   std::to_string(o.layout.position.y);
                if (auto* t = o.get_component<engine::ui::text>()) line += " '" + t->value() + "'";
                out.push_back(line);
                for (const auto& ch : o.children()) walk(*ch, path + "/" + ch->name());
            };
        for (const auto& ch : panel.children()) walk(*ch, ch->name());
        return out;
    };
    const std::vector<std::string> hidden = stands();
    open_pass();
    const std::vector<std::string> opened = stands();
    // Equal sizes are required first, because the loop indexes both lists by the same number.
    ASSERT_EQ(hidden.size(), opened.size());
    for (std::size_t i = 0; i < hidden.size(); ++i) EXPECT_EQ(hidden[i], opened[i]);
    // The cell of the player's own level has to be in view, which shows that the prepared position
    // follows the level and not the start of the track.
    EXPECT_TRUE(shown("Pass_reward.Add_reward_free_12"));
}

TEST_F(pass_panel, a_new_season_shows_level_0_of_50_tokens_and_both_rewards_waiting) {
    player(0, 0, 0);
    open_main();
    EXPECT_EQ(text_of("lv_pass_t"), "0");
    EXPECT_EQ(text_of("Panel_Manager.Open_pass_panel/pass_t"), "0/50");
    EXPECT_TRUE(shown("reward_main_count"));
    // The count takes in the free and the paid reward of level 0, although the pass has not been
    // bought.
    EXPECT_EQ(text_of("reward_main_count_t"), "2");
    open_pass();
    EXPECT_EQ(text_of("pass_t_2"), "0/50");
    EXPECT_TRUE(shown("Pass_reward.Add_reward_free_0"));
    EXPECT_FALSE(get("Pass_reward.Add_reward_free_20").active_self()) << "only the levels near the view live";
}

TEST_F(pass_panel, from_level_70_the_progress_reads_max_and_tokens_become_chests) {
    player(0, 0, 0);
    Save::save.lv_pass_count = 69;
    Save::save.price_pass = 2605;
    // Opening the scene spends these tokens: 2605 for level 70, then 2630 twice for levels 71 and
    // 72 with a chest each, leaving 10.
    Save::save.pass_count = 2605 + 2630 * 2 + 10;
    open_main();
    EXPECT_EQ(Save::save.lv_pass_count, 72);
    EXPECT_EQ(Save::save.chest_2_count, 2);
    EXPECT_EQ(text_of("Panel_Manager.Open_pass_panel/pass_t"), "MAX");
    // The stored level is 72, but the label stops at 70, the end of the track.
    EXPECT_EQ(text_of("lv_pass_t"), "70");
    Save::save.pass_count += 2630;
    // The ten tokens left and the 2630 added pay for one more level. The event is served during
    // the raise while the pass panel is still closed, so the chest count can be read right after
    // it.
    Event_manager::add_pass_lv_event.raise();
    EXPECT_EQ(Save::save.chest_2_count, 3);
    open_pass();
    EXPECT_EQ(text_of("pass_t_2"), "MAX");
    EXPECT_FALSE(pass().buy_lv->active_self());
}

TEST_F(pass_panel, a_bought_level_leaves_the_price_and_moves_the_button) {
    player(0, 60, 0);
    Save::save.lv_pass_count = 5;
    Save::save.price_pass = 175;
    open_main();
    open_pass();
    menu_test::raise_counter<> bought(Event_manager::buy_lv_pass_event);
    menu_test::raise_counter<> no_cristal(Event_manager::no_cristal_event);
    pass().Buy_lv();
    EXPECT_EQ(Save::save.lv_pass_count, 6);
    // Buying with crystals does not touch the token price: it stays 175, though price_at(6) would
    // be 200. Code that compares the two must allow for this.
    EXPECT_EQ(Save::save.price_pass, 175);
    EXPECT_EQ(Save::save.cristals_count, 10);
    EXPECT_EQ(bought.count, 1);
    // The button moves to the line child whose index is the new level, here 6.
    EXPECT_FLOAT_EQ(pass().buy_lv->layout.position.x, pass().line_active_mass->child(6)->layout.position.x);
    // Ten crystals remain against a price of 50. The call follows at once and still reaches the
    // price test, so the one-second lock seen on Buy_pass does not hold this button back.
    pass().Buy_lv();
    EXPECT_EQ(no_cristal.count, 1);
    EXPECT_EQ(Save::save.lv_pass_count, 6);
}

TEST_F(pass_panel, a_bought_level_shows_on_the_main_panel_at_once) {
    struct case_t {
        int level, price;
        const char* level_text;
        const char* tokens_text;
    };
    // From level 5 the ten tokens and the price of 175 stay as they were, so the text reads 10/175
    // at level 6. The step from 69 to 70 checks the switch from a fraction to MAX.
    const case_t cases[] = {{5, 175, "6", "10/175"}, {69, 2605, "70", "MAX"}};
    for (const case_t& c : cases) {
        SCOPED_TRACE("from level " + std::to_string(c.level));
        player(0, 50, 0);
        Save::save.lv_pass_count = c.level;
        Save::save.price_pass = c.price;
        Save::save.pass_count = 10;
        open_main();
        open_pass();
        pass().Buy_lv();
        EXPECT_EQ(text_of("lv_pass_t_2"), c.level_text);
        tap("Panel_Manager.Back");
        // The main panel needs these frames to come back before its texts are checked.
        run_frames(12);
        ASSERT_TRUE(shown("main_panel"));
        EXPECT_EQ(text_of("lv_pass_t"), c.level_text);
        EXPECT_EQ(text_of("Panel_Manager.Open_pass_panel/pass_t"), c.tokens_text);
    }
}

TEST_F(pass_panel, the_pass_is_bought_once_and_its_cells_open_at_once) {
    player(0, 900, 0);
    open_main();
    open_pass();
    EXPECT_TRUE(cell(true, 0).block->active_self());
    grant_log log;
    pass().Buy_pass();
    pass().Buy_pass();  // within the second
    // Past the lock, 500 crystals would still cover a second pass at 400, so the third call can be
    // refused for ownership alone.
    run_seconds(1.1);
    pass().Buy_pass();  // already bought: refused without charge
    EXPECT_EQ(Save::save.cristals_count, 500);
    ASSERT_EQ(log.grants.size(), 1u);
    EXPECT_EQ(log.grants[0].kind, Type_Reward::pass);
    EXPECT_EQ(log.grants[0].cristals, 500) << "the price is taken before the grant";
    EXPECT_FALSE(cell(true, 0).block->active_self());
}

TEST_F(pass_panel, each_reward_is_claimed_once_and_only_when_reached_and_paid_for) {
    player(0, 0, 0);
    Save::save.lv_pass_count = 1;
    open_main();
    open_pass();
    grant_log log;
    menu_test::raise_counter<> no_token(Event_manager::no_token_event);
    menu_test::raise_counter<> no_pass(Event_manager::no_pass_event);
    // With the level at 1 and no pass, the four calls meet four outcomes in turn: a grant, silence
    // for a reward already claimed, a no-pass notice for the paid row, and a no-token notice for a
    // level not reached.
    cell(false, 1).Add_reward();
    cell(false, 1).Add_reward();
    cell(true, 1).Add_reward();
    cell(false, 2).Add_reward();
    EXPECT_EQ(log.grants.size(), 1u);
    EXPECT_EQ(no_pass.count, 1);
    EXPECT_EQ(no_token.count, 1);
    EXPECT_TRUE(Save::save.pass_free_reward_add[1]);
    EXPECT_TRUE(cell(false, 1).add->active_self());
    // A refused claim must leave its flag unset, or the reward would be lost once the pass is
    // bought.
    EXPECT_FALSE(Save::save.pass_active_reward_add[1]);
    ASSERT_EQ(log.grants.size(), 1u);
    EXPECT_EQ(log.grants[0].kind, cell(false, 1).type_Reward);
    EXPECT_EQ(log.grants[0].count, cell(false, 1).reward_count);
}

TEST_F(pass_panel, claim_arrays_of_the_wrong_length_pay_nothing_past_them) {
    player(0, 0, 0);
    Save::save.lv_pass_count = 3;
    // The free row gets two flags while the player stands at level 3, so levels 2 and 3 have no
    // entry to read. The waiting count then comes to 4 paid plus 2 free.
    Save::save.pass_free_reward_add.assign(2, false);
    open_main();
    EXPECT_EQ(text_of("reward_main_count_t"), "6");  // levels 0..3 of the paid row, 0..1 of the free
    open_pass();
    grant_log log;
    // Level 3 lies beyond the two flags the profile started with, and claiming it twice must still
    // produce a single grant.
    cell(false, 3).Add_reward();
    cell(false, 3).Add_reward();
    EXPECT_EQ(log.grants.size(), 1u);
}

TEST_F(pass_panel, scrolling_keeps_the_window_around_the_view_alive_and_closing_hides_every_cell) {
    player(0, 0, 0);
    open_main();
    open_pass();
    const engine::rect view = engine::ui::canvas_rect(*pass().reward_panel);
    for (float v : {0.0f, 0.2f, 0.5f, 0.81f, 1.0f}) {
        SCOPED_TRACE("scrolled to " + std::to_string(v));
        pass().scrollbar->set_value(v);
        // A frame has to pass before the cells follow the new scroll value.
        run_frames(1);
        int on_screen = 0;
        for (int level = 0; level <= 70; ++level) {
            // One level spans 0.0139 of the scroll range, and a cell lives while the view is
            // within seven levels of it, with the lower bound included and the upper one not. At 0
            // that gives levels 0 to 7, at 0.5 levels 29 to 42, and at 1 levels 65 to 70.
            const bool in_window = v >= (level - 7) * 0.0139f && v < (level + 7) * 0.0139f;
            for (bool paid : {false, true}) {
                engine::game_object& c = cell(paid, level).object();
                EXPECT_EQ(c.active_self(), in_window) << "level " << level << (paid ? " paid" : " free");
                const engine::rect r = engine::ui::canvas_rect(c);
                // The overlap is tested along x, the direction in which the track scrolls. A cell
                // overlapping the view while inactive would leave a gap on screen, so this ties
                // the window's width to the real layout.
                if (r.x < view.x + view.w && r.x + r.w > view.x) {
                    ++on_screen;
                    EXPECT_TRUE(c.visible()) << "level " << level << " is on screen";
                }
            }
            // There are 71 levels of cells but 70 lines, so level 70 has no line to index.
            if (level < 70) {
                EXPECT_EQ(pass().line_mass[static_cast<std::size_t>(level)]->object().active_self(), in_window);
                EXPECT_EQ(pass().n_line_mass[static_cast<std::size_t>(level)]->object().active_self(),
                          in_window);
            }
        }
        // Without this minimum the visibility check above would pass even if no cell overlapped
        // the view.
        EXPECT_GE(on_screen, 8);  // four levels of both rows fill the view
    }
    tap("Panel_Manager.Back");
    run_frames(12);
    EXPECT_FALSE(pass().open);
    for (int level = 0; level <= 70; ++level) {
        for (bool paid : {false, true}) {
            const engine::game_object& c = cell(paid, level).object();
            EXPECT_FALSE(c.visible()) << level;
            // Closing after a scroll to the far end brings the window back to levels 0 to 7. Those
            // may stay active themselves, since the closed panel already hides them, while the
            // rest must be switched off.
            if (level >= 8) {
                EXPECT_FALSE(c.active_self()) << level;
            }
        }
        if (level < 70) {
            EXPECT_FALSE(pass().line_mass[static_cast<std::size_t>(level)]->object().visible()) << level;
        }
    }
}

}  // namespace
