// Rolling one chest's content (coins, three main draws, three bonus rolls with every rescale) over
// the real hero table, as the reward panel does at the start of a chest grant. Two profiles: a new
// one (the first bonus roll is often empty) and one whose weights moved through many chests.
#include <benchmark/benchmark.h>

#include <vector>

#include "chest_fixture.h"
#include "rewards/chest_roll.h"

namespace {

using bench_chest::engine_draws;
using bench_chest::table_like_the_game;

void roll_a_chest(benchmark::State& state) {
    const std::vector<Hero> table = table_like_the_game();
    const std::vector<Hero> owned(table.begin(), table.begin() + 12);
    std::vector<std::int32_t> weights(chest_roll::base_weights.begin(), chest_roll::base_weights.end());
    engine_draws draws;
    const bool moving = state.range(0) != 0;
    for (auto _ : state) {
        auto content =
            chest_roll::roll(static_cast<int>(state.iterations() % 5), weights, owned, table, draws);
        benchmark::DoNotOptimize(content);
        if (moving && content) weights.assign(content->weights_after.begin(), content->weights_after.end());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(roll_a_chest)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
