/*
 * Renders the mini-game art and hands each finished canvas to the sink under a "MiniGame/" name.
 * Single objects go through sprite, which makes a canvas of the requested size and lets a painter
 * draw on it in plain pixel coordinates. Full-screen pictures, 540 by 960, are built by their own
 * helpers instead, with seeded random numbers where they need scatter. Painters that take a
 * colour, state or variant are wrapped in small lambdas that fix that choice for one name.
 */
#include "minigame_sprites.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "backgrounds.h"
#include "icons.h"
#include "minigame_art.h"
#include "palette.h"
#include "prng.h"

namespace asset_gen {

namespace {

// The painters work in fixed coordinates and are not told the canvas size, so w and h must match
// the frame each one was laid out for. A smaller canvas would crop the drawing, and a larger one
// would leave it off centre.
Canvas sprite(int w, int h, const std::function<void(Canvas&)>& paint) {
    Canvas cv(w, h);
    paint(cv);
    return cv;
}

Canvas card_table(Color felt, unsigned seed) {
    constexpr float w = 540.f;
    constexpr float h = 960.f;
    Canvas cv(540, 960);
    // The corners are about 551 pixels from the centre, short of the 620 reach, so the felt
    // darkens towards them without quite reaching the darkest tone.
    cv.fill(rect({0, 0}, {w, h}),
            radial_gradient({w / 2, h / 2}, 620, lighten(felt, 0.15f), darken(felt, 0.25f)));
    Prng rng(seed);
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 9; ++col) {
            // Odd rows move by 32, half the pitch, to stagger the diamonds. Their last column
            // lands at x = 544, so only its left part shows at the table's edge.
            const Vec2 p{static_cast<float>(col) * 64.f + (row % 2 != 0 ? 32.f : 0.f),
                         static_cast<float>(row) * 64.f + 16.f};
            cv.fill(offset(regular_polygon(p, 4, 9, 0), 1),
                    with_alpha(palette::white, 0.06f + rng.uniform(0.f, 0.04f)));
        }
    }
    const Shape frame = onion(rounded_rect({w / 2, h / 2}, {w / 2 - 18, h / 2 - 18}, 40), 8);
    cv.fill(frame, with_alpha(lighten(felt, 0.5f), 0.35f));
    return cv;
}

Canvas space_backdrop() {
    Canvas cv(540, 960);
    cv.fill(rect({0, 0}, {540, 960}), linear_gradient({0, 0}, rgb(24, 16, 60), {0, 960}, rgb(70, 40, 120)));
    // A fixed seed keeps the star field the same from one run to the next.
    Prng rng(41);
    for (int i = 0; i < 140; ++i) {
        const Vec2 p{rng.uniform(0.f, 540.f), rng.uniform(0.f, 960.f)};
        cv.fill(circle(p, rng.uniform(1.f, 3.2f)), with_alpha(palette::white, rng.uniform(0.4f, 1.f)));
    }
    // These large, faint discs are laid over the stars and tint them, so they must come after the
    // loop.
    cv.fill(circle({440, 140}, 60), with_alpha(rgb(255, 150, 200), 0.18f));
    cv.fill(circle({90, 820}, 90), with_alpha(rgb(120, 200, 255), 0.12f));
    return cv;
}

