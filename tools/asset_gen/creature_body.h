#pragma once

#include "creature_genome.h"
#include "shapes.h"

namespace asset_gen {

// The geometry every other part of a creature is placed against, in the 256-unit portrait frame.
struct Body_frame {
    Shape silhouette;  // the whole body
    Shape lower;       // a separate lower body drawn first (head-and-body family), else empty
    bool has_lower = false;
    Vec2 head_centre;  // a circle that approximates the head, for ears, horns and hats
    float head_radius = 70.f;
    Vec2 face;                // centre of the eye line
    float face_width = 30.f;  // half the distance between two eyes
    float bottom = 232.f;     // where the feet stand
    Vec2 left_side;           // where arms and wings attach
    Vec2 right_side;
    Vec2 belly;
    Vec2 belly_radii;
    bool has_feet = true;
    float neck = 190.f;  // height of a scarf or collar
};

Body_frame body_frame(const Creature& c);

// A point on the head circle, angle 0 straight up, positive to the right.
Vec2 on_head(const Body_frame& f, float degrees, float radius_add = 0.f);

}  // namespace asset_gen
