// The odds card's figures for one chest kind, as worked out when the player taps a chest's odds
// button: every way the chest can go, summed. Beside it, as the baseline, one chest rolled by
// chest_roll from the same profile. Profiles: a new player (0), one with rarities used up whose
// crystals come back often (1), the weights after 300 such chests (2), every hero owned with all the
// weight on the hero slots (3, the re-roll chains at their longest), every hero owned with the base
// weights (4), a late player owning all but one hero of rarities 1 to 3 of the kind, with the
// weights after 300 chests of it (5), and every hero owned with the weights 800 chests leave (6). The
// counter `left_out` is the share of chests whose ways were too rare to follow, `widest_open` the most
// any figure may be short by.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "chest_fixture.h"
#include "rewards/chest_roll.h"
#include "shop/chest_odds.h"

namespace {

using bench_chest::engine_draws;
using bench_chest::table_like_the_game;

struct profile {
    std::vector<Hero> owned;
    std::vector<std::int32_t> weights;
};

// The profile with the weights that `chests` chests of kind 1 leave it.
profile after_chests(profile p, const std::vector<Hero>& table, int chests) {
    engine_draws draws;
    for (int i = 0; i < chests; ++i) {
        auto c = chest_roll::roll(1, p.weights, p.owned, table, draws);
        p.weights.assign(c->weights_after.begin(), c->weights_after.end());
    }
    return p;
}

profile profile_of(const std::vector<Hero>& table, int which) {
    if (which == 0) return {{table[0]}, {}};
    if (which == 2) {
        // A player after 300 chests of kind 1 with its rarities 5 and 6 owned: the weights as the
        // chests left them.
        profile p{{table.begin(), table.begin() + 12}, {}};
        for (const Hero& h : table)
            if (h.chest_n == 1 && h.rarity >= 5) p.owned.push_back(h);
        return after_chests(std::move(p), table, 300);
    }
    if (which == 3) {
        // Every hero owned and all the weight on the hero slots: every roll closes them one by one
        // until the weights are put back to the base, where they are closed again.
        return {table, {0, 1, 1, 1, 1, 1, 1, 0, 0, 0}};
    }
    if (which == 4) return {table, {}};  // every hero owned, the base weights
    if (which == 6) {
        // Every hero owned, with the weights 800 chests of the kind leave: no hero slot is ever put
        // back to its base, so the empty rolls' growth piles up on them and every roll closes a long
        // chain of them.
        profile p{table, {}};
        return after_chests(std::move(p), table, 800);
    }
    if (which == 5) {
        profile p;
        std::vector<bool> spared(7, false);
        for (const Hero& h : table) {
            const bool spare = h.chest_n == 1 && h.rarity >= 1 && h.rarity <= 3 &&
                               !spared[static_cast<std::size_t>(h.rarity)];
            if (spare)
                spared[static_cast<std::size_t>(h.rarity)] = true;
            else
                p.owned.push_back(h);
        }
        return after_chests(std::move(p), table, 300);
    }
    // Every rarity 5 and 6 hero of kind 1 owned, and weights that lean on them and on crystals.
    profile p{{table.begin(), table.begin() + 12},
              {30000, 4000, 2000, 1000, 9000, 12000, 15000, 3000, 14000, 9000}};
    for (const Hero& h : table)
        if (h.chest_n == 1 && h.rarity >= 5) p.owned.push_back(h);
    return p;
}

void odds_of_a_chest(benchmark::State& state) {
    const std::vector<Hero> table = table_like_the_game();
    const profile p = profile_of(table, static_cast<int>(state.range(0)));
    chest_odds::odds last;
    for (auto _ : state) benchmark::DoNotOptimize(last = chest_odds::compute(1, p.weights, p.owned, table));
    state.counters["left_out"] = last.left_out;
    state.counters["widest_open"] = *std::max_element(last.open.begin(), last.open.end());
}
BENCHMARK(odds_of_a_chest)->Arg(0)->Arg(2)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

void one_rolled_chest(benchmark::State& state) {
    const std::vector<Hero> table = table_like_the_game();
    const profile p = profile_of(table, static_cast<int>(state.range(0)));
    engine_draws draws;
    for (auto _ : state) benchmark::DoNotOptimize(chest_roll::roll(1, p.weights, p.owned, table, draws));
}
BENCHMARK(one_rolled_chest)->Arg(0)->Arg(2)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
