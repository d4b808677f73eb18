// The reward panel in the real menu scene: every kind's view, text, profile change and events, the
// tap blocks, the power choice, requests kept in order through the interstitial gate, refusals, and
// a chest revealed tap by tap against what was rolled.
#include "rewards/add_reward.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/event_manager.h"
#include "core/profile_document.h"
#include "core/save.h"
#include "heroes/check_add_hero.h"
#include "heroes/hero_fixture.h"
#include "menu/panel_manager.h"
#include "services/ads_game.h"

namespace {

using hero_test::owned;
using menu_test::raise_counter;

// Sends reward requests to the reward panel in the open menu and follows each one through its
// view, its tap block and its close, comparing the global profile and the raised events on the
// way. Most tests use the scene's own interstitial gate; the gated fixture swaps in one that holds
// its answers, to show the order in which waiting requests are granted. The chest tests copy the
// rolled content and work out from a snapshot what the profile must hold after each tap. Taps
// inside a block are ignored, so the waits between them are part of what is tested.
struct reward_panel : hero_test::hero_fixture {
    void SetUp() override {
        // The profile is filled before the menu opens. Heroes 0 and 5 are owned, the second with
        // 10 power, and the chest weights start from the base table so that no earlier test
        // influences a roll.
        own({{0, 1, 0, 0}, {5, 2, 10, 0}}, 100, 10);
        Save::save.chest_chance.assign(chest_roll::base_weights.begin(), chest_roll::base_weights.end());
        open_main();
    }
    Add_reward& granter() { return *get("Add_reward").get_component<Add_reward>(); }
    // A view can be switched on inside a hidden panel, so both have to be shown.
    bool view(int v) { return granter().view_shown(v) && shown("addreward_panel"); }
    // The frame after the event gives the gate time to answer and the panel time to open; a
    // refused request passes through here without any sign but its log line.
    void request(Type_Reward kind, int count) {
        Event_manager::addReward_event.raise(kind, count);
        run_frames(1);
    }
    void tap_panel() {
        tap("Add_reward.Show_open_chest");
        run_frames(1);
    }
};

// One reward kind and what the panel must make of it. A null text skips the text check and a null
// field skips the profile check, as for the multiplier, whose rule has its own test.
struct kind_case {
    Type_Reward kind;
    int count;
    int view;
    const char* text;  // object name of the text, and what it ends on
    const char* shows;
    int Save_json::*field;  // changed by count, or null
};

TEST_F(reward_panel, each_kind_shows_its_view_and_text_pays_once_and_closes_after_its_block) {
    const kind_case cases[] = {
        {Type_Reward::coins, 60, Add_reward::coins_view, "count_coint_t", "+60", &Save_json::coint_count},
        {Type_Reward::cristal, 25, Add_reward::cristal_view, "count_cristal_t", "+25",
         &Save_json::cristals_count},
        {Type_Reward::token, 2000, Add_reward::token_view, "count_tokenX2_t", "+2000",
         &Save_json::token_x2_count},
        {Type_Reward::bubbleGum, 7, Add_reward::bubble_gum_view, "Reward_bubbleGum/bubbleGum_t", "+7",
         &Save_json::food_count},
        {Type_Reward::multiplier, 200, Add_reward::multi_view, "count_multi_t", "X2", nullptr},
        {Type_Reward::pass, 0, Add_reward::pass_view, nullptr, nullptr, nullptr},
    };
    for (const kind_case& c : cases) {
        SCOPED_TRACE(std::string(type_reward_name(c.kind)));
        // Taken anew for each row, because the rewards add up in one profile.
        const Save_json before = Save::save;
        raise_counter<> opened(Event_manager::openReward_event);
        raise_counter<> closed(Event_manager::close_addReward_event);
        request(c.kind, c.count);
        EXPECT_EQ(opened.count, 1);
        EXPECT_TRUE(view(c.view));
        // Exactly one view may be on, so a view left over from the row before would fail here.
        for (int v = 0; v < Add_reward::view_count; ++v)
            if (v != c.view) {
                EXPECT_FALSE(granter().view_shown(v)) << "view " << v;
            }
        // At 0.45 s the text has reached its final value and the block of 0.5 s still holds, so
        // one wait serves both checks. The 0.1 s further down brings the total to 0.55 s, past the
        // block.
        run_seconds(0.45);
        if (c.text) {
            EXPECT_EQ(text_of(c.text), c.shows);
        }
        if (c.field) {
            EXPECT_EQ(Save::save.*c.field, before.*c.field + c.count);
        }
        tap_panel();  // still within the half-second block
        EXPECT_EQ(closed.count, 0);
        run_seconds(0.1);
        tap_panel();
        EXPECT_EQ(closed.count, 1);
        EXPECT_FALSE(shown("addreward_panel"));
        EXPECT_TRUE(shown("main_panel"));
        // Checked a second time because closing the panel must not pay again.
        if (c.field) {
            EXPECT_EQ(Save::save.*c.field, before.*c.field + c.count);
        }
    }
}

// Each row leaves a little room below INT32_MAX and grants more than fits. For tokens the room is
// 1999 and the grant 2000, so a plain sum would pass the limit by one.
TEST_F(reward_panel, currencies_near_the_int32_limit_stop_at_the_top_and_never_wrap) {
    const struct {
        Type_Reward kind;
        int count;
        int Save_json::*field;
        int room;  // below the top before the grant
    } cases[] = {
        {Type_Reward::coins, 60, &Save_json::coint_count, 10},
        {Type_Reward::coins, 1000000, &Save_json::coint_count, 0},
        {Type_Reward::cristal, 25, &Save_json::cristals_count, 1},
        {Type_Reward::token, 2000, &Save_json::token_x2_count, 1999},
        {Type_Reward::bubbleGum, 7, &Save_json::food_count, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(type_reward_name(c.kind)) + " " + std::to_string(c.count));
        Save::save.*c.field = INT32_MAX - c.room;
        request(c.kind, c.count);
        EXPECT_EQ(Save::save.*c.field, INT32_MAX);
        // The panel has to be closed before the next row, or that request would wait behind this
        // one.
        run_seconds(0.6);
        tap_panel();
    }
    // A chest's coins and crystals, granted tap by tap, stop at the top as well.
    Save::save.coint_count = INT32_MAX - 5;
    Save::save.cristals_count = INT32_MAX;
    raise_counter<> ended(Event_manager::end_Addreward_event);
    // The seed fixes the roll, and kind 4 is the highest chest kind the panel accepts.
    rt.random().seed(3);
    request(Type_Reward::chest, 4);
    ASSERT_TRUE(Add_reward::last_chest.has_value());
    // Makes sure that the roll really goes over the limit: only 5 coins of room are left.
    EXPECT_GT(Add_reward::last_chest->coins, 5);
    // The wait of 2.1 s is longer than the longest block, the two seconds of a new hero. The cap
    // of 20 taps turns a chest that never ends into a failed check instead of an endless loop.
    for (int tap = 0; tap < 20 && ended.count == 0; ++tap) {
        run_seconds(2.1);
        tap_panel();
    }
    EXPECT_EQ(ended.count, 1);
    EXPECT_EQ(Save::save.coint_count, INT32_MAX);
    EXPECT_EQ(Save::save.cristals_count, INT32_MAX);
}

TEST_F(reward_panel, the_multiplier_only_ever_rises) {
    const struct {
        int count;
        const char* shows;
        float stored;
    } steps[] = {{200, "X2", 2}, {150, "X1", 2}, {300, "X3", 3}};
    // The count is a percentage. 150 stands for 1.5 and is shown cut down as X1, but the stored 2
    // is higher and stays; 300 then raises it to 3.
    for (const auto& s : steps) {
        request(Type_Reward::multiplier, s.count);
        EXPECT_EQ(text_of("count_multi_t"), s.shows);
        EXPECT_EQ(Save::save.multiplier, s.stored);
        run_seconds(0.6);
        tap_panel();
    }
}

TEST_F(reward_panel, a_new_hero_is_added_once_and_an_owned_one_closes_the_panel_once) {
    raise_counter<int> added(Event_manager::add_hero_event);
    raise_counter<> closed(Event_manager::close_addReward_event);
    // Hero 3 is not among the owned 0 and 5, so the list grows from two to three.
    request(Type_Reward::hero, 3);
    EXPECT_TRUE(view(Add_reward::hero_view));
    EXPECT_EQ(added.count, 1);
    ASSERT_EQ(Save::save.list_hero.size(), 3u);
    EXPECT_EQ(Save::save.list_hero.back().id, 3);
    EXPECT_EQ(text_of("Reward_hero/info_t"), "New hero!");
    run_seconds(1.5);
    tap_panel();  // the new hero is shown for two seconds
    EXPECT_EQ(closed.count, 0);
    // 1.5 s and 0.6 s make 2.1 s, just past the two seconds.
    run_seconds(0.6);
    tap_panel();
    EXPECT_EQ(closed.count, 1);

    // Now hero 3 is owned, and the panel closes by itself shortly after opening. Neither the early
    // tap nor the late one may raise another close: the counter goes from 1 to 2 and stays there.
    request(Type_Reward::hero, 3);
    tap_panel();  // a tap before the close cannot close a second time
    run_seconds(0.3);
    tap_panel();
    EXPECT_EQ(closed.count, 2);
    EXPECT_EQ(added.count, 1);
    EXPECT_EQ(Save::save.list_hero.size(), 3u);
    EXPECT_FALSE(shown("addreward_panel"));
}

TEST_F(reward_panel, power_goes_to_the_owned_hero_chosen_and_panel_taps_wait_for_the_choice) {
    raise_counter<> ended(Event_manager::endChosePower_event);
    raise_counter<> closed(Event_manager::close_addReward_event);
    request(Type_Reward::power, 220);
    EXPECT_TRUE(view(Add_reward::chose_power_view));
    EXPECT_EQ(text_of("count_power_add_panel_t"), "220");
    EXPECT_TRUE(shown("Hero_info_chose.ChosePower_0"));
    EXPECT_TRUE(shown("Hero_info_chose.ChosePower_5"));
    // Hero 3 is not owned, so it is not offered.
    EXPECT_FALSE(shown("Hero_info_chose.ChosePower_3"));
    // The owned entries lead the list, so it shows them without gaps.
    EXPECT_EQ(get("Hero_info_chose.ChosePower_0").sibling_index(), 0);
    EXPECT_EQ(get("Hero_info_chose.ChosePower_5").sibling_index(), 1);
    // A second is well past the half-second block, so it is the open choice that stops this tap
    // from closing the panel.
    run_seconds(1);
    tap_panel();
    EXPECT_TRUE(view(Add_reward::chose_power_view));
    EXPECT_EQ(closed.count, 0);
    tap("Hero_info_chose.ChosePower_5");
    // Runs only until the choice is reported, so the waits below count from the power view and not
    // from the tap. The cap of 60 frames keeps a lost event from hanging the test.
    for (int frame = 0; frame < 60 && ended.count == 0; ++frame) run_frames(1);
    EXPECT_EQ(ended.count, 1);
    run_seconds(0.45);
    EXPECT_TRUE(view(Add_reward::power_view));
    EXPECT_EQ(text_of("count_power_t"), "+220");
    // Entry 1 is hero 5, which started with 10: 10 + 220 = 230. The other hero keeps its 0.
    EXPECT_EQ(Save::save.list_hero[1].power, 230);
    EXPECT_EQ(Save::save.list_hero[0].power, 0);
    run_seconds(0.2);
    tap_panel();
    EXPECT_EQ(closed.count, 1);
}

TEST_F(reward_panel, bad_requests_are_refused_with_a_log_line_and_change_nothing) {
    // Values outside what each kind allows. Chest kinds run from 0 to 4, so 5 and -1 lie just
    // beyond either end.
    const std::pair<Type_Reward, int> bad[] = {{Type_Reward::coins, -5},
                                               {Type_Reward::cristal, 2000000000},
                                               {Type_Reward::chest, 5},
                                               {Type_Reward::chest, -1},
                                               {Type_Reward::hero, 119}};
    raise_counter<> opened(Event_manager::openReward_event);
    const Save_json before = Save::save;
    for (const auto& [kind, count] : bad) {
        // A fresh capture for each row, so a line logged for one request cannot stand in for the
        // next.
        test_support::log_capture log;
        request(kind, count);
        EXPECT_TRUE(log.contains("warning", "Add_reward: refused")) << count;
    }
    EXPECT_EQ(opened.count, 0);
    // Comparing the whole profile as text also catches a change in a field that nobody thought to
    // list.
    Save_json after = Save::save;
    after.statistics = before.statistics;  // the time in the menu counts on
    EXPECT_EQ(profile_document_text(after), profile_document_text(before));
}

// A gate that takes every request and holds its answer until the test lets it go; the scene's own
// gate is hidden so that this one is the only one.
struct holding_gate {
    // Requests in the order they arrived, each still without an answer.
    std::deque<ad_request> held;
    void take() { held.push_back(ADS_Game::requests.take()); }
    // The request is copied and removed before it is answered, since the answer can set off
    // further requests that change the queue, and a reference to the front would not outlive the
    // pop.
    void answer_first() {
        const ad_request first = held.front();
        held.pop_front();
        first.answer();
    }
};

struct gated_reward_panel : reward_panel {
    holding_gate gate;
    // The base SetUp comes first, because the scene's gate must exist before it can be hidden.
    void SetUp() override {
        reward_panel::SetUp();
        get("ADS_Game").set_active(false);
        Event_manager::clickAdsInterstitial_event.subscribe<&holding_gate::take>(&gate);
    }
    // The event is global and would otherwise keep a pointer to a gate that dies with the fixture.
    void TearDown() override {
        Event_manager::clickAdsInterstitial_event.unsubscribe<&holding_gate::take>(&gate);
    }
};

TEST_F(gated_reward_panel,
       requests_wait_for_their_answer_and_the_panel_before_them_and_are_granted_once_in_order) {
    // These count the grants themselves, apart from what the panel shows.
    raise_counter<int> coins(Event_manager::new_coint_event);
    raise_counter<int> crystals(Event_manager::new_cristal_event);
    const int coins_before = Save::save.coint_count;
    request(Type_Reward::coins, 30);
    request(Type_Reward::cristal, 4);  // asked before the first is answered
    ASSERT_EQ(gate.held.size(), 2u);
    EXPECT_FALSE(shown("addreward_panel"));
    // Both requests are counted as waiting until they are granted, not merely until they are
    // answered.
    EXPECT_EQ(granter().waiting(), 2u);
    gate.answer_first();
    EXPECT_TRUE(view(Add_reward::coins_view));
    // A grant needs two things: its answer and a free panel. The crystals now have the first, and
    // the tap that closes the coins gives them the second.
    gate.answer_first();  // answered, but the coins are still on screen
    EXPECT_EQ(crystals.count, 0);
    run_seconds(0.6);
    tap_panel();
    EXPECT_TRUE(view(Add_reward::cristal_view));
    run_seconds(0.6);
    tap_panel();
    EXPECT_FALSE(shown("addreward_panel"));
    EXPECT_EQ(coins.count, 1);
    EXPECT_EQ(crystals.count, 1);
    EXPECT_EQ(Save::save.coint_count, coins_before + 30);
    EXPECT_EQ(granter().waiting(), 0u);
}

TEST_F(gated_reward_panel, ad_prizes_pay_without_the_gate_and_a_request_no_gate_serves_is_granted_at_once) {
    const int before = Save::save.token_x2_count;
    Event_manager::showAdsPrize_event.raise(2);
    // The prize never reaches the gate: nothing is held, and prize 2 pays its 2000 tokens
    // directly.
    EXPECT_TRUE(gate.held.empty());
    EXPECT_EQ(Save::save.token_x2_count, before + 2000);
    EXPECT_TRUE(view(Add_reward::token_view));
    run_seconds(0.6);
    tap_panel();

    // The scene's gate is hidden and this one stops listening, so nobody can answer. The request
    // must then be granted straight away, as it would otherwise wait for good. TearDown
    // unsubscribes once more, so removing a listener that is already gone has to be allowed.
    Event_manager::clickAdsInterstitial_event.unsubscribe<&holding_gate::take>(&gate);
    raise_counter<int> coins(Event_manager::new_coint_event);
    request(Type_Reward::coins, 30);
    EXPECT_EQ(coins.count, 1);
    EXPECT_TRUE(view(Add_reward::coins_view));
}

}  // namespace

