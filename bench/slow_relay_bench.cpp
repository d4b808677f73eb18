// Frames of the main menu while the game's network work waits on slow peers, beside the same menu
// with nothing pending, in the same run: an error report being mailed to a relay that takes 5 s
// before its greeting, and a connectivity probe in flight to a web server that never answers. Neither
// may hold a frame up: the transfers sit in curl's multi handles, stepped once a frame without
// waiting. One frame (the game's update and the software renderer at 540 x 960) per iteration;
// median_ms, p99_ms and worst_ms summarise the frames' real time, cpu_median_ms, cpu_p99_ms and
// cpu_worst_ms the main thread's CPU time in them (curl's steps run there, and a loaded machine
// stretches the real times), over the frames that began and ended in the state measured (kept_share:
// the idle menu's own probe every 10 s, or a pending run's probe moving to its fallback, leaves a
// frame out). The work is set going again, untimed, whenever one part of it ends.
#include <benchmark/benchmark.h>

#include <string>

#include "headless_game.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/mail/mail_service.h"
#include "services/check_connect.h"
#include "services/error_listener.h"
#include "support/frame_times.h"
#include "support/slow_peers.h"

namespace {

constexpr double greeting_delay = 5.0;  // seconds

// A player past the first run, and the relay and account the error reports go to.
harness::headless_options options(int relay_port) {
    harness::headless_options o;
    o.profile_json = R"({"new_game": true, "language_n": 0, "name_hero": "Mia",
        "list_hero": [{"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0,
        "chest_n": 0, "statistics": [1, 1, 1, 1]}]})";
    o.settings_json =
        R"({"mail_relay_host": "127.0.0.1", "mail_relay_port": ")" + std::to_string(relay_port) +
        R"(", "mail_account": "bench@zelk.test", "mail_password": "bench", "analytics_enabled": "0"})";
    o.platform_services = true;
    return o;
}

struct network_run {
    bench::slow_smtp_relay relay{greeting_delay};
    bench::hanging_web_server hanging;
    harness::menu_game run{"slow_relay_bench", options(relay.port())};
    platform::headless_backend offscreen{run.rt.resources().root() + "/fonts", 540, 960};
    Check_connect* check = run.find<Check_connect>();
    Error_Listener* listener = run.find<Error_Listener>();
    std::string answering_probe = run.rt.settings().get("probe_url_primary");  // the loopback server
    int reports = 0;

    bool ready() { return relay.up() && hanging.up() && check && listener && offscreen.draw(run.rt); }
    void frame() {
        run.rt.frame(1.0f / 60);
        benchmark::DoNotOptimize(offscreen.draw(run.rt));
    }
    bool mailing() const {
        const platform::mail_service* m = platform::mail();
        return listener->busy() && m && m->in_flight() > 0;
    }
    bool probing() const { return check->probing(); }

    // A report handed to the relay (its own probe answered first), then the connectivity probe sent
    // to the server that never answers; false when that could not be done.
    bool set_going() {
        engine::settings& s = run.rt.settings();
        if (!mailing()) {
            if (reports == Error_Listener::max_per_minute) return false;
            s.set("probe_url_primary", answering_probe, "bench");
            engine::log::error("bench report " + std::to_string(++reports));
            for (int i = 0; i < 600 && !mailing(); ++i) frame();
        }
        if (!probing()) {
            s.set("probe_url_primary", "http://127.0.0.1:" + std::to_string(hanging.port()) + "/", "bench");
            check->Check();
        }
        return mailing() && probing();
    }
};

void frames(benchmark::State& state, bool pending) {
    network_run n;
    if (!n.ready()) {
        state.SkipWithError("no peers, no menu or no software renderer");
        return;
    }
    auto in_state = [&] { return pending ? n.mailing() && n.probing() : !n.mailing() && !n.probing(); };
    bench::frame_series times, cpu_times;
    long left_out = 0;
    for (auto _ : state) {
        if (pending && !in_state()) {
            state.PauseTiming();
            const bool going = n.set_going();
            state.ResumeTiming();
            if (!going) {
                state.SkipWithError("the report or the probe could not be set going");
                break;
            }
        }
        const bool before = in_state();
        const bench::frame_time t = bench::time_frame([&] { n.frame(); });
        if (before && in_state()) {
            times.add(t.wall_ms);
            cpu_times.add(t.cpu_ms);
        } else {
            ++left_out;
        }
    }
    times.report(state);
    cpu_times.report(state, "cpu_");
    const double all = static_cast<double>(times.size()) + static_cast<double>(left_out);
    state.counters["kept_share"] = all > 0 ? static_cast<double>(times.size()) / all : 0;
}

void menu_frames_with_nothing_pending(benchmark::State& state) {
    frames(state, false);
}
void menu_frames_with_a_report_mailing_and_a_probe_hanging(benchmark::State& state) {
    frames(state, true);
}
// 1200 frames: with three reports (the error reports' limit a minute) of 5 s each, frames of up to
// 12 ms are covered; slower, the benchmark stops and says so.
BENCHMARK(menu_frames_with_nothing_pending)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(menu_frames_with_a_report_mailing_and_a_probe_hanging)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
