// Saving and loading a full profile (all 119 heroes owned): the document plus both atomic writes,
// side by side with writing the same bytes raw to the same two files; and the load of both copies.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/profile_document.h"
#include "core/save.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace {

Save_json full_profile() {
    Save_json s;
    s.new_game = s.music = s.sound = s.pass_5 = true;
    s.booty_count = 15000;
    s.coint_count = 123456;
    s.cristals_count = 4321;
    s.multiplier = 3.0f;
    s.name_hero = "Player of Zelk";
    s.dateTime_shop_free = "1/5/2027 9:37:03 PM";
    s.dateTime_ads_reward = "1/5/2027 9:12:03 PM";
    s.chest_chance = {71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, 9000};
    s.reward_add.assign(128, true);
    s.pass_free_reward_add.assign(71, true);
    s.buyBackground.assign(17, true);
    for (int id = 0; id < 119; ++id)
        s.list_hero.push_back(Hero{id, id * 11, 1 + id % 11, id * 3, id % 7, id % 6, id % 5, {1, 2, 3, 4}});
    s.color_name = {1, 0.5f, 0.25f, 1};
    return s;
}

// A data dir of its own, on the same file system the game would use for its private data.
struct bench_dir {
    std::string path;
    bench_dir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelk-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : ".";
    }
    ~bench_dir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void raw_write(const std::string& path, std::string_view bytes, bool flush) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (flush) ::fsync(fd);
    ::close(fd);
}

struct save_setup {
    bench_dir dir;
    engine::runtime rt;
    Save store;
    save_setup() {
        engine::log::set_muted(true);
        rt.set_data_dir(dir.path);
        Save::save = full_profile();
    }
};

// What Save_game costs: the document, the preference store written and flushed, Save.json written
// through a flushed temporary file and a rename.
void save_game_full_profile(benchmark::State& state) {
    save_setup setup;
    for (auto _ : state) setup.store.Save_game();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 *
                            static_cast<std::int64_t>(setup.store.save_json.size()));
    state.counters["document_bytes"] = static_cast<double>(setup.store.save_json.size());
}
BENCHMARK(save_game_full_profile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same bytes, written raw to the same two files: truncate, write, close; with the argument 1 also
// flushed to the device first (what Save_game asks for), with 0 not (what a plain file write costs).
void raw_write_same_bytes(benchmark::State& state) {
    const bool flushed = state.range(0) != 0;
    save_setup setup;
    setup.store.Save_game();
    const std::string bytes = setup.store.save_json;
    const std::string prefs = setup.rt.preferences().file_path();
    const std::string file = setup.dir.path + "/Save.json";
    for (auto _ : state) {
        raw_write(prefs, bytes, flushed);
        raw_write(file, bytes, flushed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(raw_write_same_bytes)->ArgName("flushed")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The document alone.
void profile_document_of_full_profile(benchmark::State& state) {
    const Save_json s = full_profile();
    for (auto _ : state) benchmark::DoNotOptimize(profile_document_text(s));
}
BENCHMARK(profile_document_of_full_profile)->Unit(benchmark::kMicrosecond);

// Load_game at start: both copies read, parsed, mended and compared. A fresh runtime per round, as
// a start reads the preference file anew.
void load_game_full_profile(benchmark::State& state) {
    save_setup setup;
    setup.store.Save_game();
    for (auto _ : state) {
        engine::runtime fresh;
        fresh.set_data_dir(setup.dir.path);
        Save loader;
        loader.Load_game();
        benchmark::DoNotOptimize(Save::save.list_hero.data());
    }
}
BENCHMARK(load_game_full_profile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same when the two copies differ (a crash between the two writes): both are read.
void load_game_full_profile_copies_differ(benchmark::State& state) {
    save_setup setup;
    setup.store.Save_game();
    Save_json richer = Save::save;
    richer.booty_count += 1;
    raw_write(setup.dir.path + "/Save.json", profile_document_text(richer), false);
    for (auto _ : state) {
        engine::runtime fresh;
        fresh.set_data_dir(setup.dir.path);
        Save loader;
        loader.Load_game();
        benchmark::DoNotOptimize(Save::save.list_hero.data());
    }
}
BENCHMARK(load_game_full_profile_copies_differ)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