namespace {

// What the profile must hold once the first `revealed` steps of the chest are shown.
Save_json after_steps(Save_json p, const chest_roll::content& c, std::size_t revealed) {
    // A step names only its kind, so each list has its own cursor: the second main_power step
    // takes entry 1, whatever came between. p is a copy, which leaves the caller's snapshot as it
    // was.
    std::size_t main_power = 0, bonus_power = 0, hero = 0;
    // Looks the hero up by id in the growing list, so power can also reach a hero that an earlier
    // step of the same chest added.
    auto power = [&p](const chest_roll::power_entry& e) {
        for (Hero& h : p.list_hero)
            if (h.id == e.hero_id) h.power += e.points;
    };
    // revealed must not be greater than the number of steps, since the index is not checked.
    for (std::size_t i = 0; i < revealed; ++i) switch (c.steps[i]) {
            case chest_roll::step::coins:
                p.coint_count += c.coins;
                break;
            case chest_roll::step::main_power:
                power(c.main_power[main_power++]);
                break;
            case chest_roll::step::bonus_power:
                power(c.bonus_power[bonus_power++]);
                break;
            // Both crystal steps pay the same count, so a chest that has both pays it twice.
            case chest_roll::step::main_cristal:
            case chest_roll::step::bonus_cristal:
                p.cristals_count += c.cristal_count;
                break;
            case chest_roll::step::tokens:
                p.token_x2_count += c.token_count;
                break;
            case chest_roll::step::hero:
                // The new hero comes from the game's hero list, where its id is its index.
                p.list_hero.push_back(
                    Resources_load::list_hero.at(static_cast<std::size_t>(c.heroes[hero++])));
                break;
        }
    return p;
}

// Compares the three currencies and each hero's id and power, in list order; other profile fields
// are left out.
void expect_holds(const Save_json& actual, const Save_json& expected) {
    EXPECT_EQ(actual.coint_count, expected.coint_count);
    EXPECT_EQ(actual.cristals_count, expected.cristals_count);
    EXPECT_EQ(actual.token_x2_count, expected.token_x2_count);
    // The loop below indexes both lists, so a difference in size has to end the comparison here.
    ASSERT_EQ(actual.list_hero.size(), expected.list_hero.size());
    for (std::size_t i = 0; i < actual.list_hero.size(); ++i) {
        EXPECT_EQ(actual.list_hero[i].id, expected.list_hero[i].id);
        EXPECT_EQ(actual.list_hero[i].power, expected.list_hero[i].power)
            << "hero " << actual.list_hero[i].id;
    }
}

}  // namespace

