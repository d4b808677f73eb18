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
constexpr double settling = 0.95;
// The work of one figure set: states a roll is attempted from. A realistic profile needs a few
// thousand; a player owning every hero, whose closed rarities can be met in any order in every roll,
// needs millions. Past this budget the walk is made again leaving out rarer ways (see `compute`).
constexpr long work_budget = 60000;

// Everything a bonus roll depends on is the weights as its first attempt rescales them: the rescale
// puts unusable weights back to the base, so all-zero, negative or missing weights are the base.
cr::weights rescaled(cr::weights w) {
    cr::rescale(w);
    return w;
}

// How one bonus roll ended, seen from the chest: what it added and the weights the next roll starts
// from (already rescaled).
enum class ending { plain, empty, hero, tokens, cristals, power, left_out };

struct outcome {
    ending how = ending::plain;
    int rarity = 0;  // for a hero
    cr::weights next{};
    auto operator<=>(const outcome&) const = default;
};

// A roll's outcomes with their chances: a few dozen at most, so a plain list.
class outcomes {
  public:
    double& operator[](const outcome& o) {
        for (auto& [known, p] : list_)
            if (known == o) return p;
        return list_.emplace_back(o, 0.0).second;
    }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    void clear() { list_.clear(); }

  private:
    std::vector<std::pair<outcome, double>> list_;
};

// One bonus roll as chest_roll makes it: up to max_attempts attempts, each a rescale and a draw. An
// attempt is made again when it meets a second crystal item or a rarity with no hero left (that
// slot's weight goes to 0 first). The attempts form a small graph over weight vectors: a crystal
// re-roll comes back to the same weights (the rescale settles in a step or two), a closed rarity
// leads to weights with one more zero. The many orders in which re-rolls can come thus merge into a
// few states, each worked out once.
//
// The 1,000-attempt bound: a roll still re-rolling after its last attempt yields nothing. Where every
// state re-rolls with a chance of at most `settling`, a roll outlives its bound with a chance below
// 0.95^1000 < 1e-22, so the states are settled as if unbounded, each one's own re-rolls summed as a
// geometric series. Elsewhere (say, a chest that holds crystals and weights on crystals alone) the
// attempts are followed one by one with the bound itself, and once every state left can only come
// back to itself the attempts left are one geometric series. A state whose chance has fallen below
// `rare` is left out, and its chance counted as such.
class bonus_roll {
  public:
    // Each slot's chance: its share of the draws 0..100000, those below its threshold and at or above
    // the one before; last, the share past every threshold.
    static std::array<double, cr::slot_count + 1> shares(const cr::weights& w) {
        std::array<double, cr::slot_count + 1> share{};
        long long below = 0;
        for (int slot = 0; slot < cr::slot_count; ++slot) {
            const long long from = std::min<long long>(below, cr::scale + 1);
            below = std::min<long long>(below + w[static_cast<std::size_t>(slot)], cr::scale + 1);
            share[static_cast<std::size_t>(slot)] = static_cast<double>(below - from) / draw_values;
        }
        share[cr::slot_count] = static_cast<double>(cr::scale + 1 - below) / draw_values;
        return share;
    }

    // `last`: no roll follows, so the weights it leaves are not needed. `rare`: a re-roll state less
    // likely than this is left out, its chance kept as the `left_out` ending. `work` counts states.
    bonus_roll(bool cristal, unsigned exhausted, bool last, double rare, long& work)
        : cristal_(cristal), exhausted_(exhausted), last_(last), rare_(rare), work_(work) {}

    outcomes from(const cr::weights& first) {
        outcomes out;
        if (!settle(first, out)) {
            out.clear();
            follow_attempts(first, out);
        }
        return out;
    }

  private:
    using chances = std::map<cr::weights, double>;

    bool is_exhausted(int slot) const { return slot >= 1 && slot <= 6 && (exhausted_ >> slot & 1u); }

    // The weights a roll leaves for the next one, rescaled as its first attempt will.
    cr::weights leaves(cr::weights w, void (*group)(cr::weights&)) const {
        if (last_) return {};
        if (group) group(w);
        return rescaled(w);
    }

