#include "shop/chest_odds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "rewards/chest_roll.h"
#include "shop/chest_odds_table.h"

namespace chest_odds {

namespace {

namespace cr = chest_roll;

constexpr double draw_values = cr::scale + 1.0;  // a bonus draw is one of 0..100000
constexpr double main_values = 101.0;            // a main draw is one of 0..100
constexpr double main_cristal_values = cr::main_cristal_draw + 1.0;
// Where a crystal re-roll comes back to the same weights with a chance of at most this, its repeats
// are summed as a series and the roll's 1,000-attempt bound is left aside: a roll re-rolls an
// exhausted rarity only a few dozen times at most (each time one more hero slot is zero, and only a
// sum of zero brings them back), so reaching the bound takes over 950 crystal re-rolls, a chance below
// 0.95^950 < 1e-21.
constexpr double settling = 0.95;

cr::weights rescaled(cr::weights w) {
    cr::rescale(w);
    return w;
}

// The walk's weights have all been rescaled, so none is negative, and the sum that each next rescale
// starts from is known: it is taken once per attempt instead of once per rescale.
long long sum_of(const cr::weights& w) {
    long long sum = 0;
#pragma GCC unroll 10
    for (std::int32_t v : w) sum += v;
    return sum;
}

// Rescaled weights `w`, adding up to `sum`, rescaled once more.
cr::weights rescaled(cr::weights w, long long sum) {
    if (sum > 0)
        cr::rescale_usable(w, sum);
    else
        cr::rescale(w);
    return w;
}

// Rescaled weights `w`, adding up to `sum`, with slot `slot` closed and rescaled.
cr::weights closed(cr::weights w, int slot, long long sum) {
    sum -= w[static_cast<std::size_t>(slot)];
    w[static_cast<std::size_t>(slot)] = 0;
    return rescaled(w, sum);
}

// What a chest holds so far, as the figures see it: bit r a hero of rarity r (1..6), then tokens,
// bonus crystals and the main crystal item, and above them how many bonus power outcomes came.
using holding = std::uint16_t;
constexpr holding token_bit = 1u << 7, cristal_bit = 1u << 8, main_cristal_bit = 1u << 9;
constexpr holding bonus_items = 0x1FE;  // heroes, tokens and bonus crystals
constexpr int power_shift = 10;
constexpr std::size_t holdings_count = std::size_t{1} << (power_shift + 2);

holding with_power(holding h) {
    return static_cast<holding>(h + (1u << power_shift));
}
int power_outcomes(holding h) {
    return h >> power_shift;
}

// Everything one attempt of a bonus roll depends on: the weights it draws from (already rescaled),
// the crystal item, and the heroes left of each rarity (counted up to the rolls there are).
struct attempt {
    cr::weights w{};
    std::array<std::uint8_t, 7> left{};
    bool cristal = false;
    bool operator==(const attempt&) const = default;
    bool exhausted(int rarity) const { return left[static_cast<std::size_t>(rarity)] == 0; }
};

// A hash of whole 64-bit words: each multiplied by a constant of its own, so that the products do not
// wait on one another, and the sum mixed once at the end.
template <std::size_t words>
std::uint64_t hash_of_words(const void* data, std::uint64_t seed) {
    static constexpr std::array<std::uint64_t, 6> factor{0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full,
                                                         0x165667B19E3779F9ull, 0xD6E8FEB86659FD93ull,
                                                         0xFF51AFD7ED558CCDull, 0xC4CEB9FE1A85EC53ull};
    static_assert(words <= factor.size());
    std::array<std::uint64_t, words> word;
    std::memcpy(word.data(), data, sizeof word);
    std::uint64_t h = seed;
    for (std::size_t i = 0; i < words; ++i) h += word[i] * factor[i];
    h ^= h >> 32;
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

std::uint64_t hash_of(const cr::weights& w, std::uint64_t seed) {
    static_assert(sizeof w % 8 == 0 && std::has_unique_object_representations_v<cr::weights>);
    return hash_of_words<sizeof w / 8>(w.data(), seed);
}

std::uint64_t hash_of(const attempt& a) {
    static_assert(sizeof a % 8 == 0 && std::has_unique_object_representations_v<attempt>);
    return hash_of_words<sizeof a / 8>(&a, 2);
}

struct weights_hash {
    std::size_t operator()(const cr::weights& w) const noexcept { return static_cast<std::size_t>(hash_of(w, 3)); }
};

struct attempt_hash {
    std::size_t operator()(const attempt& a) const noexcept { return static_cast<std::size_t>(hash_of(a)); }
};

// The chests that make one attempt, by what they hold, each with its share of all chests: chests
// holding different things that reach the same weights make the attempt once. Most attempts are made
// by chests holding one to four different things, kept in place; more go to a list of their own.
class holdings {
  public:
    void add(holding h, double p) {
        total_ += p;
        for (std::size_t i = 0; i < count_; ++i)
            if (at(i).first == h) {
                at(i).second += p;
                return;
            }
        if (count_ < near_.size())
            near_[count_] = {h, p};
        else
            more_.emplace_back(h, p);
        ++count_;
    }
    // All of `other`, scaled by `p`, each adding `gained` (and with `power`, one power outcome).
    void add(const holdings& other, double p, holding gained = 0, bool power = false) {
        other.each([&](holding h, double q) {
            const holding with = static_cast<holding>(h | gained);
            add(power ? with_power(with) : with, q * p);
        });
    }
    double total() const { return total_; }
    // Calls `f(holding, share)` for each.
    template <class F>
    void each(F&& f) const {
        for (std::size_t i = 0; i < count_; ++i) f(at(i).first, at(i).second);
    }

  private:
    using share = std::pair<holding, double>;
    share& at(std::size_t i) { return i < near_.size() ? near_[i] : more_[i - near_.size()]; }
    const share& at(std::size_t i) const { return i < near_.size() ? near_[i] : more_[i - near_.size()]; }

    std::array<share, 4> near_{};
    std::vector<share> more_;
    std::size_t count_ = 0;
    double total_ = 0;
};

// The chests at one point of the walk, by the attempt they make next.
using chests = table<attempt, holdings, attempt_hash>;

// The last roll's endings from one attempt (see chest_walk): 0 nothing, 1..6 a hero of that rarity,
// 7 tokens, 8 crystals, 9 power.
constexpr int last_endings_count = 10;

struct last_endings {
    std::array<double, last_endings_count> p{};
    double left_out = 0;   // re-rolls too rare to follow, as a share of this attempt
    bool settled = false;  // false: its re-rolls need the bound of attempts followed one by one
    bool working = false;
};

// Each slot's chance: its share of the draws 0..100000, those below its threshold and at or above the
// one before; last, the share past every threshold.
std::array<double, cr::slot_count + 1> shares(const cr::weights& w) {
    constexpr double per_draw = 1 / draw_values;  // a product is as good as the quotient here, and quicker
    std::array<double, cr::slot_count + 1> share;
    // Rescaled weights, as nearly all are, never reach past the last draw: each share is its weight.
    // Both runs are written out in full, without a way out: the walk takes shares millions of times.
    long long total = 0;
    std::int32_t bits = 0;  // its sign bit is set when a weight is negative
#pragma GCC unroll 10
    for (std::int32_t v : w) {
        bits |= v;
        total += v;
    }
    if (bits >= 0 && total <= cr::scale + 1) {
#pragma GCC unroll 10
        for (std::size_t slot = 0; slot < w.size(); ++slot) share[slot] = static_cast<double>(w[slot]) * per_draw;
        share[cr::slot_count] = static_cast<double>(cr::scale + 1 - total) * per_draw;
        return share;
    }
    long long below = 0;
    for (int slot = 0; slot < cr::slot_count; ++slot) {
        const long long from = std::min<long long>(below, cr::scale + 1);
        below = std::min<long long>(below + w[static_cast<std::size_t>(slot)], cr::scale + 1);
        share[static_cast<std::size_t>(slot)] = static_cast<double>(below - from) * per_draw;
    }
    share[cr::slot_count] = static_cast<double>(cr::scale + 1 - below) * per_draw;
    return share;
}

holding gained_by(int ending) {
    if (ending >= 1 && ending <= 6) return static_cast<holding>(1u << ending);
    if (ending == 7) return token_bit;
    if (ending == 8) return cristal_bit;
    return 0;
}

// The chest's three bonus rolls over every chest at once. The first two are walked attempt by
// attempt, a generation at a time (the first attempt of every chest, then every re-roll), so the many
// orders in which exhausted rarities close meet wherever their weights are equal. The last roll needs
// no weights after it: its endings from each attempt are worked out once, with the re-rolls they lead
// to, and shared by every chest and every earlier attempt that reaches it. A crystal re-roll coming
// back to the same weights is a series summed at once.
class chest_walk {
  public:
    // `budget`: attempts to work out following every way (see `spend`).
    explicit chest_walk(long budget) : budget_(budget), ends_(holdings_count, 0.0), lost_(holdings_count, 0.0) {
        // Room for the longest walks measured, reserved but not touched: growing by doubling touched
        // the long-time owner's 4 MB of tables twice over, and on the first tap every first touch of
        // a page is a fault (some 3 µs each on the build machine).
        for (chests* c : {&level_, &next_roll_, &again_}) c->reserve(8192);
        after_found_.reserve(8192);
        after_hero_found_.reserve(8192);
        last_endings_.reserve(16384);
        endings_.reserve(16384);
    }

    // Ready for another chest, keeping the memory the last one took. Every member below is put back
    // here.
    void reset() {
        mark_ = 0;
        rare_ = 0;
        work_ = 0;
        next_mark_ = 0;
        last_ = false;
        rolls_after_ = 0;
        left_out_ = 0;
        std::fill(ends_.begin(), ends_.end(), 0.0);
        std::fill(lost_.begin(), lost_.end(), 0.0);
        level_.clear();
        next_roll_.clear();
        again_.clear();
        after_found_.clear();
        after_hero_found_.clear();
        last_endings_.clear();
        endings_.clear();
    }

    // The chests making the first roll's first attempt.
    chests& first() { return level_; }

    void run() {
        for (int roll = 0; roll < cr::bonus_rolls; ++roll) {
            last_ = roll + 1 == cr::bonus_rolls;
            mark_ = std::max(mark_, budget_ * roll_share[static_cast<std::size_t>(roll)] / roll_share.back());
            rolls_after_ = cr::bonus_rolls - roll - 1;
            next_mark_ = next_roll_chests;
            if (last_) last_roll();  // what the memoised endings cannot settle is walked below
            next_roll_.clear();
            one_roll();
            level_.swap(next_roll_);
        }
    }

    double left_out() const { return left_out_; }
    // The share of all chests that ended holding `h`.
    double ended(holding h) const { return ends_[h]; }
    // The share of all chests left out while holding `h`: what they held then is theirs for good.
    double lost(holding h) const { return lost_[h]; }

  private:
    // The chests at the last roll: those whose endings settle go into the figures; the rest stay.
    void last_roll() {
        // The likeliest first, so that re-rolls they share are followed as far as the likeliest asks.
        std::vector<std::pair<double, const chests::entry*>> by_share;
        by_share.reserve(level_.size());
        for (const auto& entry : level_) by_share.emplace_back(entry.second.total(), &entry);
        std::sort(by_share.begin(), by_share.end(),
                  [](const auto& x, const auto& y) { return x.first > y.first; });
        chests& rest = again_;
        rest.clear();
        for (const auto& [p, entry] : by_share) {
            const auto& [a, held] = *entry;
            if (p < rare_) {
                settle_at_once(a, held, 1, true);
                continue;
            }
            const last_endings& e = endings_of(a, p);
            if (!e.settled) {
                rest[a].add(held, 1);
                continue;
            }
            left_out_ += p * e.left_out;
            held.each([&](holding h, double q) {
                credit(e, h, q, ends_);
                lost_[h] += q * e.left_out;
            });
        }
        level_.swap(rest);
    }

    // The last roll's endings from attempt `a`, first reached by a share `mass` of all chests (which
    // decides the re-rolls too rare to follow). The reference lasts until the next call.
    const last_endings& endings_of(const attempt& a, double mass) {
        attempt key = a;
        for (std::uint8_t& left : key.left) left = std::min<std::uint8_t>(left, 1);
        auto [found, fresh] = last_endings_.try_emplace(key);
        if (!fresh) return endings_[*found];  // worked out, or being worked out: a loop, walked one by one
        const std::size_t at = endings_.size();
        *found = static_cast<std::uint32_t>(at);
        endings_.emplace_back();
        spend();
        const std::array<double, cr::slot_count + 1> share = shares(a.w);
        auto q = [&share](int slot) { return share[static_cast<std::size_t>(slot)]; };
        const long long sum = sum_of(a.w);
        const cr::weights settles = key.cristal && q(8) > 0 ? rescaled(a.w, sum) : a.w;
        const bool repeats = key.cristal && q(8) > 0 && settles == a.w;
        if (repeats && q(8) > settling) return endings_[at];
        endings_[at].working = true;  // what the re-rolls below meet of it while it is worked out
        last_endings e;
        const double times = repeats ? 1 / (1 - q(8)) : 1;
        bool settled = true;
        auto follow = [&](const attempt& next, double chance) {
            if (mass * chance < rare_) {
                const last_endings first = first_attempt_endings(next);
                for (std::size_t t = 0; t < first.p.size(); ++t) e.p[t] += chance * first.p[t];
                e.left_out += chance * first.left_out;
                return;
            }
            const last_endings& later = endings_of(next, mass * chance);
            if (!later.settled || later.working) {
                settled = false;
                return;
            }
            for (std::size_t t = 0; t < later.p.size(); ++t) e.p[t] += chance * later.p[t];
            e.left_out += chance * later.left_out;
        };
        e.p[0] += times * (q(cr::slot_count) + q(0));
        for (int r = 1; r <= 6; ++r) {
            if (q(r) == 0) continue;
            if (!key.exhausted(r)) {
                e.p[static_cast<std::size_t>(r)] += times * q(r);
                continue;
            }
            attempt next = key;
            next.w = closed(a.w, r, sum);
            follow(next, times * q(r));
        }
        e.p[7] += times * q(7);
        if (!key.cristal) {
            e.p[8] += times * q(8);
        } else if (q(8) > 0 && !repeats) {
            attempt again = key;  // the next attempt rescales the same weights once more
            again.w = settles;
            follow(again, times * q(8));
        }
        e.p[9] += times * q(9);
        e.settled = settled;
        return endings_[at] = e;
    }

    // The last roll's endings from attempt `a` that its own draw settles: everything but the re-rolls,
    // which are left out.
    static last_endings first_attempt_endings(const attempt& a) { return draw_endings(a, shares(a.w)); }

    // The same, from the attempt's shares.
    static last_endings draw_endings(const attempt& a, const std::array<double, cr::slot_count + 1>& share) {
        last_endings e;
        auto q = [&share](int slot) { return share[static_cast<std::size_t>(slot)]; };
        e.p[0] = q(cr::slot_count) + q(0);
        for (int r = 1; r <= 6; ++r) {
            if (a.exhausted(r))
                e.left_out += q(r);
            else
                e.p[static_cast<std::size_t>(r)] = q(r);
        }
        e.p[7] = q(7);
        if (a.cristal)
            e.left_out += q(8);
        else
            e.p[8] = q(8);
        e.p[9] = q(9);
        e.settled = true;
        return e;
    }

    // A share `p` of the chests `held`, each adding `gained` (and with `power`, one power outcome), too
    // rare to follow further, is about to make attempt `a`: what that attempt's own draw settles for
    // good is counted and the rest left out. In the last roll that is every ending but a re-roll.
    // Before it, the empty outcome ends the chest, and any other item the draw gives is the chest's
    // for good: it is left out holding it. Far cheaper than following them, and it leaves out a
    // fraction of what dropping them would.
    void settle_at_once(const attempt& a, const holdings& held, double p, bool in_last_roll, holding gained = 0,
                        bool power = false) {
        if (held.total() * p < rare_ * dropped) {  // not worth even its draw: left out holding what it holds
            left_out_ += held.total() * p;
            held.each([&](holding h, double q) {
                const holding with = static_cast<holding>(h | gained);
                lost_[power ? with_power(with) : with] += q * p;
            });
            return;
        }
        const std::array<double, cr::slot_count + 1> share = shares(a.w);
        last_endings e = draw_endings(a, share);
        const double empty = share[0];
        if (!in_last_roll) e.p[0] = share[cr::slot_count];  // past the last threshold: the chest goes on
        left_out_ += held.total() * p * (in_last_roll ? e.left_out : 1 - empty);
        held.each([&](holding h, double q) {
            holding with = static_cast<holding>(h | gained);
            if (power) with = with_power(with);
            if (in_last_roll) {
                credit(e, with, q * p, ends_);
            } else {
                ends_[with] += q * p * empty;
                credit(e, with, q * p, lost_);
            }
            lost_[with] += q * p * e.left_out;
        });
    }

    // Chests holding `h`, a share `p` of all, ending the draw as `e` says, filed by what they then hold
    // in `into` (`ends_`, or `lost_` for chests left out after it).
    static void credit(const last_endings& e, holding h, double p, std::vector<double>& into) {
        for (int t = 0; t < last_endings_count; ++t)
            if (const double pt = e.p[static_cast<std::size_t>(t)]; pt > 0)
                into[t == 9 ? with_power(h) : static_cast<holding>(h | gained_by(t))] += p * pt;
    }

    // The roll made by the chests of `level_`, attempt by attempt, into `next_roll_`.
    void one_roll() {
        for (int made = 0; made < cr::max_attempts && !level_.empty(); ++made) {
            again_.clear();
            for (const auto& [a, held] : level_) {
                const double p = held.total();
                if (p < rare_) {
                    settle_at_once(a, held, 1, last_);
                    continue;
                }
                spend();
                step(a, held, cr::max_attempts - made, again_, next_roll_);
            }
            level_.swap(again_);
        }
        // Still re-rolling after the last attempt: the roll yields nothing and changes nothing.
        for (const auto& [a, held] : level_) {
            attempt unchanged = a;
            unchanged.w = rescaled(a.w);
            ended_roll(unchanged, held, 1, next_roll_);
        }
    }

    // One attempt worked out. Every way is followed while the work stays within the share of the
    // budget of the rolls made so far; past it, ways reached by less than 1e-10 of all chests are
    // settled at once (`settle_at_once`), and ten times likelier ones for each further sixteenth of
    // the budget. The closed rarities of a player owning most heroes meet in any order in every
    // roll, and the truncating rescale keeps nearly every order's weights apart: following every way
    // would take millions of attempts.
    void spend() {
        if (++work_ <= mark_) return;
        rare_ = rare_ == 0 ? 1e-10 : rare_ * 10;
        mark_ += budget_ / 16;
    }

    // The attempts the next roll starts from, each made into an entry of its own, cost more than the
    // attempts counted by `spend`, and each brings the next roll's closings with it: a late player
    // owning all but a hero or two of some rarities reaches over 10,000 distinct ones in the second
    // roll, and a player who has owned every hero for long 2,600-2,800 after the first, where
    // following them all took half the walk's time. Past 1,500 of them the bar rises tenfold for
    // every further 400: every profile but the long-time owners' still leaves nothing out, or no
    // more than 1e-4, and their widest range grows from about 0.2-0.4 to 0.4-0.45 points, for a
    // fifth less time.
    static constexpr std::size_t next_roll_chests = 1500;
    static constexpr std::size_t next_roll_chests_step = 400;

    // Ways ten times rarer than the bar are not worth even the draw of their next attempt: for the
    // player who has owned every hero for long they were nearly half the ways settled at once, and
    // leaving them out whole added 6e-4 to the 1.6e-2 then left out.
    static constexpr double dropped = 0.1;

    // How the budget is shared among the rolls, cumulative: the first rolls' chests are few, the last
    // roll's many.
    static constexpr std::array<long, cr::bonus_rolls> roll_share{1, 2, 8};

    // One attempt made by the chests `held` from `a`, with `attempts_left` of the roll's bound.
    void step(const attempt& a, const holdings& held, int attempts_left, chests& again, chests& next_roll) {
        const std::array<double, cr::slot_count + 1> share = shares(a.w);
        auto q = [&share](int slot) { return share[static_cast<std::size_t>(slot)]; };
        const long long sum = sum_of(a.w);
        bool closes = false;
        for (int r = 1; r <= 6; ++r) closes = closes || (q(r) > 0 && a.exhausted(r));
        // A crystal re-roll and a roll that changes nothing both go on with the same weights rescaled
        // once more: rescaled once for both.
        const bool cristal_again = a.cristal && q(8) > 0;
        const cr::weights once_more = cristal_again || !last_ ? rescaled(a.w, sum) : a.w;
        const cr::weights& settles = cristal_again ? once_more : a.w;
        const bool repeats = cristal_again && settles == a.w;
        attempt unchanged = a;  // a roll that changes nothing: the next one rescales the same weights
        if (!last_) unchanged.w = once_more;
        // The attempt's own repeats: coming back with chance x, it is made (1 - x^n) / (1 - x) times in
        // the n attempts left, and x^n of the chests are still re-rolling at the bound. Where other
        // re-rolls leave it too and x is high, the repeats are followed attempt by attempt instead.
        double made = 1;
        if (repeats && (!closes || q(8) <= settling)) {
            const double all_again = std::pow(q(8), attempts_left);
            made = (1 - all_again) / (1 - q(8));
            if (all_again > 0) ended_roll(unchanged, held, all_again, next_roll);
        } else if (repeats) {
            follow(again, a, held, q(8));
        }
        // Past the last threshold: the roll is used and nothing changes.
        if (q(cr::slot_count) > 0) ended_roll(unchanged, held, made * q(cr::slot_count), next_roll);
        if (q(0) > 0)  // nothing: the chest's other rolls are dropped
            held.each([&](holding h, double p) { ends_[h] += p * made * q(0); });
        // Every hero found leaves the same weights, and so do crystals and power: each worked out once,
        // and once for every attempt with the same weights (with and without the crystal item, with
        // other heroes left).
        std::optional<cr::weights> after_hero, after_found;
        auto adjusted = [this](std::optional<cr::weights>& once, const cr::weights& w,
                               int (*group)(cr::weights&)) {
            if (!once && !last_) {
                auto [known, fresh] = (group == cr::apply_found ? after_found_ : after_hero_found_).try_emplace(w);
                if (fresh) {
                    *known = w;
                    group(*known);
                    *known = rescaled(*known);
                }
                once = *known;
            }
            return once ? *once : w;
        };
        for (int r = 1; r <= 6; ++r) {
            if (q(r) == 0) continue;
            attempt next = a;
            if (a.exhausted(r)) {
                // The rarity is closed until an adjustment group opens it again, and the roll is made again.
                next.w = closed(a.w, r, sum);
                follow(again, next, held, made * q(r));
                continue;
            }
            --next.left[static_cast<std::size_t>(r)];
            next.w = adjusted(after_hero, a.w, cr::apply_hero_found);
            ended_roll(next, held, made * q(r), next_roll, gained_by(r));
        }
        if (q(7) > 0) ended_roll(unchanged, held, made * q(7), next_roll, token_bit);
        if (q(8) > 0 && !a.cristal) {
            attempt next = a;
            next.cristal = true;
            next.w = adjusted(after_found, a.w, cr::apply_found);
            ended_roll(next, held, made * q(8), next_roll, cristal_bit);
        } else if (q(8) > 0 && !repeats) {
            attempt next = a;  // the next attempt rescales the same weights once more
            next.w = settles;
            follow(again, next, held, made * q(8));
        }
        if (q(9) > 0) {
            attempt next = a;
            next.w = adjusted(after_found, a.w, cr::apply_found);
            ended_roll(next, held, made * q(9), next_roll, 0, true);
        }
    }

    // The chests `held`, scaled by `p`, ended the roll and make the next roll's first attempt `next`
    // (its weights already adjusted and rescaled), adding `gained` (and with `power`, one power outcome).
    void ended_roll(const attempt& next, const holdings& held, double p, chests& next_roll,
                    holding gained = 0, bool power = false) {
        if (last_) {
            held.each([&](holding h, double q) {
                const holding with = static_cast<holding>(h | gained);
                ends_[power ? with_power(with) : with] += q * p;
            });
            return;
        }
        // Heroes left beyond the rolls still to come make no difference, so such chests meet.
        attempt counted = next;
        for (std::uint8_t& left : counted.left)
            left = std::min(left, static_cast<std::uint8_t>(rolls_after_));
        if (held.total() * p < rare_) {
            settle_at_once(counted, held, p, rolls_after_ == 1, gained, power);
            return;
        }
        auto [to, fresh] = next_roll.try_emplace(counted);
        holdings& into = *to;
        if (fresh && next_roll.size() > next_mark_) {
            rare_ = rare_ == 0 ? 1e-10 : rare_ * 10;
            next_mark_ += next_roll_chests_step;
        }
        into.add(held, p, gained, power);
    }

    // The chests `held`, scaled by `p`, go on to attempt `next` in `to`, unless that way is too rare
    // to follow: then it is settled at once.
    void follow(chests& to, const attempt& next, const holdings& held, double p, holding gained = 0,
                bool power = false) {
        if (held.total() * p < rare_) {
            settle_at_once(next, held, p, last_, gained, power);
            return;
        }
        to[next].add(held, p, gained, power);
    }

    long budget_;
    long mark_ = 0;
    double rare_ = 0;
    long work_ = 0;
    std::size_t next_mark_ = 0;  // distinct attempts the next roll may start from before the bar rises
    bool last_ = false;
    int rolls_after_ = 0;  // rolls still to come after this one
    double left_out_ = 0;
    std::vector<double> ends_;
    std::vector<double> lost_;
    chests level_, next_roll_, again_;
    // The weights an adjustment group and the next roll's rescale make of weights already met.
    table<cr::weights, cr::weights, weights_hash> after_found_, after_hero_found_;
    // The last roll's endings worked out, by attempt: their numbers in `endings_`.
    table<attempt, std::uint32_t, attempt_hash> last_endings_;
    std::vector<last_endings> endings_;
};

// What the main draws leave for the bonus part: whether they gave the crystal item, and the chance of
// each count of distinct heroes holding main power (a bonus power item for one of those merges).
using distinct_heroes = std::vector<double>;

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

// The eleven figures: nothing, hero 1..6, tokens, crystals, power, new hero.
using figures = std::array<double, 11>;

// The chance that every power outcome of a chest holding `h` went to an owned hero with main power,
// so that none of them is a bonus item. Each went to an owned hero drawn at random.
double all_merged(holding h, int owned, const distinct_heroes& main_power) {
    const int powers = power_outcomes(h);
    if (powers == 0 || owned == 0) return 1;
    double merged = 0;
    for (std::size_t m = 0; m < main_power.size(); ++m)
        merged += main_power[m] * std::pow(static_cast<double>(m) / owned, powers);
    return merged;
}

// Adds the chests that ended holding `h` (a share `p` of all) to the figures. Without any owned hero a
// power outcome is no item at all.
void add(figures& f, holding h, double p, int owned, const distinct_heroes& main_power) {
    bool any_hero = false;
    for (int r = 1; r <= 6; ++r)
        if (h & (1u << r)) {
            f[static_cast<std::size_t>(r)] += p;
            any_hero = true;
        }
    if (any_hero) f[10] += p;
    if (h & token_bit) f[7] += p;
    if (h & cristal_bit) f[8] += p;
    const double merged = all_merged(h, owned, main_power);
    f[9] += p * (1 - merged);
    if ((h & bonus_items) == 0) f[0] += p * merged;
}

// What a chest may still get, whatever it holds: rarities with a hero left, and x2 tokens (their
// weight only comes back with a hero found).
struct still_possible {
    std::array<bool, 7> rarity{};
    bool any_hero = false;
    bool tokens = false;
};

// Adds the chests left out while holding `h` (a share `p` of all): what they held is counted, as
// every later roll only adds to it, and where their outcome was still open the figure may be short
// by their share.
void add_left_out(figures& f, figures& open, holding h, double p, int owned, const distinct_heroes& main_power,
                  const still_possible& can) {
    const bool any_hero = (h & 0x7E) != 0;
    for (int r = 1; r <= 6; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (h & (1u << r))
            f[i] += p;
        else if (can.rarity[i])
            open[i] += p;
    }
    if (any_hero)
        f[10] += p;
    else if (can.any_hero)
        open[10] += p;
    if (h & token_bit)
        f[7] += p;
    else if (can.tokens)
        open[7] += p;
    if (h & cristal_bit)
        f[8] += p;
    else if (!(h & main_cristal_bit))
        open[8] += p;
    const double merged = all_merged(h, owned, main_power);
    f[9] += p * (1 - merged);
    if (owned > 0) open[9] += p * merged;
    if ((h & bonus_items) == 0) open[0] += p * merged;
}

// Attempts worked out following every way, about 4 ms: a player with a rarity or two used up needs
// up to some 17000, one owning every hero millions.
constexpr long work_budget = 20000;

}  // namespace

odds compute(int kind, std::span<const std::int32_t> stored_weights, std::span<const Hero> owned,
             std::span<const Hero> table) {
    odds out;
    if (kind < 0 || kind >= cr::chest_kinds) return out;
    attempt start;
    start.w = rescaled(cr::from_profile(stored_weights));
    for (const Hero& h : table) {
        if (h.chest_n != kind || h.rarity < 1 || h.rarity > 6 || h.id > cr::last_chest_hero_id) continue;
        const bool is_owned =
            std::any_of(owned.begin(), owned.end(), [&](const Hero& o) { return o.id == h.id; });
        std::uint8_t& left = start.left[static_cast<std::size_t>(h.rarity)];
        if (!is_owned && left < cr::bonus_rolls) ++left;  // more than the rolls can take makes no difference
    }
    const int n = static_cast<int>(owned.size());
    std::array<double, 2> chance{};
    const std::array<distinct_heroes, 2> power = main_draws(n, chance);
    // One walk per thread, its memory kept from one chest to the next: given back and taken anew on
    // every tap, the megabytes of a long walk cost the system up to half the walk's own time again.
    thread_local chest_walk walk(work_budget);
    walk.reset();
    chests& first = walk.first();
    for (int c = 0; c < 2; ++c) {
        if (chance[static_cast<std::size_t>(c)] == 0) continue;
        attempt a = start;
        a.cristal = c == 1;
        first[a].add(c == 1 ? main_cristal_bit : 0, chance[static_cast<std::size_t>(c)]);
    }
    walk.run();
    still_possible can;
    for (int r = 1; r <= 6; ++r) {
        can.rarity[static_cast<std::size_t>(r)] = !start.exhausted(r);
        can.any_hero = can.any_hero || can.rarity[static_cast<std::size_t>(r)];
    }
    can.tokens = can.any_hero || start.w[7] > 0;
    figures all{}, open{};
    for (std::size_t h = 0; h < holdings_count; ++h) {
        const auto held = static_cast<holding>(h);
        const distinct_heroes& main_power = power[(h & main_cristal_bit) ? 1 : 0];
        if (const double p = walk.ended(held); p > 0) add(all, held, p, n, main_power);
        if (const double p = walk.lost(held); p > 0) add_left_out(all, open, held, p, n, main_power, can);
    }
    out.open = open;
    out.nothing = all[0];
    for (int r = 1; r <= 6; ++r) out.hero[static_cast<std::size_t>(r)] = all[static_cast<std::size_t>(r)];
    out.tokens = all[7];
    out.cristals = all[8];
    out.power = all[9];
    out.new_hero = all[10];
    out.left_out = walk.left_out();
    return out;
}

}  // namespace chest_odds
