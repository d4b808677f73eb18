#pragma once

#include <cstdint>
#include <vector>

#include "color.h"

namespace asset_gen {

enum class Body { round, egg, pear, box, mochi, ghost, drop, puff, head_and_body, onigiri, jelly, count };
enum class Eyes {
    dots,
    big_shiny,
    cyclops,
    three,
    happy_arcs,
    tall_ovals,
    stalks,
    determined,
    starry,
    wink,
    count
};
enum class Top {
    none,
    cat_ears,
    bunny_ears,
    horns,
    antennae,
    sprout,
    unicorn,
    crest,
    bear_ears,
    tuft,
    mushroom_cap,
    count
};
enum class Mouth { smile, open, fangs, cat, small_o, toothy, beak, tongue, count };
enum class Pattern { none, belly, spots, stripes, two_tone, freckles, heart_mark, count };
enum class Accessory { none, bow, scarf, glasses, bell_collar, flower, bandage, top_hat, star_clip, count };
enum class Limbs { feet, feet_arms, wings, arms_up, count };
enum class Tail { none, curly, puff, devil, count };

// Everything that makes one hero look like itself, decided once from its id.
struct Creature {
    int id = 0;
    int rarity = 0;
    bool special = false;

    Body body = Body::round;
    Eyes eyes = Eyes::dots;
    Top top = Top::none;
    Mouth mouth = Mouth::smile;
    Pattern pattern = Pattern::none;
    Accessory accessory = Accessory::none;
    Limbs limbs = Limbs::feet;
    Tail tail = Tail::none;

    Color body_color;
    Color accent;  // markings, ear insides, antenna tips
    Color belly_color;
    Color iris;
    Color trim;          // accessories: bows, scarves, collars
    float squash = 1.f;  // stretches the body sideways (>1) or upwards (<1)
    float eye_scale = 1.f;
    float eye_spread = 1.f;
    bool blush = true;
    std::uint64_t detail_seed = 0;  // small placements such as spots
};

// All heroes in id order. Each differs from every earlier one in at least three of its
// main features, and from its neighbour in body and head top, so no two read alike.
std::vector<Creature> make_roster();

}  // namespace asset_gen
