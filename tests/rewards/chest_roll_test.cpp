// The chest algorithm against scripted rolls: every draw is given with the range it must be asked
// over, so a wrong range, a missing or an extra draw fails the case. The expected weights were worked
// out apart, in single precision, step by step.
#include "rewards/chest_roll.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using chest_roll::power_entry;
using chest_roll::step;
using chest_roll::weights;

// Stands in for the random source. It hands out the scripted values in order and notes mismatches
// in `faults` instead of failing at once, so the test body can report all of them after the roll
// has ended.
struct scripted : chest_roll::draws {
    struct draw {
        int lo, hi, value;
    };
    std::vector<draw> list;
    std::size_t next = 0;
    std::vector<std::string> faults;

    explicit scripted(std::vector<draw> l) : list(std::move(l)) {}
    int range(int lo, int hi) override {
        // Past the end of the script `next` stays where it is, so an extra draw shows up only in
        // `faults`. Returning `lo` keeps the answer inside the range asked for and lets the roll
        // run on.
        if (next >= list.size()) {
            faults.push_back("an extra draw over " + std::to_string(lo) + ".." + std::to_string(hi));
            return lo;
        }
        // The position moves on even when the range is wrong and the scripted value is still
        // returned, so one bad range does not shift the draws after it.
        const draw d = list[next++];
        if (d.lo != lo || d.hi != hi)
            faults.push_back("draw " + std::to_string(next - 1) + " asked over " + std::to_string(lo) + ".." +
                             std::to_string(hi) + ", scripted over " + std::to_string(d.lo) + ".." +
                             std::to_string(d.hi));
        return d.value;
    }
};

scripted::draw coins(int v) {
    return {40, 70, v};
}
scripted::draw main_draw(int v) {
    return {0, 100, v};
}
scripted::draw points(int v) {
    return {11, 15, v};
}
// Picks position `index` among `of` candidates. The range is inclusive, hence `of - 1`; a single
// candidate is still drawn for, over 0..0, so who(0, 1) must stay in the script.
scripted::draw who(int index, int of) {
    return {0, of - 1, index};
}
scripted::draw bonus(int v) {
    return {0, 100000, v};
}
scripted::draw crystals(int v) {
    return {3, 10, v};
}
// The rescaled base adds up to 99992 and later rescales bring it to 99999, so a draw of 100000
// falls past every slot and uses up a bonus roll without an outcome.
constexpr int nothing = 100000;  // at or past the last threshold

Hero hero(int id, int rarity, int chest) {
    Hero h;
    h.id = id;
    h.rarity = rarity;
    h.chest_n = chest;
    return h;
}

// Two starters, rarity-1 and rarity-2 heroes of chest 0, heroes of chest 3, and a special hero that
// would fit chest 0 but is above id 111.
const std::vector<Hero> table{hero(0, 0, 0),  hero(5, 0, 0),  hero(12, 1, 0), hero(13, 1, 0),
                              hero(14, 2, 0), hero(15, 2, 3), hero(16, 1, 3), hero(112, 1, 0)};

// Rarity and chest are filled with 0 whatever `table` says. The case owning hero 14 still expects
// rarity 2 to be exhausted, so owned heroes have to be matched by id.
std::vector<Hero> owning(const std::vector<int>& ids) {
    std::vector<Hero> owned;
    for (int id : ids) owned.push_back(hero(id, 0, 0));
    return owned;
}

// The base weights in the form a profile stores them. It has to stay above `cases`, whose rows
// copy it: objects like these are built in the order they are written in the file.
const std::vector<std::int32_t> base(chest_roll::base_weights.begin(), chest_roll::base_weights.end());
// One rescale of the base. Fractions are cut off, which is why the sum is 99992 and not a round
// 100000.
constexpr weights rescaled_base{71975, 3999, 1999, 999, 499, 351, 173, 2999, 7999, 8999};
// The base after three rescales, one for each bonus roll. Only the first weight is large enough to
// gain whole units, going 71975, 71980, 71982; the others gain less than one and are cut back to
// the same number.
constexpr weights rescaled_thrice{71982, 3999, 1999, 999, 499, 351, 173, 2999, 7999, 8999};

