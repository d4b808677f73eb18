// The interstitial gates' line of requests: every request answered exactly once, in the order asked,
// never before the ad in front of it has closed; and the input cover from the notice on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/input/hit_test.h"
#include "platform/engine/input/pointer_router.h"
#include "services/ads_fixture.h"
#include "services/ads_game.h"
#include "services/ads_lv_up.h"

namespace {

using ads_test::raised;
using platform::ads::ad_kind;

// Notes its own name in `answers` each time it is answered.
struct requester : engine::component {
    std::vector<std::string>* answers = nullptr;
    engine::Event<>* answer_slot = nullptr;  // for the bus protocol
    ad_request_line* line = nullptr;
    // Works as a one-shot switch. Continue clears it and asks again with its own object, so the
    // value matters just by being non-null.
    engine::component* ask_again_with = nullptr;

    void Continue() {
        // The name goes down before any new request is made, so the order in `answers` stays the
        // order of the answers even if the line were to answer inside ask().
        answers->push_back(object().name());
        if (ask_again_with) {
            // Cleared before asking, so the second answer stops here. With it set, one request
            // gives "first" twice; left set, the requester would ask again at every answer without
            // end.
            ask_again_with = nullptr;
            // The lambda holds a bare `this`, so the handle passed beside it is what tells the
            // line which component the request belongs to.
            line->ask(engine::handle<engine::component>(this), [this] { Continue(); });
        }
    }
    // The older protocol: subscribe, raise the request, let go at the answer.
    void Continue_on_bus() {
        // The answer event is shared by the requesters of a gate, so this one lets go before it
        // continues. Still subscribed, it would note its name again when the next request is
        // answered.
        answer_slot->unsubscribe<&requester::Continue_on_bus>(this);
        Continue();
    }
};

// One gate combined with one way of asking it. Both the bus events and the line are filled in for
// direct asks too, because the first test also counts the answers raised on the bus.
struct gate_case {
    const char* label;
    engine::Event<>* request;
    engine::Event<>* answer;
    ad_request_line* line;
    bool on_bus;  // the requesters use the older protocol
    // Also picks the gate component in gate_of, besides the waiting time in make_an_ad_due.
    bool spaced;  // ADS_Game: the 45 s must have passed
};

// `answers` and `opened` live as long as the test, across the rows of a loop, so a looping test
// has to clear the first and take differences of the second.
struct ads_request_line_test : ads_test::ads_fixture {
    std::vector<std::string> answers;
    raised<> opened{Event_manager::open_ads_event};

    // Creates the object in the current scene, so a scene must already be open; the tests call
    // make_an_ad_due first for that reason too.
    requester& make_requester(const std::string& name, const gate_case& gate) {
        auto& r = rt.scenes().current()->create(name).add_component<requester>();
        r.answers = &answers;
        r.answer_slot = gate.answer;
        r.line = gate.line;
        return r;
    }
    void ask(requester& r, const gate_case& gate) {
        if (gate.on_bus) {
            // Subscribed before the request is raised, because an answer given inside raise()
            // would otherwise pass unheard.
            gate.answer->subscribe<&requester::Continue_on_bus>(&r);
            gate.request->raise();
        } else {
            gate.line->ask<&requester::Continue>(&r);
        }
    }
    // An ad due and in stock.
    void make_an_ad_due(const gate_case& gate) {
        open_ad_scene();
        // The tenth of a second puts the clock clearly past the threshold. For the spaced gate the
        // one wait has to cover the loading of the ad as well as the spacing.
        run_seconds(gate.spaced ? ADS_Game::spacing_seconds + 0.1 : load_delay + 0.1);
    }
    ADS_Interstitial& gate_of(const gate_case& gate) {
        // Both arms are cast to the common base because a conditional expression needs one type,
        // and references to two sibling classes have none.
        return gate.spaced ? static_cast<ADS_Interstitial&>(component<ADS_Game>("ADS_Game"))
                           : static_cast<ADS_Interstitial&>(component<ADS_LvUp>("ADS_LvUp"));
    }
};

// The single-gate tests pick rows by index: 0 is the spaced gate and 2 the unspaced one, both
// asked directly. Reordering the rows changes what those tests cover.
const gate_case gates[] = {
    {"ADS_Game asked through its line", &Event_manager::clickAdsInterstitial_event,
     &Event_manager::showAdsInterstitial_event, &ADS_Game::requests, false, true},
    {"ADS_Game asked on the bus", &Event_manager::clickAdsInterstitial_event,
     &Event_manager::showAdsInterstitial_event, &ADS_Game::requests, true, true},
    {"ADS_LvUp asked through its line", &Event_manager::clickAdslvUp_event, &Event_manager::hero_lv_up_event,
     &ADS_LvUp::requests, false, false},
    {"ADS_LvUp asked on the bus", &Event_manager::clickAdslvUp_event, &Event_manager::hero_lv_up_event,
     &ADS_LvUp::requests, true, false},
};

// The fault this guards against: the second tap used to be answered at once, and that one raise also
// continued the first requester before its ad, whose own answer then reached nobody.
TEST_F(ads_request_line_test, two_requests_inside_the_notice_get_one_ad_and_one_answer_each_in_order) {
    for (const gate_case& gate : gates) {
        SCOPED_TRACE(gate.label);
        answers.clear();
        // The counter runs on through the four rows: with one ad per row, the third starts from 2
        // and must end at 3.
        const int ads_before = opened.count;
        make_an_ad_due(gate);
        // Built anew in each pass, so its count starts at zero for the row, unlike `opened`.
        raised<> bus_answers{*gate.answer};
        requester& first = make_requester("first", gate);
        requester& second = make_requester("second", gate);

        ask(first, gate);
        EXPECT_TRUE(shown("startAds"));
        EXPECT_TRUE(shown("blockAds")) << "covered from the notice on";
        // Half the notice puts the second request inside it, while the first is still unanswered
        // and therefore still counted by waiting().
        run_seconds(ADS_Interstitial::notice_seconds / 2);
        ask(second, gate);
        EXPECT_EQ(gate_of(gate).waiting(), 2u);
        EXPECT_TRUE(answers.empty()) << "nobody is answered before the ad";

        // One and a half notices have now passed since the first request and a whole one since the
        // second, so the ad must be up by either reckoning.
        run_seconds(ADS_Interstitial::notice_seconds);
        ASSERT_EQ(provider->on_screen(), ad_kind::interstitial);
        run_seconds(5);
        EXPECT_TRUE(answers.empty()) << "nor while it is up";
        ASSERT_TRUE(provider->finish(true));
        run_frames(1);
        EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
        EXPECT_EQ(bus_answers.count, 2) << "one answer on the bus per request";
        EXPECT_EQ(opened.count - ads_before, 1) << "one ad for both";
        EXPECT_FALSE(shown("blockAds"));
        EXPECT_EQ(gate_of(gate).waiting(), 0u);

        // Longer than the spacing between ads, so a request wrongly left in the line would have
        // had time to be served again.
        run_seconds(ADS_Game::spacing_seconds + 1);
        EXPECT_EQ(answers.size(), 2u) << "and never again";
        EXPECT_EQ(bus_answers.count, 2);
    }
}

TEST_F(ads_request_line_test, a_continuation_that_asks_again_goes_to_the_back_of_the_line) {
    const gate_case& gate = gates[0];
    make_an_ad_due(gate);
    requester& first = make_requester("first", gate);
    requester& second = make_requester("second", gate);
    // Makes the first answer ask anew while "second" is still waiting, the one moment at which the
    // new request could jump the line.
    first.ask_again_with = &first;
    ask(first, gate);
    ask(second, gate);
    run_seconds(ADS_Interstitial::notice_seconds + 0.1);
    ASSERT_TRUE(provider->finish(true));
    run_frames(1);
    // One finished ad and one frame bring three answers: "first" asks again behind "second", and
    // its renewed request is answered without another ad being shown.
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(ads_request_line_test, a_requester_gone_before_its_turn_is_skipped_and_the_line_goes_on) {
    const gate_case& gate = gates[2];
    make_an_ad_due(gate);
    requester& first = make_requester("first", gate);
    requester& gone = make_requester("gone", gate);
    requester& last = make_requester("last", gate);
    ask(first, gate);
    ask(gone, gate);
    ask(last, gate);
    // Destroyed from the middle of the line, after asking, so the test sees both the skip and the
    // requester behind it still being reached.
    gone.object().destroy();
    run_seconds(ADS_Interstitial::notice_seconds + 0.1);
    ASSERT_TRUE(provider->finish(true));
    run_frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "last"}));
}