TEST_F(reward_panel, a_chest_is_revealed_tap_by_tap_as_rolled_and_summed_up) {
    bool seen_bonus = false, seen_plain = false;
    // The profile is carried from seed to seed, so later chests are rolled for a player who
    // already owns what earlier ones gave.
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Must come before the request, because the chest is rolled when it is granted.
        rt.random().seed(static_cast<std::uint64_t>(seed));
        raise_counter<> rolled(Event_manager::open_chest_event);
        raise_counter<> ended(Event_manager::end_Addreward_event);
        raise_counter<> closed(Event_manager::close_addReward_event);
        const Save_json start = Save::save;
        // Runs through 1, 2, 3, 4, 0 and so on, so the twelve seeds cover each of the five kinds.
        const int kind = seed % 5;
        request(Type_Reward::chest, kind);
        ASSERT_TRUE(Add_reward::last_chest.has_value());
        // A copy, because last_chest is shared and is replaced by the next roll.
        const chest_roll::content c = *Add_reward::last_chest;
        EXPECT_EQ(rolled.count, 1);
        EXPECT_EQ(c.chest_kind, kind);
        EXPECT_TRUE(view(Add_reward::chest_view));
        EXPECT_EQ(granter().chest_i->picture, granter().chest_s[static_cast<std::size_t>(kind)]);
        // The changed weights are stored with the roll, before anything has been revealed.
        EXPECT_EQ(Save::save.chest_chance,
                  std::vector<std::int32_t>(c.weights_after.begin(), c.weights_after.end()));
        EXPECT_GE(c.coins, 40);
        EXPECT_LE(c.coins, 70);
        expect_holds(Save::save, start);  // nothing of the content is paid before its tap
        run_seconds(0.5);

        int main_left = c.main_items, bonus_left = c.bonus_items;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            tap_panel();
            // Coins, main power and main crystals belong to the main part; the other steps are
            // bonus items. The part decides which counter and which marker colour are expected.
            const bool is_main = c.steps[i] == chest_roll::step::coins ||
                                 c.steps[i] == chest_roll::step::main_power ||
                                 c.steps[i] == chest_roll::step::main_cristal;
            if (c.steps[i] == chest_roll::step::coins) {
                EXPECT_EQ(granter().chest_anima->current(), "Open");
                expect_holds(Save::save, start);  // the coins come 0.3 s after the chest opens
                run_seconds(0.3);
                EXPECT_TRUE(view(Add_reward::coins_view));
            }
            expect_holds(Save::save, after_steps(start, c, i + 1));
            EXPECT_TRUE(shown("count_item"));
            // Counts down before comparing: the number shown is what is left after this item, so
            // the first of three main items shows 2.
            EXPECT_EQ(text_of("item_count_t"), std::to_string(is_main ? --main_left : --bonus_left));
            EXPECT_EQ(get("item_coint_i").get_component<engine::ui::image>()->tint,
                      is_main ? Add_reward::main_marker : Add_reward::bonus_marker);
            tap_panel();  // blocked: the item is still arriving
            expect_holds(Save::save, after_steps(start, c, i + 1));
            // Waits out the block, two seconds for a hero and half a second for the rest, so that
            // the next tap counts.
            run_seconds(c.steps[i] == chest_roll::step::hero ? 2.05 : 0.55);
        }
        // One tap beyond the last item opens the summary and reports the end; the panel itself
        // stays open.
        tap_panel();
        EXPECT_TRUE(view(Add_reward::summary_view));
        EXPECT_FALSE(shown("count_item"));
        EXPECT_EQ(ended.count, 1);
        EXPECT_EQ(text_of("reward_add_0/reward_add_t"), std::to_string(c.coins));
        EXPECT_EQ(shown("reward_add_1"), c.cristal_main);
        // Cells 2 to 4 hold main powers and 6 to 8 bonus powers, filled from the left. With two
        // main powers, cells 2 and 3 are shown and 4 is hidden.
        for (std::size_t n = 0; n < 3; ++n) {
            EXPECT_EQ(shown("reward_add_" + std::to_string(2 + n)), n < c.main_power.size());
            EXPECT_EQ(shown("reward_add_" + std::to_string(6 + n)), n < c.bonus_power.size());
        }
        EXPECT_FALSE(shown("reward_add_5"));
        EXPECT_EQ(shown("reward_add_9"), !c.heroes.empty());
        EXPECT_EQ(shown("reward_add_10"), c.cristal_bonus);
        EXPECT_EQ(shown("reward_add_11"), c.token_count > 0);
        if (c.token_count > 0) {
            EXPECT_EQ(text_of("reward_add_11/reward_add_t"), std::to_string(c.token_count));
        }
        EXPECT_EQ(shown("bonus_mass"), c.has_bonus());
        // Without a bonus part the main group moves from 358 to 600.
        EXPECT_EQ(get("main_mass").layout.position.y, c.has_bonus() ? 358.0f : 600.0f);
        (c.has_bonus() ? seen_bonus : seen_plain) = true;
        run_seconds(0.55);
        tap_panel();
        EXPECT_EQ(closed.count, 1);
        EXPECT_FALSE(shown("addreward_panel"));
        // Closing the summary adds nothing to what the taps have paid.
        expect_holds(Save::save, after_steps(start, c, c.steps.size()));
    }
    // Guards the test itself: the seeds must have produced chests with and without a bonus, or one
    // of the two layouts was never looked at.
    EXPECT_TRUE(seen_bonus);
    EXPECT_TRUE(seen_plain);
}