// One chest: what goes into the roll (kind, owned ids, stored weights, scripted draws), then all
// that must come out of it.
struct chest_case {
    const char* name;
    int kind;
    std::vector<int> owned;
    std::vector<std::int32_t> stored;
    // The coins draw must come first, because the test reads the expected coins from the front of
    // this list.
    std::vector<scripted::draw> draws;
    // One step per item revealed, not per draw: power for a hero who already has an entry, or a
    // second token outcome, adds no step.
    std::vector<step> steps;
    // Hero id and summed points, in the order the heroes were first drawn. Draws of 11, 15 and 13
    // for hero 0 make the single entry {0, 39}.
    std::vector<power_entry> main_power;
    std::vector<power_entry> bonus_power;
    int cristal_count;
    bool cristal_bonus;
    int token_count;
    std::vector<int> heroes;
    // The weights left when the chest is done, including the change made by the last bonus roll.
    weights after;
    // How often the weights had to be put back to the base. It comes last with a default so that
    // rows with usable weights can leave it out.
    int resets = 0;
};

// Each script runs coins, three main rolls, then the bonus rolls. A bonus draw is placed by the
// running sum of the weights. On the rescaled base, below 71975 is empty, 72000 is a rarity-1 hero
// (up to 75974), 76000 rarity 2 (up to 77973), 80000 tokens (from 79995), 85000 crystals (from
// 82994) and 95000 power (from 90993). The bounds move as weights change: a hero found lowers the
// first weight to 67860, so 70000 then hits rarity 1. A new row needs its draws checked against
// the weights at that point.
const chest_case cases[] = {
    {"an empty first bonus roll drops the rest; three draws for one hero are one entry",
     0,
     {0},
     base,
     {coins(40), main_draw(100), points(11), who(0, 1), main_draw(35), points(15), who(0, 1), main_draw(90),
      points(13), who(0, 1), bonus(0)},
     {step::coins, step::main_power},
     {{0, 39}},
     {},
     0,
     false,
     0,
     {},
     {65867, 4114, 2284, 1372, 918, 784, 625, 2741, 10145, 11145}},
    {"main crystals at 34 or less, once; draws past the last threshold change nothing",
     0,
     {0, 5},
     base,
     {coins(70), main_draw(34), crystals(10), main_draw(0), points(12), who(1, 2), main_draw(60), points(14),
      who(0, 2), bonus(nothing), bonus(nothing), bonus(nothing)},
     {step::coins, step::main_cristal, step::main_power, step::main_power},
     {{5, 12}, {0, 14}},
     {},
     10,
     false,
     0,
     {},
     rescaled_thrice},
    {"a second crystal outcome is rolled again without using up a bonus roll",
     0,
     {0},
     base,
     {coins(55), main_draw(0), crystals(3), main_draw(50), points(11), who(0, 1), main_draw(50), points(11),
      who(0, 1), bonus(85000), bonus(nothing), bonus(nothing), bonus(nothing)},
     {step::coins, step::main_cristal, step::main_power},
     {{0, 22}},
     {},
     3,
     false,
     0,
     {},
     rescaled_thrice},
    {"an exhausted rarity closes its slot and rolls again; ids above 111 never come",
     0,
     {0, 14},
     base,
     {coins(41), main_draw(50), points(11), who(0, 2), main_draw(50), points(11), who(0, 2), main_draw(50),
      points(11), who(0, 2), bonus(76000), bonus(75000), who(1, 2), bonus(nothing), bonus(nothing)},
     {step::coins, step::main_power, step::hero},
     {{0, 33}},
     {},
     0,
     false,
     0,
     {13},
     {67949, 3697, 1845, 940, 469, 330, 163, 2827, 10375, 11404}},
    {"two hero outcomes grant two heroes; a third finds the rarity exhausted by this chest",
     0,
     {0},
     base,
     {coins(40), main_draw(50), points(11), who(0, 1), main_draw(50), points(11), who(0, 1), main_draw(50),
      points(11), who(0, 1), bonus(72000), who(0, 2), bonus(70000), who(0, 1), bonus(65000), bonus(nothing)},
     {step::coins, step::main_power, step::hero, step::hero},
     {{0, 33}},
     {},
     0,
     false,
     0,
     {12, 13},
     {66032, 0, 1945, 972, 485, 340, 167, 2930, 13019, 14105}},
    {"a chest of kind 3 draws only from kind 3",
     3,
     {0},
     base,
     {coins(40), main_draw(50), points(11), who(0, 1), main_draw(50), points(11), who(0, 1), main_draw(50),
      points(11), who(0, 1), bonus(72000), who(0, 1), bonus(nothing), bonus(nothing)},
     {step::coins, step::main_power, step::hero},
     {{0, 33}},
     {},
     0,
     false,
     0,
     {16},
     {67865, 3768, 1882, 940, 467, 330, 162, 2826, 10366, 11393}},
    {"two token outcomes are one item of 1000",
     0,
     {0},
     base,
     {coins(40), main_draw(50), points(11), who(0, 1), main_draw(50), points(11), who(0, 1), main_draw(50),
      points(11), who(0, 1), bonus(80000), bonus(80000), bonus(nothing)},
     {step::coins, step::main_power, step::tokens},
     {{0, 33}},
     {},
     0,
     false,
     1000,
     {},
     rescaled_thrice},
    {"bonus power for a hero without a main entry is a bonus item; then an empty roll",
     0,
     {0, 5},
     base,
     {coins(40), main_draw(50), points(11), who(0, 2), main_draw(50), points(11), who(0, 2), main_draw(50),
      points(11), who(0, 2), bonus(95000), points(15), who(1, 2), bonus(0)},
     {step::coins, step::main_power, step::bonus_power},
     {{0, 33}},
     {{5, 15}},
     0,
     false,
     0,
     {},
     {63616, 4427, 2662, 1783, 1347, 1220, 1068, 2644, 10107, 11121}},
    {"bonus power for a hero with a main entry joins that entry",
     0,
     {0, 5},
     base,
     {coins(40), main_draw(50), points(11), who(0, 2), main_draw(50), points(11), who(0, 2), main_draw(50),
      points(11), who(0, 2), bonus(95000), points(15), who(0, 2), bonus(0)},
     {step::coins, step::main_power},
     {{0, 48}},
     {},
     0,
     false,
     0,
     {},
     {63616, 4427, 2662, 1783, 1347, 1220, 1068, 2644, 10107, 11121}},
    {"weights summing to 0 are put back to the base before the rescale",
     0,
     {0},
     std::vector<std::int32_t>(10, 0),
     {coins(40), main_draw(100), points(11), who(0, 1), main_draw(100), points(11), who(0, 1), main_draw(100),
      points(11), who(0, 1), bonus(0)},
     {step::coins, step::main_power},
     {{0, 33}},
     {},
     0,
     false,
     0,
     {},
     {65867, 4114, 2284, 1372, 918, 784, 625, 2741, 10145, 11145},
     1},
    {"a negative weight or a list that is not ten is the base",
     0,
     {0},
     {71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, -1},
     {coins(40), main_draw(100), points(11), who(0, 1), main_draw(100), points(11), who(0, 1), main_draw(100),
      points(11), who(0, 1), bonus(0)},
     {step::coins, step::main_power},
     {{0, 33}},
     {},
     0,
     false,
     0,
     {},
     {65867, 4114, 2284, 1372, 918, 784, 625, 2741, 10145, 11145},
     1},
};

