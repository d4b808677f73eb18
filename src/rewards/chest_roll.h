#pragma once
// A chest's whole content, decided at once when it opens: coins, three main draws (power for owned
// heroes, or crystals) and up to three bonus rolls over the profile's ten moving weights. Pure: the
// weights, the owned heroes, the hero table and a source of draws go in; the content and the new
// weights come out, so the reward panel and the shop's odds view compute exactly the same thing.
//
// The weights are rescaled after every single change, in single-precision floating point and
// truncated, as stored profiles expect: a saved profile replays draw for draw.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/hero.h"

namespace chest_roll {

inline constexpr int slot_count = 10;
using weights = std::array<std::int32_t, slot_count>;

// Slot 0 nothing, 1..6 a hero of that rarity, 7 x2 tokens, 8 bonus crystals, 9 bonus power.
inline constexpr weights base_weights{71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, 9000};
inline constexpr int scale = 100000;            // the rescaled weights add up to at most this
inline constexpr int chest_kinds = 5;           // 0..4
inline constexpr int last_chest_hero_id = 111;  // ids above are special heroes, never in a chest
inline constexpr int max_attempts = 1000;       // re-rolls of one bonus roll before it yields nothing
inline constexpr int coins_min = 40, coins_max = 70;
inline constexpr int power_min = 11, power_max = 15;  // points of one power item
inline constexpr int cristal_min = 3, cristal_max = 10;
inline constexpr int main_cristal_draw = 34;  // a main draw of 0..100 at or below this is crystals
inline constexpr int token_outcome = 500;
inline constexpr int main_draws = 3, bonus_rolls = 3;

// The reveal steps, by the codes the reveal dispatches on.
enum class step : int {
    coins = 0,
    main_power = 1,
    main_cristal = 2,
    bonus_power = 3,
    bonus_cristal = 4,
    tokens = 6,
    hero = 8,
};

struct power_entry {
    int hero_id = 0;
    int points = 0;
    bool operator==(const power_entry&) const = default;
};

// Where the draws come from: uniform over lo..hi, both ends included (the engine's generator in the
// game, a scripted list in tests).
class draws {
  public:
    virtual ~draws() = default;
    virtual int range(int lo, int hi) = 0;
};

struct content {
    int chest_kind = 0;
    int coins = 0;
    std::vector<power_entry> main_power;   // in the order first drawn; a hero appears once
    std::vector<power_entry> bonus_power;  // heroes without a main entry
    int cristal_count = 0;                 // one crystal item at most, main or bonus
    bool cristal_main = false;
    bool cristal_bonus = false;
    int token_count = 0;      // 500 per token outcome, merged into one item
    std::vector<int> heroes;  // new heroes, in the order rolled
    std::vector<step> steps;  // the reveal order, the coins first
    int main_items = 1;       // main steps to reveal (the coins count)
    int bonus_items = 0;      // bonus steps to reveal
    weights weights_before{};
    weights weights_after{};
    int weight_resets = 0;  // damaged weights put back to the base before a rescale
    int exhausted_rolls = 0;
    int lost_rolls = 0;  // bonus rolls that gave up after max_attempts

    bool has_bonus() const { return bonus_items > 0; }
};

// The weights made to add up to `scale`: each w / sum * 100000 in float, truncated. Weights that are
// not usable (a negative one, or a sum of 0 or less) are first put back to the base; answers whether
// they were.
bool rescale(weights& w);
// The same for weights known to be usable, given their sum: for the odds view, which rescales
// millions of times and knows the sum already.
void rescale_usable(weights& w, long long sum);

// The adjustment groups, each change followed by its own rescale; each answers the resets it made.
int apply_pity(weights& w);        // an empty bonus roll: the good outcomes grow
int apply_hero_found(weights& w);  // a new hero: the hero slots and tokens back to the base
int apply_found(weights& w);       // crystals or power: heroes grow, crystals and power back

// The profile's weights as a working set: anything but ten of them is the base.
weights from_profile(std::span<const std::int32_t> stored, bool* reset = nullptr);

// Rolls chest `kind` (0..4; anything else answers nothing and draws nothing). `owned` is the profile's
// hero list, `table` the hero table in id order.
std::optional<content> roll(int kind, std::span<const std::int32_t> stored_weights,
                            std::span<const Hero> owned, std::span<const Hero> table, draws& random);

}  // namespace chest_roll
