#include "shop/chest_odds.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <vector>

#include "rewards/chest_roll.h"

namespace chest_odds {

namespace {

namespace cr = chest_roll;

constexpr double draw_values = cr::scale + 1.0;  // a bonus draw is one of 0..100000
constexpr double main_values = 101.0;            // a main draw is one of 0..100
constexpr double main_cristal_values = cr::main_cristal_draw + 1.0;

enum bit : unsigned { token_bit = 1u << 7, cristal_bit = 1u << 8 };

// A chest's bonus part as it goes: what the rolls have brought so far.
struct state {
    cr::weights w{};
    std::array<int, 7> candidates{};  // heroes of each rarity this chest can still give
    bool cristal = false;             // the chest holds its one crystal item
    unsigned mask = 0;                // hero rarities (bit r), tokens, bonus crystals
    int power_outcomes = 0;           // bonus power outcomes, each a bonus item unless it merges
};

// The chance of each count of distinct heroes holding main power, given whether the main draws gave
// the crystal item: a bonus power item for one of those heroes merges into the main entry.
using distinct_heroes = std::vector<double>;

// What is still to come from a state, as chances given that state: the odds' eleven figures.
using figures = std::array<double, 11>;  // nothing, hero 1..6, tokens, crystals, power, new hero

void add(figures& to, const figures& f, double p) {
    if (p == 0) return;
    for (std::size_t i = 0; i < to.size(); ++i) to[i] += f[i] * p;
}

class walker {
  public:
    walker(int owned_count, distinct_heroes main_power)
        : n_(owned_count), main_power_(std::move(main_power)) {}

    figures chest(const state& start) { return roll(start, cr::bonus_rolls); }

  private:
    // Two states whose weights rescale alike go on alike: the rest of the chest from them is worked
    // out once (the chains of re-rolls reach the same states again and again).
    struct key {
        cr::weights w;
        std::array<int, 7> candidates;
        bool cristal;
        unsigned mask;
        int power_outcomes;
        int left;
        auto operator<=>(const key&) const = default;
    };

    // One bonus roll (`left` of them still to come), from its first attempt.
    figures roll(const state& s, int left) {
        if (left == 0) return leaf(s);
        key k{s.w, s.candidates, s.cristal, s.mask, s.power_outcomes, left};
        cr::rescale(k.w);
        if (auto it = memo_.find(k); it != memo_.end()) return it->second;
        figures f = attempt(s, left, 0);
        memo_.emplace(k, f);
        return f;
    }

    figures attempt(state s, int left, int tries) {
        if (tries == cr::max_attempts) return roll(s, left - 1);  // the roll gives up, yielding nothing
        cr::rescale(s.w);
        std::array<double, cr::slot_count> q{};
        long long sum = 0;
        for (int i = 0; i < cr::slot_count; ++i) {
            q[static_cast<std::size_t>(i)] = s.w[static_cast<std::size_t>(i)] / draw_values;
            sum += s.w[static_cast<std::size_t>(i)];
        }
        figures f{};
        // A second crystal outcome is rolled again. Once the weights no longer move under the rescale,
        // every attempt of that chain is the same roll: its outcomes are summed as a geometric series
        // over the attempts left, and running out of them yields nothing. (An exhausted rarity met
        // within such a chain goes on from the chain's next attempt rather than from the k-th; that
        // moves a figure by less than the chance of a thousand re-rolls in a row.)
        double chain = 1;
        if (s.cristal && q[8] > 0) {
            cr::weights again = s.w;
            cr::rescale(again);
            if (again == s.w) {
                const double remaining = cr::max_attempts - tries;
                const double all_again = std::pow(q[8], remaining);
                chain = q[8] < 1 ? (1 - all_again) / (1 - q[8]) : remaining;
                add(f, roll(s, left - 1), all_again);
            } else {
                add(f, attempt(s, left, tries + 1), q[8]);
            }
        }
        // A draw past the last threshold uses the roll and changes nothing.
        add(f, roll(s, left - 1), chain * (draw_values - static_cast<double>(sum)) / draw_values);

        if (q[0] > 0) {
            state empty = s;  // slot 0: nothing, and the chest's other bonus rolls are dropped
            cr::apply_pity(empty.w);
            add(f, leaf(empty), chain * q[0]);
        }
        for (int r = 1; r <= 6; ++r) {
            const double pr = chain * q[static_cast<std::size_t>(r)];
            if (pr == 0) continue;
            state h = s;
            if (h.candidates[static_cast<std::size_t>(r)] > 0) {
                --h.candidates[static_cast<std::size_t>(r)];
                h.mask |= 1u << r;
                cr::apply_hero_found(h.w);
                add(f, roll(h, left - 1), pr);
            } else {
                // Every hero of that rarity is taken: the slot closes and the roll is made again.
                h.w[static_cast<std::size_t>(r)] = 0;
                add(f, attempt(h, left, tries + 1), pr);
            }
        }
        if (q[7] > 0) {
            state tokens = s;
            tokens.mask |= token_bit;
            add(f, roll(tokens, left - 1), chain * q[7]);
        }
        if (!s.cristal && q[8] > 0) {
            state c = s;
            c.cristal = true;
            c.mask |= cristal_bit;
            cr::apply_found(c.w);
            add(f, roll(c, left - 1), chain * q[8]);
        }
        if (q[9] > 0) {
            state power = s;
            cr::apply_found(power.w);
            ++power.power_outcomes;
            add(f, roll(power, left - 1), chain * q[9]);
        }
        return f;
    }

