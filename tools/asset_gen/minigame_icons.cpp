// The chooser pictures: a little scene of each game in a rounded tile. Scene numbers are
// scene data, so the icons are named by the kind of game.
#include <functional>
#include <string>

#include "creature_genome.h"
#include "creature_painter.h"
#include "minigame_art.h"
#include "minigame_sprites.h"
#include "palette.h"

namespace asset_gen {

namespace {

// Paints a piece whose design frame centre is frame_centre so that it lands at `at`, scaled.
void place(Canvas& cv, float scale, Vec2 at, Vec2 frame_centre, const std::function<void(Canvas&)>& paint) {
    // The view maps a design point p to p * scale plus this translation, chosen so that
    // frame_centre ends up on `at`. For a hero at scale 0.62, with centre (128, 150) and target
    // (96, 120), the translation is (16.64, 27).
    cv.set_view(scale, at - frame_centre * scale);
    paint(cv);
    // Back to the identity view, so the next piece does not inherit this scale and shift.
    cv.set_view(1.f, {0, 0});
}

void hero(Canvas& cv, const Creature& c, float scale, Vec2 at) {
    place(cv, scale, at, {128, 150}, [&c](Canvas& layer) { paint_creature(layer, c, false); });
}

// The scene is painted on its own layer and composited through the frame shape, so pieces may hang
// over the tile edge and are cut at the rounded corners. Outline and highlight follow, because the
// scene would otherwise cover them.
Canvas tile(Color top, Color bottom, const std::function<void(Canvas&)>& scene) {
    Canvas out(256, 256);
    const Shape frame = rounded_rect({128, 128}, {120, 120}, 40);
    out.fill(frame, linear_gradient({0, 8}, top, {0, 248}, bottom));
    Canvas layer(256, 256);
    scene(layer);
    out.composite(layer, 1.f, &frame);
    out.fill(onion(offset(frame, 3.f), 6.f), palette::outline);
    out.fill_clipped(rounded_rect({128, 26}, {90, 6}, 6), with_alpha(palette::white, 0.4f), frame);
    return out;
}

}  // namespace

void make_minigame_icons(Asset_sink& sink) {
    // Indices up to 8 are used below without a check, so the roster must hold at least nine
    // creatures. The scene lambdas capture by reference, which works because tile runs them before
    // it returns.
    const std::vector<Creature> roster = make_roster();
    const Creature& runner = roster[0];
    const Color sky_top = rgb(120, 190, 255);
    const Color sky_bottom = rgb(210, 240, 255);

    sink.image("MiniGame/Icon_runner", tile(sky_top, sky_bottom, [&](Canvas& cv) {
                   place(cv, 1.f, {128, 236}, {128, 64}, paint_ground);
                   place(cv, 0.7f, {200, 150}, {64, 96}, [](Canvas& l) { paint_flag(l, 1); });
                   hero(cv, runner, 0.62f, {96, 120});
               }));
    sink.image("MiniGame/Icon_flappy", tile(sky_top, sky_bottom, [&](Canvas& cv) {
                   // Both pillars have a 320-high frame. Centred on 290 it starts at 130, and
                   // centred on -80 it ends at 80, so a 50 pixel gap stays open between them and
                   // the rest falls outside the tile.
                   place(cv, 1.f, {196, 290}, {48, 160}, paint_pillar);
                   place(cv, 1.f, {196, -80}, {48, 160}, paint_pillar);
                   place(cv, 0.6f, {60, 50}, {128, 64}, [](Canvas& l) { paint_cloud(l, 1); });
                   hero(cv, roster[8], 0.6f, {96, 128});
               }));
    sink.image("MiniGame/Icon_crates", tile(sky_top, sky_bottom, [&](Canvas& cv) {
                   place(cv, 1.f, {128, 244}, {128, 64}, paint_ground);
                   // A crate box is 112 units high, or 61.6 at this scale, so centres 64 apart
                   // leave 2.4 pixels between the stacked boxes for their outlines.
                   place(cv, 0.55f, {100, 192}, {64, 64}, paint_crate);
                   place(cv, 0.55f, {100, 128}, {64, 64}, paint_crate);
                   place(cv, 0.8f, {200, 160}, {32, 128}, paint_wall);
                   hero(cv, roster[4], 0.45f, {100, 58});
               }));
    sink.image("MiniGame/Icon_balloons", tile(rgb(255, 200, 230), rgb(255, 236, 246), [&](Canvas& cv) {
                   place(cv, 0.9f, {70, 110}, {80, 104}, [](Canvas& l) { paint_balloon(l, palette::red); });
                   place(cv, 0.9f, {186, 130}, {80, 104}, [](Canvas& l) { paint_balloon(l, palette::blue); });
                   place(cv, 1.0f, {128, 150}, {80, 104}, [](Canvas& l) { paint_balloon(l, palette::gold); });
               }));
    sink.image("MiniGame/Icon_crossbow", tile(rgb(255, 220, 150), rgb(255, 244, 214), [&](Canvas& cv) {
                   place(cv, 0.62f, {128, 86}, {128, 128}, paint_target);
                   place(cv, 0.6f, {128, 120}, {32, 128}, [](Canvas& l) { paint_arrow(l, false); });
                   // Painted after the arrow so that the crossbow covers its tail.
                   place(cv, 0.6f, {128, 210}, {128, 128}, [](Canvas& l) { paint_crossbow(l, true); });
               }));
    sink.image("MiniGame/Icon_planet", tile(rgb(40, 24, 90), rgb(100, 50, 150), [&](Canvas& cv) {
                   // The shield goes behind the planet. Its ring radius is 146 * 0.7, about 102,
                   // against 96 * 0.72, about 69, for the ball, so it stays visible all round.
                   place(cv, 0.7f, {128, 150}, {160, 160}, paint_shield);
                   place(cv, 0.72f, {128, 150}, {128, 128}, paint_planet);
                   place(cv, 0.8f, {70, 56}, {80, 48}, [](Canvas& l) { paint_meteorite(l, false); });
               }));
    sink.image("MiniGame/Icon_tower", tile(rgb(170, 150, 220), rgb(220, 210, 245), [&](Canvas& cv) {
                   // The frame centre (96, 24) is half the 192 by 48 size passed to the painter,
                   // so the two must change together.
                   place(cv, 0.6f, {70, 220}, {96, 24},
                         [](Canvas& l) { paint_platform(l, 192, 48, Platform_style::stone); });
                   place(cv, 0.6f, {180, 160}, {96, 24},
                         [](Canvas& l) { paint_platform(l, 192, 48, Platform_style::stone); });
                   place(cv, 0.6f, {80, 100}, {96, 24},
                         [](Canvas& l) { paint_platform(l, 192, 48, Platform_style::stone); });
                   place(cv, 0.5f, {190, 60}, {64, 96}, [](Canvas& l) { paint_flag(l, 2); });
                   hero(cv, roster[2], 0.42f, {80, 62});
               }));
    sink.image("MiniGame/Icon_cards", tile(rgb(80, 170, 120), rgb(150, 220, 170), [&](Canvas& cv) {
                   place(cv, 0.8f, {86, 124}, {80, 112}, paint_card_back);
                   place(cv, 0.8f, {170, 134}, {80, 112}, paint_card_front);
                   // The creature goes over the front card as its picture, and the hand comes last
                   // to lie on top of both.
                   hero(cv, roster[5], 0.42f, {170, 132});
                   place(cv, 0.6f, {200, 210}, {64, 64}, [](Canvas& l) { paint_hand(l, true); });
               }));
}

}  // namespace asset_gen
