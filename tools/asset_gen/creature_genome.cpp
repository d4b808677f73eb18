/*
 * Builds the list of creatures from fixed seeds, so the same code gives the same list again. For
 * each id it draws features, repairs clashing ones and compares the result with the creatures
 * already accepted, drawing again if it is too similar. Colours and proportions follow once the
 * features are settled. All draws for an id come from one generator in sequence, so adding,
 * removing or moving a draw changes the creatures that follow from it.
 */
#include "creature_genome.h"

#include <array>

#include "palette.h"
#include "prng.h"
#include "rarity.h"

namespace asset_gen {

namespace {

// Relies on enumerators that count up from 0 and end with count, which is kept out of the range.
template <typename E>
E pick_enum(Prng& rng) {
    return static_cast<E>(rng.range(0, static_cast<int>(E::count) - 1));
}

bool two_eyed(Eyes e) {
    return e == Eyes::dots || e == Eyes::big_shiny || e == Eyes::tall_ovals || e == Eyes::determined ||
           e == Eyes::starry;
}

// A jelly's mouth sits right above its skirt: there is no neck for a scarf or a collar.
bool neck_clash(const Creature& c) {
    return c.body == Body::jelly &&
           (c.accessory == Accessory::scarf || c.accessory == Accessory::bell_collar);
}

// Brings feature combinations that clash on the picture back to ones that work together.
void make_compatible(Creature& c, Prng& rng) {
    // Comes first because the accessory test below reads top.
    if (c.eyes == Eyes::stalks) {
        c.top = Top::none;
    }
    // A new pick can clash again, hence a loop. The last condition is needed although stalks are
    // covered above: top is none by then, so the hat test before it lets stalks through.
    while (neck_clash(c) || (c.accessory == Accessory::glasses && !two_eyed(c.eyes)) ||
           (c.accessory == Accessory::top_hat && c.top != Top::none) ||
           (c.accessory == Accessory::top_hat && c.eyes == Eyes::stalks)) {
        c.accessory = pick_enum<Accessory>(rng);
    }
    if (c.body == Body::ghost || c.body == Body::jelly) {
        // body_frame marks both of these bodies as having no feet, so feet alone is replaced by
        // the choice that also has arms.
        if (c.limbs == Limbs::feet) {
            c.limbs = Limbs::feet_arms;
        }
    }
    if (c.mouth == Mouth::beak && c.top == Top::mushroom_cap) {
        c.mouth = Mouth::smile;
    }
}

// Comparisons add up as 0 or 1, so the result runs from 0 to 6. Limbs, tail and colours do not
// count as a difference.
int differing_features(const Creature& a, const Creature& b) {
    return (a.body != b.body) + (a.eyes != b.eyes) + (a.top != b.top) + (a.mouth != b.mouth) +
           (a.pattern != b.pattern) + (a.accessory != b.accessory);
}

void colour(Creature& c, Prng& rng) {
    static const std::array<Color, 7> special_bodies = {
        rgb(150, 84, 220),  rgb(46, 190, 140), rgb(232, 72, 110), rgb(70, 110, 220),
        rgb(255, 140, 190), rgb(40, 196, 210), rgb(250, 160, 40),
    };
    static const std::array<Color, 6> irises = {
        rgb(90, 54, 30),   rgb(40, 120, 220), rgb(40, 160, 90),
        rgb(130, 70, 200), rgb(220, 110, 30), rgb(40, 40, 60),
    };
    if (c.special) {
        // The offset from first_special_hero wraps after seven colours: offset 8 takes entry 1
        // again.
        c.body_color =
            special_bodies[static_cast<std::size_t>(c.id - first_special_hero) % special_bodies.size()];
    } else {
        // Every hero of a rarity shares its colour family, nudged a little so neighbours differ.
        Color base = rarity_color(c.rarity);
        // From rarity 6 upwards the base colour is used exactly, with no random draws spent on it.
        if (c.rarity < 6) {
            base = shift_hue(base, rng.uniform(-16.f, 16.f));
            base = rng.chance(0.5f) ? lighten(base, rng.uniform(0.f, 0.18f))
                                    : darken(base, rng.uniform(0.f, 0.1f));
        }
        c.body_color = base;
    }
    // The hue turns by at least 40 degrees in either direction, which keeps the accent away from
    // the body hue.
    const float accent_turn = rng.chance(0.5f) ? rng.uniform(40.f, 150.f) : -rng.uniform(40.f, 150.f);
    c.accent = saturate(shift_hue(c.body_color, accent_turn), 1.25f);
    // For these two rarities a random hue at fixed saturation and brightness replaces the accent
    // just computed; the earlier draws are still consumed.
    if (c.rarity == 0 || c.rarity == 6) {
        c.accent = hsv(rng.uniform(0.f, 360.f), 0.55f, 0.95f);
    }
    c.belly_color = lighten(c.body_color, 0.55f);
    c.iris = irises[static_cast<std::size_t>(rng.range(0, static_cast<int>(irises.size()) - 1))];
    c.trim = hsv(rng.uniform(0.f, 360.f), 0.7f, 0.95f);
}

}  // namespace

std::vector<Creature> make_roster() {
    std::vector<Creature> roster;
    roster.reserve(hero_count);
    for (int id = 0; id < hero_count; ++id) {
        // A seed per id keeps the retries of one hero from shifting the random stream of the next.
        // A hero still depends on earlier ones through the comparisons below.
        Prng rng(0x5A11EA5Eull + static_cast<std::uint64_t>(id) * 7919ull);
        Creature c;
        for (int attempt = 0;; ++attempt) {
            // Each attempt starts from a blank creature, but the generator carries on, so a retry
            // draws new values.
            c = Creature{};
            c.id = id;
            c.rarity = rarity_of(id);
            c.special = is_special_hero(id);
            c.body = pick_enum<Body>(rng);
            c.eyes = pick_enum<Eyes>(rng);
            c.top = pick_enum<Top>(rng);
            c.mouth = pick_enum<Mouth>(rng);
            c.pattern = pick_enum<Pattern>(rng);
            c.accessory = pick_enum<Accessory>(rng);
            c.limbs = pick_enum<Limbs>(rng);
            c.tail = rng.chance(0.4f) ? pick_enum<Tail>(rng) : Tail::none;
            make_compatible(c, rng);
            bool distinct = true;
            if (!roster.empty()) {
                const Creature& prev = roster.back();
                // Direct neighbours in the list must differ in both body and top, a stricter rule
                // than the count of three used for the whole roster.
                distinct = c.body != prev.body && c.top != prev.top;
            }
            for (const Creature& other : roster) {
                if (differing_features(c, other) < 3) {
                    distinct = false;
                    break;
                }
            }
            // The space of combinations is far larger than the roster, so this ends quickly;
            // the cap only guards against a future change that shrinks it.
            if (distinct || attempt > 500) {
                break;
            }
        }
        // Runs after the loop so that rejected candidates use no colour draws. It needs id, rarity
        // and special to be set.
        colour(c, rng);
        // body_frame divides by this value, so the range must stay above zero.
        c.squash = rng.uniform(0.92f, 1.08f);
        c.eye_scale = rng.uniform(0.9f, 1.15f);
        c.eye_spread = rng.uniform(0.9f, 1.1f);
        c.blush = rng.chance(0.75f);
        c.detail_seed = rng.next();
        roster.push_back(c);
    }
    return roster;
}

}  // namespace asset_gen