Canvas tower_backdrop() {
    Canvas cv(540, 960);
    const Color brick = rgb(150, 130, 190);
    cv.fill(rect({0, 0}, {540, 960}),
            linear_gradient({0, 0}, lighten(brick, 0.2f), {0, 960}, darken(brick, 0.1f)));
    const Color mortar = with_alpha(darken(brick, 0.4f), 0.35f);
    for (int row = 0; row < 24; ++row) {
        const float y = static_cast<float>(row) * 40.f;
        cv.fill(rect({0, y}, {540, y + 3}), mortar);
        for (int col = 0; col < 7; ++col) {
            // Bricks are 90 wide and 40 high. Odd rows shift by 45, so each upright joint stands
            // over the middle of a brick in the next row.
            const float x = static_cast<float>(col) * 90.f + (row % 2 != 0 ? 45.f : 0.f);
            cv.fill(rect({x, y}, {x + 3, y + 40}), mortar);
        }
    }
    for (const Vec2 win : {Vec2{120, 260}, Vec2{420, 560}, Vec2{160, 820}}) {
        // The circle's radius equals the half width of the rectangle, 34, so the round top meets
        // the straight sides without a step.
        const Shape w = unite(rect(win + Vec2{-34, -20}, win + Vec2{34, 50}), circle(win + Vec2{0, -20}, 34));
        cv.fill(w, rgb(60, 50, 110));
        // The glow is computed per pixel and fades downwards. For the window at y = 260 it is
        // strongest at 210 and above, and weakest from 310 down, where the dark fill shows through
        // more. The window position is captured by value because it changes with each pass of the
        // loop.
        cv.fill(intersect(w, rect(win + Vec2{-40, -60}, win + Vec2{40, 60})), [win](Vec2 p) {
            return mix(rgb(255, 230, 150, 0.7f), rgb(255, 200, 120, 0.2f),
                       clamp01((p.y - win.y + 50.f) / 100.f));
        });
    }
    return cv;
}

Canvas sky_backdrop() {
    Canvas cv = sky_with_clouds(540, 960, 77);
    // A shape made by hand from a distance function and a bounding box. The value is negative
    // below the hill line, which counts as inside, and zero on it: at x = 0 that is y = 760. The
    // line's slope reaches 1/3, where vertical distance overstates the true one by about 5
    // percent, so the factor 0.9 keeps the result from being too large. The line never rises above
    // 730, and the box starts at 700 to leave room for the edge.
    const Shape far_hills = {[](Vec2 p) { return (760.f + 30.f * std::sin(p.x / 90.f) - p.y) * 0.9f; },
                             Box{0, 700, 540, 960}};
    cv.fill(far_hills, with_alpha(rgb(150, 210, 160), 0.9f));
    return cv;
}

}  // namespace