    static void hero_found(cr::weights& w) { cr::apply_hero_found(w); }
    static void found(cr::weights& w) { cr::apply_found(w); }

    // One attempt from weights `w` reached with chance `p`: its outcomes into `out`, counted `times`
    // over (a series sums many alike attempts in one), and its re-rolls into `again`.
    void step(const cr::weights& w, double p, double times, chances& again, outcomes& out) const {
        const std::array<double, cr::slot_count + 1> share = shares(w);
        auto q = [&](int slot) { return share[static_cast<std::size_t>(slot)]; };
        const double pt = p * times;
        reroll(w, p, share, again);
        // A draw past the last threshold uses the roll and changes nothing.
        if (q(cr::slot_count) > 0) out[{ending::plain, 0, leaves(w, nullptr)}] += pt * q(cr::slot_count);
        if (q(0) > 0) out[{ending::empty, 0, {}}] += pt * q(0);
        for (int r = 1; r <= 6; ++r)
            if (q(r) > 0 && !is_exhausted(r)) out[{ending::hero, r, leaves(w, hero_found)}] += pt * q(r);
        if (q(7) > 0) out[{ending::tokens, 0, leaves(w, nullptr)}] += pt * q(7);
        if (q(8) > 0 && !cristal_) out[{ending::cristals, 0, leaves(w, found)}] += pt * q(8);
        if (q(9) > 0) out[{ending::power, 0, leaves(w, found)}] += pt * q(9);
    }

    // The attempts that are made again, by the weights they are made with.
    void reroll(const cr::weights& w, double p, const std::array<double, cr::slot_count + 1>& share,
                chances& again) const {
        for (int r = 1; r <= 6; ++r) {
            const double q = share[static_cast<std::size_t>(r)];
            if (q == 0 || !is_exhausted(r)) continue;
            cr::weights closed = w;
            closed[static_cast<std::size_t>(r)] = 0;
            again[rescaled(closed)] += p * q;
        }
        if (cristal_ && share[8] > 0) again[rescaled(w)] += p * share[8];
    }

    // The chance that a re-roll from `w` comes back to `w` itself.
    double repeats(const cr::weights& w) const {
        return cristal_ && rescaled(w) == w ? shares(w)[8] : 0.0;
    }

    // Every state's chance of being reached, as if the roll had no bound: a state reached with chance
    // p and coming back to itself with chance a is attempted p / (1 - a) times in all. Answers false,
    // leaving `out` half done, when a state re-rolls too often for the bound to be left out.
    bool settle(const cr::weights& first, outcomes& out) const {
        chances pending{{first, 1.0}};
        while (!pending.empty()) {
            auto node = pending.extract(pending.begin());
            const cr::weights& w = node.key();
            if (node.mapped() < rare_) {
                out[{ending::left_out, 0, {}}] += node.mapped();
                continue;
            }
            ++work_;
            const auto share = shares(w);
            double again_chance = cristal_ ? share[8] : 0.0;
            for (int r = 1; r <= 6; ++r)
                if (is_exhausted(r)) again_chance += share[static_cast<std::size_t>(r)];
            if (again_chance > settling) return false;
            const double visits = node.mapped() / (1 - repeats(w));
            chances again;
            step(w, visits, 1.0, again, out);
            if (repeats(w) > 0) again.erase(w);  // already in `visits`
            for (const auto& [next, p] : again) pending[next] += p;
        }
        return true;
    }

    void follow_attempts(const cr::weights& first, outcomes& out) const {
        chances live{{first, 1.0}};
        for (int attempt = 0; attempt < cr::max_attempts && !live.empty(); ++attempt) {
            if (only_repeats_itself(live)) {
                finish_as_series(live, cr::max_attempts - attempt, out);
                return;
            }
            chances again;
            for (const auto& [w, p] : live) step(w, p, 1.0, again, out);
            work_ += static_cast<long>(live.size());
            std::erase_if(again, [&](const auto& state) {
                if (state.second >= rare_) return false;
                out[{ending::left_out, 0, {}}] += state.second;
                return true;
            });
            live = std::move(again);
        }
        for (const auto& [w, p] : live) out[{ending::plain, 0, leaves(w, nullptr)}] += p;  // gave up
    }