TEST_F(reward_panel, what_a_chest_still_holds_is_in_every_save_and_is_paid_before_the_next_grant) {
    rt.random().seed(4);
    const Save_json start = Save::save;
    request(Type_Reward::chest, 1);
    const chest_roll::content c = *Add_reward::last_chest;
    run_seconds(0.5);
    tap_panel();
    run_seconds(0.35);  // the coins are in
    // A hook that adds what is still owed to a profile about to be saved. It has to be set while a
    // chest is open.
    ASSERT_TRUE(Save::unsaved_holdings);
    Save_json saved = Save::save;
    // Applied to a copy: the copy gets the full content, while the live profile still holds only
    // the first step.
    Save::unsaved_holdings(saved);
    expect_holds(saved, after_steps(start, c, c.steps.size()));
    expect_holds(Save::save, after_steps(start, c, 1));
    // A grant that starts over the unfinished chest pays the rest first, once.
    granter().Add_Reward(Type_Reward::coins, 5);
    // Add_Reward is called directly because a request would have waited for the chest to close.
    // Expected are all the steps of the chest and the 5 new coins.
    Save_json expected = after_steps(start, c, c.steps.size());
    expected.coint_count += 5;
    expect_holds(Save::save, expected);
    // The hook must have nothing left to add now, or the rest of the chest would be paid again
    // with the next save.
    saved = Save::save;
    Save::unsaved_holdings(saved);
    expect_holds(saved, expected);
}