class chest_rolls : public ::testing::TestWithParam<chest_case> {};

// Runs one row of `cases` through the whole roll and compares every part of the result.
TEST_P(chest_rolls, give_the_content_and_weights_worked_out_by_hand) {
    const chest_case& c = GetParam();
    scripted random(c.draws);
    const std::vector<Hero> owned = owning(c.owned);
    const auto rolled = chest_roll::roll(c.kind, c.stored, owned, table, random);
    // Stops here on a refused roll, since the lines below read through the optional.
    ASSERT_TRUE(rolled.has_value());
    // Reported ahead of the contents, because a draw over the wrong range often explains the
    // differences that follow.
    for (const std::string& f : random.faults) ADD_FAILURE() << f;
    // Catches missing draws only; extra ones leave `next` at the end of the list and are in
    // `faults`.
    EXPECT_EQ(random.next, c.draws.size()) << "draws left unused";
    EXPECT_EQ(rolled->steps, c.steps);
    EXPECT_EQ(rolled->main_power, c.main_power);
    EXPECT_EQ(rolled->bonus_power, c.bonus_power);
    EXPECT_EQ(rolled->cristal_count, c.cristal_count);
    EXPECT_EQ(rolled->cristal_bonus, c.cristal_bonus);
    EXPECT_EQ(rolled->token_count, c.token_count);
    EXPECT_EQ(rolled->heroes, c.heroes);
    EXPECT_EQ(rolled->weights_after, c.after);
    EXPECT_EQ(rolled->weight_resets, c.resets);
    EXPECT_EQ(rolled->coins, c.draws.front().value);
    // The counters are the reveal steps split into main and bonus.
    int main_steps = 0;
    for (step s : c.steps)
        main_steps += (s == step::coins || s == step::main_power || s == step::main_cristal);
    EXPECT_EQ(rolled->main_items, main_steps);
    // Whatever is not a main step counts as bonus. Coins, main power and two heroes give 2 main
    // items and 2 bonus items.
    EXPECT_EQ(rolled->bonus_items, static_cast<int>(c.steps.size()) - main_steps);
}