void make_minigame_sprites(Asset_sink& sink) {
    // The first entry becomes the end of the image name, as in "MiniGame/Balloon_red", so renaming
    // one renames the output.
    const std::vector<std::pair<const char*, Color>> balloons = {
        {"red", palette::red},     {"blue", palette::blue},        {"green", palette::green},
        {"yellow", palette::gold}, {"purple", rgb(170, 100, 230)}, {"orange", palette::orange},
    };
    for (const auto& [name, colour] : balloons) {
        // colour is a structured binding, which a lambda cannot capture before C++20, so a plain
        // copy is captured instead.
        const Color c = colour;
        sink.image(std::string("MiniGame/Balloon_") + name,
                   sprite(160, 208, [c](Canvas& cv) { paint_balloon(cv, c); }));
    }
    sink.image("MiniGame/Balloon_bomb", sprite(160, 208, paint_bomb_balloon));
    sink.image("MiniGame/Balloon_pop", sprite(192, 192, [](Canvas& cv) { paint_pop(cv, palette::gold); }));
    sink.image("MiniGame/Bomb", sprite(128, 128, paint_bomb));
    sink.image("MiniGame/Boom", sprite(256, 256, paint_boom));
    sink.image("MiniGame/Gift", sprite(128, 128, [](Canvas& cv) {
                   draw_gift(cv, {64, 70}, 54, palette::red, palette::gold);
               }));
    sink.image("MiniGame/Gift_blue", sprite(128, 128, [](Canvas& cv) {
                   draw_gift(cv, {64, 70}, 54, palette::blue, palette::white);
               }));
    sink.image("MiniGame/Gift_green", sprite(128, 128, [](Canvas& cv) {
                   draw_gift(cv, {64, 70}, 54, palette::green, palette::red);
               }));
    sink.image("MiniGame/Time_bonus", sprite(128, 128, paint_time_bonus));

    sink.image("MiniGame/Crossbow", sprite(256, 256, [](Canvas& cv) { paint_crossbow(cv, false); }));
    sink.image("MiniGame/Crossbow_drawn", sprite(256, 256, [](Canvas& cv) { paint_crossbow(cv, true); }));
    sink.image("MiniGame/Arrow", sprite(64, 256, [](Canvas& cv) { paint_arrow(cv, false); }));
    sink.image("MiniGame/Arrow_broken", sprite(64, 256, [](Canvas& cv) { paint_arrow(cv, true); }));
    sink.image("MiniGame/Target", sprite(256, 256, paint_target));

    sink.image("MiniGame/Planet", sprite(256, 256, paint_planet));
    // Larger than the planet's canvas to hold the glow of radius 150. Both are drawn around the
    // middle of their canvas, so lining up the centres puts the planet inside the shield.
    sink.image("MiniGame/Shield", sprite(320, 320, paint_shield));
    sink.image("MiniGame/Meteorite", sprite(160, 96, [](Canvas& cv) { paint_meteorite(cv, false); }));
    sink.image("MiniGame/Meteorite_gift", sprite(160, 96, [](Canvas& cv) { paint_meteorite(cv, true); }));
    sink.image("MiniGame/Gun", sprite(192, 96, paint_gun));
    sink.image("MiniGame/Gun_base", sprite(128, 128, paint_gun_base));
    sink.image("MiniGame/Bullet", sprite(64, 32, paint_bullet));

    sink.image("MiniGame/Ground", sprite(256, 128, paint_ground));
    // This painter does take its size, so each platform states it twice, once for the canvas and
    // once for the drawing, and the two must agree.
    sink.image("MiniGame/Platform",
               sprite(256, 64, [](Canvas& cv) { paint_platform(cv, 256, 64, Platform_style::grass); }));
    sink.image("MiniGame/Platform_small",
               sprite(128, 64, [](Canvas& cv) { paint_platform(cv, 128, 64, Platform_style::grass); }));
    sink.image("MiniGame/Platform_stone",
               sprite(192, 48, [](Canvas& cv) { paint_platform(cv, 192, 48, Platform_style::stone); }));
    sink.image("MiniGame/Platform_crumble",
               sprite(192, 48, [](Canvas& cv) { paint_platform(cv, 192, 48, Platform_style::crumbling); }));
    sink.image("MiniGame/Platform_crumble_broken",
               sprite(192, 48, [](Canvas& cv) { paint_platform(cv, 192, 48, Platform_style::broken); }));
    sink.image("MiniGame/Platform_blink",
               sprite(192, 48, [](Canvas& cv) { paint_platform(cv, 192, 48, Platform_style::blinking); }));
    sink.image("MiniGame/Wall", sprite(64, 256, paint_wall));
    sink.image("MiniGame/Spikes", sprite(128, 64, paint_spikes));
    sink.image("MiniGame/Pillar", sprite(96, 320, paint_pillar));
    sink.image("MiniGame/Crate", sprite(128, 128, paint_crate));
    sink.image("MiniGame/Save_flag", sprite(128, 192, [](Canvas& cv) { paint_flag(cv, 0); }));
    sink.image("MiniGame/Save_flag_reached", sprite(128, 192, [](Canvas& cv) { paint_flag(cv, 1); }));
    sink.image("MiniGame/Finish_flag", sprite(128, 192, [](Canvas& cv) { paint_flag(cv, 2); }));
    // The number in the name is also the variant passed to paint_cloud, so Cloud_1 is the one with
    // four bumps.
    for (int v = 0; v < 3; ++v) {
        sink.image("MiniGame/Cloud_" + std::to_string(v),
                   sprite(256, 128, [v](Canvas& cv) { paint_cloud(cv, v); }));
    }

    sink.image("MiniGame/Card_back", sprite(160, 224, paint_card_back));
    sink.image("MiniGame/Card_front", sprite(160, 224, paint_card_front));
    sink.image("MiniGame/Hand", sprite(128, 128, [](Canvas& cv) { paint_hand(cv, true); }));
    sink.image("MiniGame/Hand_open", sprite(128, 128, [](Canvas& cv) { paint_hand(cv, false); }));
    // Different seeds give the two tables different speckling as well as different felt.
    sink.image("MiniGame/Table_0", card_table(rgb(60, 150, 100), 80));
    sink.image("MiniGame/Table_1", card_table(rgb(70, 100, 180), 81));

    sink.image("MiniGame/Backdrop_sky", sky_backdrop());
    sink.image("MiniGame/Backdrop_space", space_backdrop());
    sink.image("MiniGame/Backdrop_tower", tower_backdrop());
}

}  // namespace asset_gen