    figures leaf(const state& s) const {
        figures f{};
        bool any_hero = false;
        for (int r = 1; r <= 6; ++r)
            if (s.mask & (1u << r)) {
                f[static_cast<std::size_t>(r)] = 1;
                any_hero = true;
            }
        if (any_hero) f[10] = 1;
        if (s.mask & token_bit) f[7] = 1;
        if (s.mask & cristal_bit) f[8] = 1;
        // Each power outcome goes to an owned hero drawn at random; it is a bonus item unless that
        // hero already has main power. Without any owned hero it is no item at all.
        double all_merged = 1;
        if (s.power_outcomes > 0 && n_ > 0) {
            all_merged = 0;
            for (std::size_t m = 0; m < main_power_.size(); ++m)
                all_merged += main_power_[m] * std::pow(static_cast<double>(m) / n_, s.power_outcomes);
            f[9] = 1 - all_merged;
        }
        if (s.mask == 0) f[0] = all_merged;
        return f;
    }

    int n_;
    distinct_heroes main_power_;
    std::map<key, figures> memo_;
};

// The main draws: each is the crystal item (0..34 of 0..100, while the chest has none) or power for
// an owned hero drawn at random. Answers, for the chest without and with its crystal item, the chance
// of that and the chances of each count of distinct heroes with main power.
std::array<distinct_heroes, 2> main_draws(int n, std::array<double, 2>& chance) {
    // [cristal][distinct]
    std::array<distinct_heroes, 2> at{distinct_heroes(cr::main_draws + 1, 0.0),
                                      distinct_heroes(cr::main_draws + 1, 0.0)};
    at[0][0] = 1;
    for (int draw = 0; draw < cr::main_draws; ++draw) {
        std::array<distinct_heroes, 2> next{distinct_heroes(cr::main_draws + 1, 0.0),
                                            distinct_heroes(cr::main_draws + 1, 0.0)};
        for (int c = 0; c < 2; ++c)
            for (int m = 0; m <= cr::main_draws; ++m) {
                const double p = at[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)];
                if (p == 0) continue;
                double power = 1;
                if (c == 0) {
                    next[1][static_cast<std::size_t>(m)] += p * main_cristal_values / main_values;
                    power = (main_values - main_cristal_values) / main_values;
                }
                if (n == 0) {
                    next[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)] += p * power;
                    continue;
                }
                const double fresh = static_cast<double>(n - std::min(m, n)) / n;
                next[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)] += p * power * (1 - fresh);
                if (fresh > 0)
                    next[static_cast<std::size_t>(c)][static_cast<std::size_t>(m + 1)] += p * power * fresh;
            }
        at = next;
    }
    for (int c = 0; c < 2; ++c) {
        double total = 0;
        for (double p : at[static_cast<std::size_t>(c)]) total += p;
        chance[static_cast<std::size_t>(c)] = total;
        if (total > 0)
            for (double& p : at[static_cast<std::size_t>(c)]) p /= total;
    }
    return at;
}

}  // namespace

odds compute(int kind, std::span<const std::int32_t> stored_weights, std::span<const Hero> owned,
             std::span<const Hero> table) {
    odds out;
    if (kind < 0 || kind >= cr::chest_kinds) return out;
    state start;
    start.w = cr::from_profile(stored_weights);
    for (const Hero& h : table) {
        if (h.chest_n != kind || h.rarity < 1 || h.rarity > 6 || h.id > cr::last_chest_hero_id) continue;
        const bool is_owned =
            std::any_of(owned.begin(), owned.end(), [&](const Hero& o) { return o.id == h.id; });
        if (!is_owned) ++start.candidates[static_cast<std::size_t>(h.rarity)];
    }
    const int n = static_cast<int>(owned.size());
    std::array<double, 2> chance{};
    const auto power = main_draws(n, chance);
    figures all{};
    for (int c = 0; c < 2; ++c) {
        if (chance[static_cast<std::size_t>(c)] == 0) continue;
        walker w(n, power[static_cast<std::size_t>(c)]);
        state s = start;
        s.cristal = c == 1;
        add(all, w.chest(s), chance[static_cast<std::size_t>(c)]);
    }
    out.nothing = all[0];
    for (int r = 1; r <= 6; ++r) out.hero[static_cast<std::size_t>(r)] = all[static_cast<std::size_t>(r)];
    out.tokens = all[7];
    out.cristals = all[8];
    out.power = all[9];
    out.new_hero = all[10];
    return out;
}

}  // namespace chest_odds
