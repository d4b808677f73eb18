#include "rewards/chest_roll.h"

#include <algorithm>

namespace chest_roll {

namespace {

bool usable(const weights& w, long long& sum) {
    sum = 0;
    std::int32_t bits = 0;  // its sign bit is set when a weight is negative
    // Written out in one straight run, without a way out: the odds view rescales millions of times.
#pragma GCC unroll 10
    for (std::int32_t v : w) {
        bits |= v;
        sum += v;
    }
    return bits >= 0 && sum > 0;
}

int add(weights& w, int slot, int amount) {
    w[static_cast<std::size_t>(slot)] += amount;
    return rescale(w) ? 1 : 0;
}

int reset(weights& w, int slot) {
    w[static_cast<std::size_t>(slot)] = base_weights[static_cast<std::size_t>(slot)];
    return rescale(w) ? 1 : 0;
}

// One roll's working state: the content being filled and the draws it takes.
class roller {
  public:
    roller(content& c, std::span<const Hero> owned, std::span<const Hero> table, draws& random)
        : c_(c), owned_(owned), table_(table), random_(random) {}

    weights w{};

    void main_draw() {
        const int r = random_.range(0, 100);
        if (r > main_cristal_draw || c_.cristal_count > 0) {
            power_item(false);
            return;
        }
        c_.main_items += 1;
        c_.steps.push_back(step::main_cristal);
        c_.cristal_count = random_.range(cristal_min, cristal_max);
        c_.cristal_main = true;
    }

    // Answers false when the roll was empty (slot 0): the chest's other bonus rolls are dropped.
    bool bonus_roll() {
        for (int attempt = 0; attempt < max_attempts; ++attempt) {
            c_.weight_resets += rescale(w) ? 1 : 0;
            std::array<long long, slot_count> threshold{};
            long long running = 0;
            for (int i = 0; i < slot_count; ++i) {
                running += w[static_cast<std::size_t>(i)];
                threshold[static_cast<std::size_t>(i)] = running;
            }
            const int b = random_.range(0, scale);
            int slot = -1;
            for (int i = 0; i < slot_count; ++i)
                if (b < threshold[static_cast<std::size_t>(i)]) {
                    slot = i;
                    break;
                }
            if (slot < 0) return true;  // past the last threshold: nothing, and nothing changes
            if (slot == 0) {
                c_.weight_resets += apply_pity(w);
                return false;
            }
            if (slot <= 6) {
                if (hero(slot)) return true;
                // Every hero of that rarity is owned (or already in this chest): the slot is closed
                // until an adjustment group opens it again, and the roll is made again.
                w[static_cast<std::size_t>(slot)] = 0;
                ++c_.exhausted_rolls;
                continue;
            }
            if (slot == 7) {
                // A second token outcome joins the first item, so what is shown is what is paid.
                if (c_.token_count == 0) {
                    c_.bonus_items += 1;
                    c_.steps.push_back(step::tokens);
                }
                c_.token_count += token_outcome;
                return true;
            }
            if (slot == 8) {
                if (c_.cristal_count > 0) continue;  // one crystal item per chest
                c_.bonus_items += 1;
                c_.steps.push_back(step::bonus_cristal);
                c_.weight_resets += apply_found(w);
                c_.cristal_count = random_.range(cristal_min, cristal_max);
                c_.cristal_bonus = true;
                return true;
            }
            c_.weight_resets += apply_found(w);
            power_item(true);
            return true;
        }
        ++c_.lost_rolls;
        return true;
    }

  private:
    void power_item(bool bonus) {
        const int points = random_.range(power_min, power_max);
        if (owned_.empty()) return;  // a damaged profile without heroes: no one to give power to
        const int index = random_.range(0, static_cast<int>(owned_.size()) - 1);
        const int id = owned_[static_cast<std::size_t>(index)].id;
        auto same = [id](const power_entry& e) { return e.hero_id == id; };
        if (auto it = std::find_if(c_.main_power.begin(), c_.main_power.end(), same);
            it != c_.main_power.end()) {
            it->points += points;
            return;
        }
        if (auto it = std::find_if(c_.bonus_power.begin(), c_.bonus_power.end(), same);
            it != c_.bonus_power.end()) {
            it->points += points;
            return;
        }
        if (bonus) {
            c_.bonus_items += 1;
            c_.steps.push_back(step::bonus_power);
            c_.bonus_power.push_back({id, points});
        } else {
            c_.main_items += 1;
            c_.steps.push_back(step::main_power);
            c_.main_power.push_back({id, points});
        }
    }

