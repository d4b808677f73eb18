// The odds view's figures against the chest itself: a simulation of many seeded chests rolled by
// chest_roll from the same profile, and an exact enumeration of every way the draws can go.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "data/resources_load.h"
#include "heroes/hero_fixture.h"
#include "platform/engine/random.h"
#include "rewards/chest_roll.h"
#include "shop/chest_odds.h"

namespace {

namespace cr = chest_roll;

struct seeded : cr::draws {
    explicit seeded(std::uint64_t seed) : random(seed) {}
    engine::random_source random;
    int range(int lo, int hi) override { return random.range(lo, hi); }
};

struct profile {
    const char* name;
    int kind;
    std::vector<int> owned;
    std::vector<std::int32_t> weights;  // empty: the base weights
};

std::vector<Hero> heroes_of(const std::vector<int>& ids) {
    std::vector<Hero> out;
    for (int id : ids) out.push_back(Resources_load::list_hero.at(static_cast<std::size_t>(id)));
    return out;
}

// The ids of every chest hero of `kind` and `rarity`.
std::vector<int> pool(int kind, int rarity) {
    std::vector<int> ids;
    for (const Hero& h : Resources_load::list_hero)
        if (h.chest_n == kind && h.rarity == rarity && h.id <= cr::last_chest_hero_id) ids.push_back(h.id);
    return ids;
}

// What a rolled chest shows, in the odds' terms.
void count(const cr::content& c, chest_odds::odds& seen) {
    if (!c.has_bonus()) seen.nothing += 1;
    std::set<int> rarities;
    for (int id : c.heroes) rarities.insert(Resources_load::list_hero[static_cast<std::size_t>(id)].rarity);
    for (int r : rarities) seen.hero[static_cast<std::size_t>(r)] += 1;
    if (!c.heroes.empty()) seen.new_hero += 1;
    if (c.token_count > 0) seen.tokens += 1;
    if (c.cristal_bonus) seen.cristals += 1;
    if (!c.bonus_power.empty()) seen.power += 1;
}

std::vector<std::pair<const char*, double chest_odds::odds::*>> scalar_figures() {
    return {{"nothing", &chest_odds::odds::nothing},
            {"tokens", &chest_odds::odds::tokens},
            {"cristals", &chest_odds::odds::cristals},
            {"power", &chest_odds::odds::power},
            {"new hero", &chest_odds::odds::new_hero}};
}

void expect_close(const chest_odds::odds& a, const chest_odds::odds& b,
                  const std::function<double(double)>& tolerance) {
    for (const auto& [name, field] : scalar_figures())
        EXPECT_NEAR(a.*field, b.*field, tolerance(a.*field)) << name;
    for (int r = 1; r <= 6; ++r)
        EXPECT_NEAR(a.hero[static_cast<std::size_t>(r)], b.hero[static_cast<std::size_t>(r)],
                    tolerance(a.hero[static_cast<std::size_t>(r)]))
            << "rarity " << r;
}

// The real hero table, as the game reads it.
class chest_odds_test : public hero_test::hero_fixture {};

const std::vector<profile>& profiles() {
    static const std::vector<profile> all = [] {
        std::vector<profile> p;
        p.push_back({"a new player", 0, {0}, {}});
        // Every rarity-6 and rarity-5 hero of kind 1 owned, and weights that favour them: the chest
        // closes those slots and rolls again.
        std::vector<int> owned{0, 3, 7};
        for (int r : {5, 6})
            for (int id : pool(1, r)) owned.push_back(id);
        p.push_back({"rarities exhausted",
                     1,
                     owned,
                     {30000, 4000, 2000, 1000, 9000, 12000, 15000, 3000, 14000, 9000}});
        // Crystals likely and one rarity-4 hero left: a second crystal outcome and a second hero of
        // that rarity are rolled again.
        std::vector<int> some{0, 12};
        const std::vector<int> r4 = pool(4, 4);
        for (std::size_t i = 1; i < r4.size(); ++i) some.push_back(r4[i]);
        p.push_back(
            {"crystals and one hero left", 4, some, {20000, 500, 500, 500, 30000, 0, 0, 6000, 30000, 12000}});
        return p;
    }();
    return all;
}

TEST_F(chest_odds_test, the_figures_match_many_seeded_chests_rolled_from_the_same_profile) {
    constexpr int chests = 150000;
    for (const profile& p : profiles()) {
        SCOPED_TRACE(p.name);
        const std::vector<Hero> owned = heroes_of(p.owned);
        const chest_odds::odds shown =
            chest_odds::compute(p.kind, p.weights, owned, Resources_load::list_hero);
        chest_odds::odds seen;
        seeded random(977);
        for (int i = 0; i < chests; ++i)
            count(*cr::roll(p.kind, p.weights, owned, Resources_load::list_hero, random), seen);
        auto share = [&](double& v) { v /= chests; };
        share(seen.nothing), share(seen.tokens), share(seen.cristals), share(seen.power),
            share(seen.new_hero);
        for (double& h : seen.hero) share(h);
        // Within 4.5 standard errors of a share of `chests` draws.
        expect_close(shown, seen, [](double q) { return 4.5 * std::sqrt(q * (1 - q) / chests) + 1e-4; });
    }
}

// Every way a chest can go, draw by draw, straight from the rules: no sums in closed form, hero picks
// and power picks one by one. Chains of re-rolls are followed until they are less likely than 1e-16,
// which leaves out less than 1e-10 in all.
class enumeration {
  public:
    enumeration(int kind, const std::vector<Hero>& owned) : kind_(kind), owned_(owned) {}
    chest_odds::odds out;

