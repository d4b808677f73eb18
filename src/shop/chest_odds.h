#pragma once
// The true odds of the player's next chest of a kind, before it is bought: the chance of each bonus
// outcome (none at all, a new hero of each rarity, x2 tokens, bonus crystals, bonus power) and of at
// least one new hero. Worked out from the profile's weights by the chest's own computation
// (chest_roll's single-precision rescale and adjustment groups, its re-rolls of a second crystal item
// and of exhausted rarities, the same draws), summed over every way the chest can go rather than
// sampled. Pure: weights, owned heroes and the hero table in, chances out.
#include <array>
#include <cstdint>
#include <span>

#include "core/hero.h"

namespace chest_odds {

struct odds {
    double nothing = 0;            // no bonus item in the chest
    std::array<double, 7> hero{};  // [r]: a new hero of rarity r (1..6) among its bonus items
    double tokens = 0;             // x2 tokens
    double cristals = 0;           // bonus crystals
    double power = 0;              // a bonus power item (one that does not merge into a main one)
    double new_hero = 0;           // at least one new hero
    double left_out = 0;           // chance of ways too rare to follow: each figure is short by at most this
    // Per figure, in the order above (nothing, rarities 1..6, tokens, crystals, power, new hero): by how
    // much it may be short, from the ways left out whose outcome for it was still open. 0 where the
    // figure is exact, as for a rarity with no hero left.
    std::array<double, 11> open{};
};

// The odds of chest `kind` (0..4) for a player holding `stored_weights` and owning `owned`; a kind that
// no chest has answers all zeros.
odds compute(int kind, std::span<const std::int32_t> stored_weights, std::span<const Hero> owned,
             std::span<const Hero> table);

}  // namespace chest_odds