    bool owned(int id) const {
        return std::any_of(owned_.begin(), owned_.end(), [id](const Hero& h) { return h.id == id; });
    }
    bool rolled(int id) const { return std::find(c_.heroes.begin(), c_.heroes.end(), id) != c_.heroes.end(); }

    bool hero(int rarity) {
        candidates_.clear();
        for (const Hero& h : table_)
            if (h.chest_n == c_.chest_kind && h.rarity == rarity && h.id <= last_chest_hero_id &&
                !owned(h.id) && !rolled(h.id))
                candidates_.push_back(h.id);
        if (candidates_.empty()) return false;
        const int pick = random_.range(0, static_cast<int>(candidates_.size()) - 1);
        c_.heroes.push_back(candidates_[static_cast<std::size_t>(pick)]);
        c_.bonus_items += 1;
        c_.steps.push_back(step::hero);
        c_.weight_resets += apply_hero_found(w);
        return true;
    }

    content& c_;
    std::span<const Hero> owned_;
    std::span<const Hero> table_;
    draws& random_;
    std::vector<int> candidates_;
};

}  // namespace

bool rescale(weights& w) {
    long long sum = 0;
    bool was_reset = false;
    if (!usable(w, sum)) {
        w = base_weights;
        usable(w, sum);
        was_reset = true;
    }
    rescale_usable(w, sum);
    return was_reset;
}

void rescale_usable(weights& w, long long sum) {
    // In float on purpose: the stored weights of every profile were made this way.
    const float total = static_cast<float>(sum);
    auto rescaled = [total](std::int32_t v) {
        return static_cast<std::int32_t>(static_cast<float>(v) / total * static_cast<float>(scale));
    };
    // The first eight as one run the compiler turns into vector divisions (the odds view rescales
    // millions of times), the last two after.
    constexpr std::size_t run = 8;
    for (std::size_t i = 0; i < run; ++i) w[i] = rescaled(w[i]);
    for (std::size_t i = run; i < w.size(); ++i) w[i] = rescaled(w[i]);
}

int apply_pity(weights& w) {
    int resets = 0;
    for (int slot = 1; slot <= 6; ++slot) resets += add(w, slot, 500);
    resets += add(w, 8, 3000);
    resets += add(w, 9, 3000);
    return resets;
}

int apply_hero_found(weights& w) {
    int resets = 0;
    for (int slot = 1; slot <= 7; ++slot) resets += reset(w, slot);
    resets += add(w, 8, 3000);
    resets += add(w, 9, 3000);
    return resets;
}

int apply_found(weights& w) {
    int resets = 0;
    for (int slot = 1; slot <= 6; ++slot) resets += add(w, slot, 500);
    resets += reset(w, 8);
    resets += reset(w, 9);
    return resets;
}

weights from_profile(std::span<const std::int32_t> stored, bool* was_reset) {
    weights w = base_weights;
    const bool fits = stored.size() == static_cast<std::size_t>(slot_count);
    if (fits) std::copy(stored.begin(), stored.end(), w.begin());
    if (was_reset) *was_reset = !fits;
    return w;
}

std::optional<content> roll(int kind, std::span<const std::int32_t> stored_weights,
                            std::span<const Hero> owned, std::span<const Hero> table, draws& random) {
    if (kind < 0 || kind >= chest_kinds) return std::nullopt;
    content c;
    c.chest_kind = kind;
    c.coins = random.range(coins_min, coins_max);
    c.steps.push_back(step::coins);
    roller r(c, owned, table, random);
    bool reset_at_load = false;
    r.w = from_profile(stored_weights, &reset_at_load);
    c.weights_before = r.w;
    if (reset_at_load) ++c.weight_resets;
    for (int i = 0; i < main_draws; ++i) r.main_draw();
    for (int i = 0; i < bonus_rolls; ++i)
        if (!r.bonus_roll()) break;
    c.weights_after = r.w;
    return c;
}

}  // namespace chest_roll