    // Whether every live state can only be re-rolled back into itself: no exhausted rarity keeps a
    // weight, and a crystal re-roll leaves the weights as they are.
    bool only_repeats_itself(const chances& live) const {
        for (const auto& [w, p] : live) {
            for (int r = 1; r <= 6; ++r)
                if (is_exhausted(r) && w[static_cast<std::size_t>(r)] > 0) return false;
            if (cristal_ && w[8] > 0 && rescaled(w) != w) return false;
        }
        return true;
    }

    // The attempts left are all the same attempt: with re-roll chance a, an outcome of chance x
    // comes with x (1 + a + ... + a^(n-1)), and a^n of the roll re-rolls to its end and yields nothing.
    void finish_as_series(const chances& live, int attempts_left, outcomes& out) const {
        for (const auto& [w, p] : live) {
            const double a = repeats(w);
            const double all_again = std::pow(a, attempts_left);
            const double times = a < 1 ? (1 - all_again) / (1 - a) : attempts_left;
            chances again;  // back to `w` alone, summed in `times`
            step(w, p, times, again, out);
            if (all_again > 0) out[{ending::plain, 0, leaves(w, nullptr)}] += p * all_again;
        }
    }

    bool cristal_;
    unsigned exhausted_;  // bit r: no hero of rarity r left for this chest
    bool last_;
    double rare_;
    long& work_;
};

// A chest between two bonus rolls: what it holds so far and the weights of the next roll.
struct chest_state {
    cr::weights w{};
    std::array<int, 7> candidates{};  // heroes of each rarity this chest can still give
    bool cristal = false;             // the chest holds its one crystal item
    unsigned mask = 0;                // hero rarities (bit r), tokens, bonus crystals
    int power_outcomes = 0;           // bonus power outcomes, each a bonus item unless it merges
    auto operator<=>(const chest_state&) const = default;
};

enum bit : unsigned { token_bit = 1u << 7, cristal_bit = 1u << 8 };

// What the main draws leave for the bonus part: whether they gave the crystal item, and the chance of
// each count of distinct heroes holding main power (a bonus power item for one of those merges).
using distinct_heroes = std::vector<double>;

// The eleven figures: nothing, hero 1..6, tokens, crystals, power, new hero.
using figures = std::array<double, 11>;

class chest_walk {
  public:
    chest_walk(int owned_count, double rare) : n_(owned_count), rare_(rare) {}

    // The chance of the ways left out as rarer than `rare`; every figure is short by at most this.
    double left_out() const { return left_out_; }
    bool over_budget() const { return work_ > work_budget; }

    // The figures of the bonus part from `start`, given the main draws' distinct heroes.
    figures from(const chest_state& start, const distinct_heroes& main_power) {
        std::map<std::pair<unsigned, int>, double> ends;  // (mask, power outcomes) of finished chests
        std::map<chest_state, double> level{{start, 1.0}};
        for (int roll = 0; roll < cr::bonus_rolls; ++roll) {
            std::map<chest_state, double> next;
            for (const auto& [s, p] : level) {
                if (over_budget()) return {};
                for (const auto& [o, q] : outcomes_of(s, roll + 1 == cr::bonus_rolls)) {
                    chest_state t = s;
                    t.w = o.next;
                    switch (o.how) {
                        case ending::plain:
                            break;
                        case ending::empty:  // the chest's other bonus rolls are dropped
                            ends[{t.mask, t.power_outcomes}] += p * q;
                            continue;
                        case ending::left_out:
                            left_out_ += p * q;
                            continue;
                        case ending::hero:
                            --t.candidates[static_cast<std::size_t>(o.rarity)];
                            t.mask |= 1u << o.rarity;
                            break;
                        case ending::tokens:
                            t.mask |= token_bit;
                            break;
                        case ending::cristals:
                            t.cristal = true;
                            t.mask |= cristal_bit;
                            break;
                        case ending::power:
                            ++t.power_outcomes;
                            break;
                    }
                    if (roll + 1 == cr::bonus_rolls)
                        ends[{t.mask, t.power_outcomes}] += p * q;
                    else
                        next[t] += p * q;
                }
            }
            // A way the chest goes with a chance below `rare` is left out, and its chance counted.
            for (auto it = next.begin(); it != next.end();)
                if (it->second < rare_) {
                    left_out_ += it->second;
                    it = next.erase(it);
                } else {
                    ++it;
                }
            level = std::move(next);
        }
        figures f{};
        for (const auto& [end, p] : ends) add(f, end.first, end.second, main_power, p);
        return f;
    }

