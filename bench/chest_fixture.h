#pragma once
// What the chest benchmarks share: draws from the engine's seeded generator, and a hero table shaped
// like the game's (12 starters of rarity 0, then rarities 1 to 6 and chest kinds 0 to 4 in turn).
#include <vector>

#include "platform/engine/random.h"
#include "rewards/chest_roll.h"

namespace bench_chest {

struct engine_draws : chest_roll::draws {
    engine::random_source random{7};
    int range(int lo, int hi) override { return random.range(lo, hi); }
};

inline std::vector<Hero> table_like_the_game() {
    std::vector<Hero> table;
    for (int id = 0; id < 119; ++id) {
        Hero h;
        h.id = id;
        h.rarity = id < 12 ? 0 : 1 + (id - 12) % 6;
        h.chest_n = id < 12 ? 0 : (id - 12) % 5;
        table.push_back(h);
    }
    return table;
}

}  // namespace bench_chest