    void run(const cr::weights& w) { walk_main(0, {}, false, w, 1.0); }

  private:
    struct chest {
        std::set<int> main, bonus, heroes;
        bool cristal = false, cristal_bonus = false, tokens = false;
    };

    void walk_main(int draw, chest c, bool, const cr::weights& w, double p) {
        if (draw == cr::main_draws) {
            bonus(c, w, cr::bonus_rolls, 0, p);
            return;
        }
        if (!c.cristal) {
            chest crystal = c;
            crystal.cristal = true;
            walk_main(draw + 1, crystal, false, w, p * 35.0 / 101.0);
        }
        const double power = c.cristal ? 1.0 : 66.0 / 101.0;
        for (const Hero& h : owned_) {
            chest next = c;
            if (!next.bonus.count(h.id)) next.main.insert(h.id);
            walk_main(draw + 1, next, false, w, p * power / static_cast<double>(owned_.size()));
        }
    }

    void bonus(const chest& c, cr::weights w, int left, int tries, double p) {
        if (p < 1e-16) return;
        if (left == 0 || tries == cr::max_attempts) {
            if (left == 0) return end(c, p);
            return bonus(c, w, left - 1, 0, p);
        }
        cr::rescale(w);
        long long threshold = 0;
        for (int slot = 0; slot < cr::slot_count; ++slot) {
            const long long from = threshold;
            threshold += w[static_cast<std::size_t>(slot)];
            const double q = static_cast<double>(threshold - from) / (cr::scale + 1);
            if (q == 0) continue;
            slot_outcome(c, w, left, tries, p * q, slot);
        }
        bonus(c, w, left - 1, 0, p * static_cast<double>(cr::scale + 1 - threshold) / (cr::scale + 1));
    }

    void slot_outcome(chest c, cr::weights w, int left, int tries, double p, int slot) {
        if (slot == 0) {
            cr::apply_pity(w);
            return end(c, p);
        }
        if (slot <= 6) {
            std::vector<int> can;
            for (const Hero& h : Resources_load::list_hero)
                if (h.chest_n == kind_ && h.rarity == slot && h.id <= cr::last_chest_hero_id && !owns(h.id) &&
                    !c.heroes.count(h.id))
                    can.push_back(h.id);
            if (can.empty()) {
                w[static_cast<std::size_t>(slot)] = 0;
                return bonus(c, w, left, tries + 1, p);
            }
            cr::apply_hero_found(w);
            for (int id : can) {
                chest next = c;
                next.heroes.insert(id);
                bonus(next, w, left - 1, 0, p / static_cast<double>(can.size()));
            }
            return;
        }
        if (slot == 7) {
            c.tokens = true;
            return bonus(c, w, left - 1, 0, p);
        }
        if (slot == 8) {
            if (c.cristal) return bonus(c, w, left, tries + 1, p);
            c.cristal = c.cristal_bonus = true;
            cr::apply_found(w);
            return bonus(c, w, left - 1, 0, p);
        }
        cr::apply_found(w);
        for (const Hero& h : owned_) {
            chest next = c;
            if (!next.main.count(h.id)) next.bonus.insert(h.id);
            bonus(next, w, left - 1, 0, p / static_cast<double>(owned_.size()));
        }
    }

    void end(const chest& c, double p) {
        std::set<int> rarities;
        for (int id : c.heroes)
            rarities.insert(Resources_load::list_hero[static_cast<std::size_t>(id)].rarity);
        for (int r : rarities) out.hero[static_cast<std::size_t>(r)] += p;
        if (!c.heroes.empty()) out.new_hero += p;
        if (c.tokens) out.tokens += p;
        if (c.cristal_bonus) out.cristals += p;
        if (!c.bonus.empty()) out.power += p;
        if (c.heroes.empty() && !c.tokens && !c.cristal_bonus && c.bonus.empty()) out.nothing += p;
    }

    bool owns(int id) const {
        for (const Hero& h : owned_)
            if (h.id == id) return true;
        return false;
    }

    int kind_;
    const std::vector<Hero>& owned_;
};

TEST_F(chest_odds_test, for_a_new_player_the_figures_are_the_exact_sum_over_every_way_a_chest_can_go) {
    for (const profile& p : {profiles()[0]}) {
        SCOPED_TRACE(p.name);
        const std::vector<Hero> owned = heroes_of(p.owned);
        const chest_odds::odds shown =
            chest_odds::compute(p.kind, p.weights, owned, Resources_load::list_hero);
        enumeration every(p.kind, owned);
        every.run(cr::from_profile(p.weights));
        expect_close(shown, every.out, [](double) { return 1e-9; });
    }
}

TEST_F(chest_odds_test, a_new_player_never_sees_bonus_power_and_a_bad_kind_has_no_odds) {
    const std::vector<Hero> starter = heroes_of({0});
    const chest_odds::odds first = chest_odds::compute(2, {}, starter, Resources_load::list_hero);
    // The one owned hero always has main power, so a power outcome merges into it.
    EXPECT_EQ(first.power, 0);
    EXPECT_GT(first.new_hero, 0.05);
    const chest_odds::odds none = chest_odds::compute(5, {}, starter, Resources_load::list_hero);
    EXPECT_EQ(none.nothing + none.new_hero + none.tokens, 0);
}

}  // namespace
