// The connectivity check against real web servers on loopback: python3's http.server for an address
// that answers, a closed port for one that refuses, and a listener that never answers for one that hangs.
#include "services/check_connect.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/build_settings.h"
#include "core/temp_dir.h"
#include "platform/net/curl_web_request.h"
#include "support/engine_fixture.h"
#include "support/peer_process.h"

namespace {

using test_support::peer_process;

std::string address(int port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// A web server that answers, serving an empty folder.
struct web_peer {
    test_support::temp_dir root;
    int port = test_support::free_loopback_port();
    peer_process process{{"python3", "-m", "http.server", "--bind", "127.0.0.1", "--directory", root.path(),
                          std::to_string(port)}};
    bool up() { return test_support::wait_for_port(port, 10); }
};

class check_connect_test : public test_support::engine_fixture {
  protected:
    Check_connect* check = nullptr;
    engine::game_object* panel = nullptr;
    platform::net::curl_web_request* web = nullptr;
    long frames = 0;

    void SetUp() override {
        app::define_build_settings(rt.settings());
        web = &static_cast<platform::net::curl_web_request&>(rt.services().install<platform::web_request>(
            std::make_unique<platform::net::curl_web_request>()));
    }
    void start(const std::string& primary, const std::string& fallback) {
        rt.settings().set("probe_url_primary", primary, "test");
        rt.settings().set("probe_url_fallback", fallback, "test");
        open_scene([this](engine::scene& s) {
            engine::game_object& holder = s.create("Check_connect");
            check = &holder.add_component<Check_connect>();
            panel = &holder.add_child("no_connect_panel");
            panel->set_active(false);
            check->no_connect_panel = panel;
        });
        check->Init();
    }
    // Frames at 60 per second of game time, each also a few real milliseconds, until the probe has
    // answered or the real-time bound passed.
    bool run_until_answered(double real_seconds = 15) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
        while (std::chrono::steady_clock::now() < until) {
            run_frames(1);
            ++frames;
            if (!check->probing()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
};

struct probe_case {
    const char* name;
    bool primary_up;
    bool fallback_up;
    bool panel_shown;
};

class check_connect_cases : public check_connect_test, public ::testing::WithParamInterface<probe_case> {};

TEST_P(check_connect_cases, the_panel_shows_only_when_both_addresses_fail_in_one_probe) {
    const probe_case c = GetParam();
    web_peer primary_peer, fallback_peer;
    const int refused = test_support::free_loopback_port();
    if (c.primary_up) {
        ASSERT_TRUE(primary_peer.up());
    }
    if (c.fallback_up) {
        ASSERT_TRUE(fallback_peer.up());
    }
    start(address(c.primary_up ? primary_peer.port : refused),
          address(c.fallback_up ? fallback_peer.port : refused));
    ASSERT_TRUE(run_until_answered());
    EXPECT_EQ(panel->active_self(), c.panel_shown);
    // Well before the first 10-second tick: the panel follows the start-up probe.
    EXPECT_LT(frames, 600);
}

INSTANTIATE_TEST_SUITE_P(probes, check_connect_cases,
                         ::testing::Values(probe_case{"both_up", true, true, false},
                                           probe_case{"primary_down_fallback_up", false, true, false},
                                           probe_case{"primary_up_fallback_down", true, false, false},
                                           probe_case{"both_down", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(check_connect_test, a_server_that_hangs_keeps_one_probe_in_flight_while_the_frames_go_on) {
    test_support::silent_listener hanging;
    const int refused = test_support::free_loopback_port();
    start(address(hanging.port()), address(refused));
    // The primary hangs until its timeout; the frames keep coming meanwhile, and every 10-second
    // tick of game time finds the probe running and starts no second one.
    std::size_t most_in_flight = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (check->probing() && std::chrono::steady_clock::now() < until) {
        run_frames(1);
        ++frames;
        most_in_flight = std::max(most_in_flight, web->in_flight());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(check->probing());
    EXPECT_EQ(most_in_flight, 1u);
    EXPECT_GT(frames, 600);  // more than one tick's worth of frames ran while the primary hung
    EXPECT_TRUE(panel->active_self());
}

TEST_F(check_connect_test, coming_back_online_hides_the_panel_at_the_next_tick) {
    const int port = test_support::free_loopback_port();
    start(address(port), address(port));
    ASSERT_TRUE(run_until_answered());
    ASSERT_TRUE(panel->active_self());

    test_support::temp_dir root;
    peer_process server({"python3", "-m", "http.server", "--bind", "127.0.0.1", "--directory", root.path(),
                         std::to_string(port)});
    ASSERT_TRUE(test_support::wait_for_port(port, 10));
    run_seconds(Check_connect::check_period);  // the tick
    ASSERT_TRUE(run_until_answered());
    EXPECT_FALSE(panel->active_self());
}

TEST_F(check_connect_test, an_answer_for_a_destroyed_check_is_dropped) {
    test_support::silent_listener hanging;
    start(address(hanging.port()), address(hanging.port()));
    ASSERT_TRUE(check->probing());
    check->object().destroy();
    run_frames(2);
    // Its request went with it, and nothing is left to answer.
    EXPECT_EQ(web->in_flight(), 0u);
    EXPECT_EQ(rt.services().waiting_completions(), 0u);
}

}  // namespace
