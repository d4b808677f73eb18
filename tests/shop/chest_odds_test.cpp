// The odds view's figures against the chest itself: a simulation of many seeded chests rolled by
// chest_roll from the same profile, and an exact enumeration of every way the draws can go.
#include <gtest/gtest.h>

#include <bitset>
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
    bool enumerable = true;             // few enough ways to go for the draw-by-draw enumeration
    bool every_way = true;              // the odds follow every way, leaving nothing out
    double most_left_out = 1e-4;        // otherwise, what they may leave out at most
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
                     {30000, 4000, 2000, 1000, 9000, 12000, 15000, 3000, 14000, 9000},
                     false});
        // Crystals likely and one rarity-4 hero left: a second crystal outcome and a second hero of
        // that rarity are rolled again.
        std::vector<int> some{0, 12};
        const std::vector<int> r4 = pool(4, 4);
        for (std::size_t i = 1; i < r4.size(); ++i) some.push_back(r4[i]);
        p.push_back({"crystals and one hero left",
                     4,
                     some,
                     {20000, 500, 500, 500, 30000, 0, 0, 6000, 30000, 12000},
                     false});
        // The chest puts unusable weights back to the base before its first roll.
        p.push_back({"all weights zero", 3, {0, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
        p.push_back({"one weight only", 2, {0, 4, 9}, {0, 0, 0, 0, 0, 0, 40, 0, 0, 0}});
        // Every rarity-3 hero of kind 2 owned, and almost all the weight on rarity 3.
        std::vector<int> r3{0};
        for (int id : pool(2, 3)) r3.push_back(id);
        p.push_back({"a rarity exhausted", 2, r3, {10000, 1000, 0, 80000, 0, 0, 0, 0, 4000, 5000}, false});
        // No hero left in any rarity: every hero slot that comes up closes and is rolled again.
        std::vector<int> all;
        for (const Hero& h : Resources_load::list_hero) all.push_back(h.id);
        p.push_back({"every hero owned", 3, all, {}, false, false});
        p.push_back({"every hero owned, weight on heroes only",
                     3,
                     all,
                     {0, 1, 1, 1, 1, 1, 1, 0, 0, 0},
                     false,
                     false});
        // The weights of a player who has owned every hero for some 800 chests: nothing ever puts the
        // hero slots back to their base, so a third of the weight sits on them and every roll closes
        // long chains of them.
        p.push_back({"every hero owned, late", 1, all, {27773, 2248, 5585, 1263, 9103, 10031, 4540, 0, 19239, 20213},
                     false, false, 0.05});
        // A damaged profile with no hero at all: power has no one to go to.
        p.push_back({"nothing owned", 0, {}, {30000, 9000, 4000, 2000, 1000, 500, 300, 5000, 8000, 40000}});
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
        if (p.every_way)
            EXPECT_EQ(shown.left_out, 0);
        else
            EXPECT_LT(shown.left_out, p.most_left_out);
        // A figure is never over and short by at most what it leaves open, itself at most what was
        // left out: the share seen lies, within 4.5 standard errors of a share of `chests` draws,
        // between the figure and the figure plus that.
        auto sampling = [&](double q) { return 4.5 * std::sqrt(q * (1 - q) / chests) + 1e-4; };
        auto expect_within = [&](double figure, double share, std::size_t row, const char* name) {
            EXPECT_LE(shown.open[row], shown.left_out + 1e-12) << name;
            EXPECT_LE(figure, share + sampling(share)) << name;
            EXPECT_GE(figure + shown.open[row], share - sampling(share)) << name;
        };
        expect_within(shown.nothing, seen.nothing, 0, "nothing");
        for (std::size_t r = 1; r <= 6; ++r) expect_within(shown.hero[r], seen.hero[r], r, "a hero of a rarity");
        expect_within(shown.tokens, seen.tokens, 7, "tokens");
        expect_within(shown.cristals, seen.cristals, 8, "cristals");
        expect_within(shown.power, seen.power, 9, "power");
        expect_within(shown.new_hero, seen.new_hero, 10, "new hero");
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
    using ids = std::bitset<128>;  // hero ids
    struct chest {
        ids main, bonus, heroes;
        std::bitset<7> rarities;  // of the new heroes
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
        if (owned_.empty()) walk_main(draw + 1, c, false, w, p * power);
        for (const Hero& h : owned_) {
            chest next = c;
            if (!next.bonus.test(static_cast<std::size_t>(h.id)))
                next.main.set(static_cast<std::size_t>(h.id));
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
                    !c.heroes.test(static_cast<std::size_t>(h.id)))
                    can.push_back(h.id);
            if (can.empty()) {
                w[static_cast<std::size_t>(slot)] = 0;
                return bonus(c, w, left, tries + 1, p);
            }
            cr::apply_hero_found(w);
            for (int id : can) {
                chest next = c;
                next.heroes.set(static_cast<std::size_t>(id));
                next.rarities.set(static_cast<std::size_t>(slot));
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
        if (owned_.empty()) bonus(c, w, left - 1, 0, p);
        for (const Hero& h : owned_) {
            chest next = c;
            if (!next.main.test(static_cast<std::size_t>(h.id)))
                next.bonus.set(static_cast<std::size_t>(h.id));
            bonus(next, w, left - 1, 0, p / static_cast<double>(owned_.size()));
        }
    }

    void end(const chest& c, double p) {
        for (std::size_t r = 1; r < c.rarities.size(); ++r)
            if (c.rarities.test(r)) out.hero[r] += p;
        if (c.heroes.any()) out.new_hero += p;
        if (c.tokens) out.tokens += p;
        if (c.cristal_bonus) out.cristals += p;
        if (c.bonus.any()) out.power += p;
        if (c.heroes.none() && !c.tokens && !c.cristal_bonus && c.bonus.none()) out.nothing += p;
    }

    bool owns(int id) const {
        for (const Hero& h : owned_)
            if (h.id == id) return true;
        return false;
    }

    int kind_;
    const std::vector<Hero>& owned_;
};

TEST_F(chest_odds_test, the_figures_are_the_exact_sum_over_every_way_a_chest_can_go) {
    for (const profile& p : profiles()) {
        if (!p.enumerable) continue;
        SCOPED_TRACE(p.name);
        const std::vector<Hero> owned = heroes_of(p.owned);
        const chest_odds::odds shown =
            chest_odds::compute(p.kind, p.weights, owned, Resources_load::list_hero);
        enumeration every(p.kind, owned);
        every.run(cr::from_profile(p.weights));
        EXPECT_LT(shown.left_out, 1e-12);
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

TEST_F(chest_odds_test, unusable_weights_give_the_odds_of_the_base_weights_as_the_chest_resets_them) {
    const std::vector<Hero> owned = heroes_of({0, 13, 20});
    const std::vector<std::int32_t> base(cr::base_weights.begin(), cr::base_weights.end());
    const chest_odds::odds expected = chest_odds::compute(1, base, owned, Resources_load::list_hero);
    const std::vector<std::vector<std::int32_t>> unusable{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5000, -1, 0, 0, 0, 0, 0, 0, 0, 9000}, {1, 2, 3}, {}};
    for (const auto& w : unusable) {
        const chest_odds::odds shown = chest_odds::compute(1, w, owned, Resources_load::list_hero);
        expect_close(shown, expected, [](double) { return 0.0; });
    }
}

TEST_F(chest_odds_test, what_no_chest_can_give_any_more_is_exact_even_when_ways_are_left_out) {
    const std::vector<Hero> all = Resources_load::list_hero;
    // Every hero owned for a long time: the token weight is gone too, as only a hero found brings it back.
    const chest_odds::odds late = chest_odds::compute(
        1, std::vector<std::int32_t>{27773, 2248, 5585, 1263, 9103, 10031, 4540, 0, 19239, 20213}, all,
        Resources_load::list_hero);
    ASSERT_GT(late.left_out, 1e-3);
    for (std::size_t row : {1, 2, 3, 4, 5, 6, 7, 10}) EXPECT_EQ(late.open[row], 0) << row;
    for (std::size_t row : {0, 8, 9}) EXPECT_GT(late.open[row], 0) << row;
    // A new player's chest leaves nothing open.
    const chest_odds::odds first = chest_odds::compute(1, {}, heroes_of({0}), Resources_load::list_hero);
    for (double open : first.open) EXPECT_EQ(open, 0);
}

TEST_F(chest_odds_test, with_every_hero_owned_no_chest_can_give_one_and_the_rest_still_adds_up) {
    std::vector<Hero> all = Resources_load::list_hero;
    for (const std::vector<std::int32_t>& w :
         {std::vector<std::int32_t>{}, std::vector<std::int32_t>{0, 1, 1, 1, 1, 1, 1, 0, 0, 0}}) {
        const chest_odds::odds shown = chest_odds::compute(4, w, all, Resources_load::list_hero);
        EXPECT_EQ(shown.new_hero, 0);
        for (double h : shown.hero) EXPECT_EQ(h, 0);
        EXPECT_GT(shown.nothing, 0);
        EXPECT_LE(shown.nothing + shown.tokens, 1 + 1e-12);
    }
}

}  // namespace
