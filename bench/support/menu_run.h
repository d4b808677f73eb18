#pragma once
// What the frame benchmarks share: the real game booted headless onto its main menu from a prepared
// profile (and settings), in a data dir of its own, and the summary of a run of frame times.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"

namespace bench {

struct menu_options {
    std::string profile_json;        // Save.json; empty: a new player
    std::string settings_json;       // settings.json; empty: the build's defaults
    bool platform_services = false;  // the build's web, mail and the rest, as a headless run installs them
};

struct menu_run {
    engine::runtime rt;
    std::filesystem::path data;

    // `name` tells the data dir apart from other benchmarks'.
    menu_run(const std::string& name, const menu_options& options);
    ~menu_run();
    menu_run(const menu_run&) = delete;
    menu_run& operator=(const menu_run&) = delete;

    // The first component of type C in the open scenes, depth first.
    template <typename C>
    C* find() {
        C* found = nullptr;
        std::function<void(engine::game_object&)> walk = [&](engine::game_object& o) {
            if (auto* c = o.template get_component<C>()) found = c;
            for (const auto& child : o.children())
                if (!found) walk(*child);
        };
        for (engine::game_object* root : rt.open_roots())
            if (!found) walk(*root);
        return found;
    }
};

// Frame times in milliseconds; report() sets the counters median_ms, p99_ms and worst_ms, each name
// after `prefix`.
class frame_times {
  public:
    void add(double ms) { ms_.push_back(ms); }
    std::size_t size() const { return ms_.size(); }
    void report(benchmark::State& state, const std::string& prefix = "") const;

  private:
    std::vector<double> ms_;
};

}  // namespace bench