  private:
    struct roll_key {
        cr::weights w;
        bool cristal;
        unsigned exhausted;
        bool last;
        auto operator<=>(const roll_key&) const = default;
    };

    const outcomes& outcomes_of(const chest_state& s, bool last) {
        unsigned exhausted = 0;
        for (int r = 1; r <= 6; ++r)
            if (s.candidates[static_cast<std::size_t>(r)] == 0) exhausted |= 1u << r;
        const roll_key k{s.w, s.cristal, exhausted, last};
        auto it = rolls_.find(k);
        if (it == rolls_.end())
            it = rolls_.emplace(k, bonus_roll(s.cristal, exhausted, last, rare_, work_).from(s.w)).first;
        return it->second;
    }

    void add(figures& f, unsigned mask, int power_outcomes, const distinct_heroes& main_power, double p) const {
        bool any_hero = false;
        for (int r = 1; r <= 6; ++r)
            if (mask & (1u << r)) {
                f[static_cast<std::size_t>(r)] += p;
                any_hero = true;
            }
        if (any_hero) f[10] += p;
        if (mask & token_bit) f[7] += p;
        if (mask & cristal_bit) f[8] += p;
        // Each power outcome goes to an owned hero drawn at random; it is a bonus item unless that
        // hero already has main power. Without any owned hero it is no item at all.
        double all_merged = 1;
        if (power_outcomes > 0 && n_ > 0) {
            all_merged = 0;
            for (std::size_t m = 0; m < main_power.size(); ++m)
                all_merged += main_power[m] * std::pow(static_cast<double>(m) / n_, power_outcomes);
            f[9] += p * (1 - all_merged);
        }
        if (mask == 0) f[0] += p * all_merged;
    }

    int n_;
    double rare_;
    double left_out_ = 0;
    long work_ = 0;
    std::map<roll_key, outcomes> rolls_;  // the same roll from the same weights comes up again and again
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
    chest_state start;
    start.w = rescaled(cr::from_profile(stored_weights));
    for (const Hero& h : table) {
        if (h.chest_n != kind || h.rarity < 1 || h.rarity > 6 || h.id > cr::last_chest_hero_id) continue;
        const bool is_owned =
            std::any_of(owned.begin(), owned.end(), [&](const Hero& o) { return o.id == h.id; });
        if (!is_owned) ++start.candidates[static_cast<std::size_t>(h.rarity)];
    }
    const int n = static_cast<int>(owned.size());
    std::array<double, 2> chance{};
    const auto power = main_draws(n, chance);
    // Every way first. Where that outgrows the budget, again leaving out the ways rarer than 1e-9 of
    // all chests, then 1e-7, ...: each figure is then short of the true one by at most `left_out`,
    // far below the 0.01% the card shows.
    for (const double rare : {1e-15, 1e-9, 1e-7, 1e-5, 1e-3}) {
        chest_walk walk(n, rare);
        figures all{};
        double left_out = 0;
        for (int c = 0; c < 2 && !walk.over_budget(); ++c) {
            const double pc = chance[static_cast<std::size_t>(c)];
            if (pc == 0) continue;
            chest_state s = start;
            s.cristal = c == 1;
            const double before = walk.left_out();
            const figures f = walk.from(s, power[static_cast<std::size_t>(c)]);
            for (std::size_t i = 0; i < all.size(); ++i) all[i] += f[i] * pc;
            left_out += (walk.left_out() - before) * pc;
        }
        if (walk.over_budget() && rare < 1e-3) continue;
        out.nothing = all[0];
        for (int r = 1; r <= 6; ++r) out.hero[static_cast<std::size_t>(r)] = all[static_cast<std::size_t>(r)];
        out.tokens = all[7];
        out.cristals = all[8];
        out.power = all[9];
        out.new_hero = all[10];
        out.left_out = left_out;
        break;
    }
    return out;
}

}  // namespace chest_odds