TEST_F(ads_request_line_test, with_no_gate_serving_the_request_the_answer_comes_at_once) {
    const gate_case& gate = gates[2];
    make_an_ad_due(gate);
    get("ADS_LvUp").set_active(false);
    raised<> bus_answers{*gate.answer};
    // No frame is run after this, so the answer has to come inside the ask itself, although an ad
    // is in stock. The bus still gets its one raise.
    ask(make_requester("alone", gate), gate);
    EXPECT_EQ(answers, (std::vector<std::string>{"alone"}));
    EXPECT_EQ(bus_answers.count, 1);
}

// A tap through the real pointer path on a menu button under the ad components' overlays.
TEST_F(ads_request_line_test, the_cover_takes_every_tap_from_the_notice_until_the_ad_closes) {
    const gate_case& gate = gates[0];
    make_an_ad_due(gate);
    int clicks = 0;
    engine::game_object& canvas = get("Canvas");
    engine::game_object& menu_button = canvas.add_child("Panel_Manager.Open_shop_panel");
    // Placed first, the button lies beneath its later siblings. Added last, it would lie over the
    // cover and take the taps itself.
    menu_button.set_sibling_index(0);  // authored before the ads, as the menu's panels are
    engine::ui::stretch(menu_button);
    menu_button.add_component<engine::ui::image>();
    menu_button.add_component<engine::ui::button>().on_click.connect([&clicks] { ++clicks; });
    engine::input::pointer_router& pointer = rt.pointer();
    // Press and release at one point with no frame between, so a click is counted before the next
    // line runs.
    auto tap = [&] {
        pointer.press({540, 1500});
        pointer.release({540, 1500});
    };

    tap();
    ASSERT_EQ(clicks, 1) << "the button takes taps before any ad";
    ask(make_requester("first", gate), gate);
    // Tapped with no frame run since the request: the cover must be up by the time the ask
    // returns.
    tap();
    EXPECT_EQ(engine::input::hit(rt, {540, 1500}), &get("blockAds"));
    run_seconds(ADS_Interstitial::notice_seconds / 2);
    tap();
    run_seconds(ADS_Interstitial::notice_seconds);
    ASSERT_EQ(provider->on_screen(), ad_kind::interstitial);
    tap();
    EXPECT_EQ(clicks, 1) << "no tap reached the menu while the ad was announced or up";
    ASSERT_TRUE(provider->finish(true));
    run_frames(1);
    tap();
    // The three taps under the cover left the count at 1, so this one makes it 2 and shows that
    // the button itself was unharmed.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