TEST_F(reward_panel, every_hero_a_chest_rolls_is_revealed_granted_and_listed_in_the_summary) {
    // Weights that never roll an empty bonus and start on a hero: a chest with two or more new heroes
    // comes within a few seeds.
    for (int seed = 1; seed <= 200; ++seed) {
        // Starting again from one hero keeps plenty of new ones to roll. The weights are set again
        // too, because every roll stores changed ones.
        own({{0, 1, 0, 0}});
        Save::save.chest_chance = {0, 1, 1, 1, 1, 1, 1, 0, 0, 0};
        rt.random().seed(static_cast<std::uint64_t>(seed));
        request(Type_Reward::chest, 2);
        const chest_roll::content c = *Add_reward::last_chest;
        // Fewer than two heroes proves nothing here, so the panel is closed to free it for the
        // next seed's request.
        if (c.heroes.size() < 2) {
            granter().Close_addReward();
            continue;
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Made after the roll, so it counts the heroes added by the taps.
        raise_counter<int> added(Event_manager::add_hero_event);
        run_seconds(0.5);
        for (chest_roll::step s : c.steps) {
            tap_panel();
            // 0.85 s covers the 0.3 s before the coins arrive and the half-second block after
            // them, so the coin step needs no wait of its own.
            run_seconds(s == chest_roll::step::hero ? 2.05 : 0.85);
        }
        EXPECT_EQ(added.count, static_cast<int>(c.heroes.size()));
        for (int id : c.heroes) EXPECT_TRUE(Check_Add_Hero::Check_Hero(id)) << id;
        tap_panel();
        ASSERT_TRUE(view(Add_reward::summary_view));
        // The heroes share one summary cell, so each localized name is searched for within its
        // text.
        const std::string names = text_of("reward_add_9/reward_add_t");
        for (int id : c.heroes)
            EXPECT_NE(names.find(rt.localization().text("Hero.Name_" + std::to_string(id))),
                      std::string::npos)
                << names;
        run_seconds(0.55);
        tap_panel();
        EXPECT_FALSE(shown("addreward_panel"));
        // One chest with two heroes is enough; the failure below is reached only if none of the
        // 200 seeds gives one.
        return;
    }
    FAIL() << "no seed rolled two heroes";
}