INSTANTIATE_TEST_SUITE_P(table, chest_rolls, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<chest_case>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used in place of the row's sentence.
                             return "case_" + std::to_string(info.index);
                         });

TEST(chest_weights, the_first_rescale_of_the_base_and_each_group_after_it) {
    weights w = chest_roll::base_weights;
    // False means the weights were usable and no reset was needed.
    EXPECT_FALSE(chest_roll::rescale(w));
    EXPECT_EQ(w, rescaled_base);

    struct group_case {
        int (*apply)(weights&);
        weights expected;
    };
    const group_case groups[] = {
        {chest_roll::apply_pity, {65867, 4114, 2284, 1372, 918, 784, 625, 2741, 10145, 11145}},
        {chest_roll::apply_hero_found, {67860, 3768, 1882, 940, 467, 330, 162, 2826, 10366, 11393}},
        {chest_roll::apply_found, {69513, 4341, 2411, 1448, 969, 828, 660, 2893, 7958, 8974}},
    };
    for (const group_case& g : groups) {
        // Every group starts from its own copy, so the expected numbers do not depend on the order
        // of the groups.
        weights x = rescaled_base;
        EXPECT_EQ(g.apply(x), 0);
        EXPECT_EQ(x, g.expected);
        chest_roll::rescale(x);
        // Rounding must not push the sum over the scale, or the last slot would reach beyond it.
        // The sum starts from 0LL so that it is taken in a wider type than the weights.
        EXPECT_LE(std::accumulate(x.begin(), x.end(), 0LL), chest_roll::scale);
    }
}

TEST(chest_weights, unusable_weights_are_reset_to_the_base) {
    // Two ways to be unusable: a sum of 0, and a single negative entry although the sum, 85, is
    // positive.
    for (weights w : {weights{}, weights{-5, 10, 10, 10, 10, 10, 10, 10, 10, 10}}) {
        EXPECT_TRUE(chest_roll::rescale(w));
        // The reset comes before the rescale, so the result is the rescaled base and not the base
        // itself.
        EXPECT_EQ(w, rescaled_base);
    }
    // Nine positive weights, so the length alone makes the list unusable. Reading a profile does
    // not rescale, hence the plain base is expected.
    const std::vector<std::int32_t> nine(9, 1000);
    bool reset = false;
    EXPECT_EQ(chest_roll::from_profile(nine, &reset), chest_roll::base_weights);
    EXPECT_TRUE(reset);
}

// Every draw the same: crystals first, then every bonus roll lands on crystals again.
struct stuck : chest_roll::draws {
    int calls = 0;
    int range(int lo, int hi) override {
        ++calls;
        // Only bonus draws have 100000 as their upper end; main draws end at 100. The value 85000
        // lies in the crystals slot, which runs from 82994 to 90993 on the rescaled base.
        if (hi == 100000) return 85000;
        // The lowest value makes the first main draw 0, which gives the chest its one crystals
        // item, so crystals in a bonus roll can only be rolled again.
        return lo;
    }
};

TEST(chest_refusals, a_roll_that_can_never_settle_gives_up_and_a_bad_kind_draws_nothing) {
    const std::vector<Hero> owned = owning({0});
    stuck random;
    const auto rolled = chest_roll::roll(0, base, owned, table, random);
    ASSERT_TRUE(rolled.has_value());
    // Every bonus roll runs out of attempts and is counted as lost; the chest itself still comes
    // back with its main items.
    EXPECT_EQ(rolled->lost_rolls, chest_roll::bonus_rolls);
    EXPECT_FALSE(rolled->has_bonus());
    // Bounds the total work: the attempts of all bonus rolls together with the few main draws must
    // stay under this number.
    EXPECT_LT(random.calls, 4 * chest_roll::max_attempts);

    // One kind below the range and one above it.
    for (int kind : {-1, 5}) {
        stuck none;
        EXPECT_FALSE(chest_roll::roll(kind, base, owned, table, none).has_value());
        // The kind is checked before anything is drawn, so a refused chest does not advance the
        // random source.
        EXPECT_EQ(none.calls, 0);
    }
}

}  // namespace
