/*
 * Paints the menu images and passes each to the sink under a name beginning with "UI/". Square
 * icons share one path: a small lambda picks a painter and its colours, and a helper gives it a
 * new canvas and returns the result. The background pattern takes a separate path, since it needs
 * its own canvas size, a scaled view and seeded random placement. No canvas is shared between
 * images, so the order of the sink calls does not affect what is drawn.
 */
#include <functional>
#include <string>

#include "icons.h"
#include "palette.h"
#include "prng.h"
#include "ui_kit.h"

namespace asset_gen {

namespace {

// Centre of the 128 x 128 canvas made in icon(), so the two must change together. As namespace
// constants, mid and size can be used in the lambdas below without a capture.
constexpr Vec2 mid{64, 64};
constexpr float size = 54.f;

Canvas icon(const std::function<void(Canvas&)>& paint) {
    Canvas cv(128, 128);
    paint(cv);
    return cv;
}

// The drifting menu pattern, made for the portrait screen: one picture spans the whole canvas
// (1080 x 1920 design units, drawn at two thirds), as the menu shows it once and scrolls it upwards.
// Light motifs sit on a staggered grid of 60-unit cells that divides both sides, and each one near an
// edge is drawn again one screen over, so the picture wraps without a seam.
Canvas pattern_picture() {
    // 1080 / 60 gives 18 columns and 1920 / 60 gives 32 rows.
    constexpr float screen_w = 1080.f, screen_h = 1920.f, cell = 60.f;
    constexpr int columns = static_cast<int>(screen_w / cell), rows = static_cast<int>(screen_h / cell);
    // The int casts above drop any fraction, which this check catches: a cell of 50 would give 21
    // columns covering only 1050 of 1080 units. Rows must be even because odd rows are shifted, so
    // the last row has to be a shifted one to meet unshifted row 0 across the wrap.
    static_assert(columns * cell == screen_w && rows * cell == screen_h && rows % 2 == 0,
                  "whole cells and an even row count, or the wrap shows");
    Canvas cv(720, 1280);
    // From here on coordinates are in design units; 720 / 1080 is two thirds, which also takes
    // 1920 to 1280.
    cv.set_view(720.f / screen_w, {0, 0});
    cv.clear(palette::lilac);
    const Color motif = with_alpha(palette::lilac_light, 0.55f);
    // The seed is fixed and the draws run in a set order: x, y, kind, angle for each cell. Adding,
    // removing or swapping a draw changes the motifs that follow.
    Prng rng(0xBACC6A0Dull);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float stagger = (row % 2) * cell * 0.5f;
            // Braces evaluate x before y, which keeps the draw order defined. Jitter of up to 11
            // either way leaves neighbours in a row at least 60 - 22 = 38 units apart, so a plus,
            // reaching 14.5 from its centre, cannot touch the next one.
            const Vec2 p{(static_cast<float>(column) + 0.5f) * cell + stagger + rng.uniform(-11.f, 11.f),
                         (static_cast<float>(row) + 0.5f) * cell + rng.uniform(-11.f, 11.f)};
            const int kind = rng.range(0, 2);
            const float angle = rng.uniform(0.f, 2.f * pi);
            // All random values are drawn before these loops, so the copies of a motif are
            // identical. In an odd row the last column is centred on 17.5 * 60 + 30 = 1080, right
            // on the edge; its copy at dx = -1 lands at 0 and supplies the other half.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Vec2 q =
                        p + Vec2{static_cast<float>(dx) * screen_w, static_cast<float>(dy) * screen_h};
                    // Only copies that can reach the picture are worth drawing.
                    if (q.x < -cell || q.x > screen_w + cell || q.y < -cell || q.y > screen_h + cell)
                        continue;
                    if (kind == 0) {
                        cv.fill(offset(star(q, 5, 15.5f, 7, angle), 2), motif);
                    } else if (kind == 1) {
                        cv.fill(onion(circle(q, 11), 5.5f), motif);
                    } else {
                        // The turn is about q, not the origin, so each copy spins in place and
                        // keeps its position relative to the others.
                        cv.fill(rotate_about(unite(capsule(q + Vec2{-11, 0}, q + Vec2{11, 0}, 3.5f),
                                                   capsule(q + Vec2{0, -11}, q + Vec2{0, 11}, 3.5f)),
                                             q, angle),
                                motif);
                    }
                }
            }
        }
    }
    return cv;
}

}  // namespace

void make_ui_icons(Asset_sink& sink) {
    sink.image("UI/Back", icon([](Canvas& cv) { draw_back_arrow(cv, mid, size); }));
    sink.image("UI/Menu", icon([](Canvas& cv) { draw_burger(cv, mid, size); }));
    sink.image("UI/Close", icon([](Canvas& cv) { draw_close(cv, mid, size); }));
    sink.image("UI/Coin", icon([](Canvas& cv) { draw_coin(cv, mid, size); }));
    sink.image("UI/Crystal", icon([](Canvas& cv) { draw_crystal(cv, mid, size); }));
    sink.image("UI/Bubble_gum", icon([](Canvas& cv) { draw_bubble_gum(cv, mid, size); }));
    sink.image("UI/Trophy", icon([](Canvas& cv) { draw_trophy(cv, mid, size); }));
    sink.image("UI/Token_x2", icon([](Canvas& cv) { draw_token_x2(cv, mid, size); }));
    sink.image("UI/Multiplier", icon([](Canvas& cv) { draw_multiplier(cv, mid, size); }));
    sink.image("UI/Power", icon([](Canvas& cv) { draw_lightning(cv, mid, size, palette::gold); }));
    sink.image("UI/Pass", icon([](Canvas& cv) { draw_ticket(cv, mid, size); }));
    sink.image("UI/Lock", icon([](Canvas& cv) { draw_lock(cv, mid, size); }));
    sink.image("UI/Check", icon([](Canvas& cv) { draw_check(cv, mid, size, palette::green); }));
    // Both stars use one painter and differ only in colour, so a filled star can replace an empty
    // one without shifting.
    sink.image("UI/Star", icon([](Canvas& cv) { draw_star_icon(cv, mid, size, palette::gold); }));
    sink.image("UI/Star_empty", icon([](Canvas& cv) { draw_star_icon(cv, mid, size, palette::lilac_dark); }));
    sink.image("UI/Heart", icon([](Canvas& cv) { draw_heart_icon(cv, mid, size, palette::red); }));
    sink.image("UI/Music_on", icon([](Canvas& cv) { draw_music(cv, mid, size, true); }));
    sink.image("UI/Music_off", icon([](Canvas& cv) { draw_music(cv, mid, size, false); }));
    sink.image("UI/Sound_on", icon([](Canvas& cv) { draw_speaker(cv, mid, size, true); }));
    sink.image("UI/Sound_off", icon([](Canvas& cv) { draw_speaker(cv, mid, size, false); }));
    sink.image("UI/Settings", icon([](Canvas& cv) { draw_gear(cv, mid, size, rgb(190, 196, 222)); }));
    sink.image("UI/Shop", icon([](Canvas& cv) { draw_shop(cv, mid, size); }));
    sink.image("UI/Heroes", icon([](Canvas& cv) { draw_heroes(cv, mid, size); }));
    sink.image("UI/Play", icon([](Canvas& cv) { draw_play(cv, mid, size, palette::white); }));
    sink.image("UI/Pause", icon([](Canvas& cv) { draw_pause(cv, mid, size); }));
    sink.image("UI/Gift", icon([](Canvas& cv) { draw_gift(cv, mid, size, palette::red, palette::gold); }));
    sink.image("UI/Info", icon([](Canvas& cv) { draw_info(cv, mid, size); }));
    sink.image("UI/Question", icon([](Canvas& cv) { draw_question(cv, mid, size); }));
    sink.image("UI/Ad_video", icon([](Canvas& cv) { draw_video(cv, mid, size); }));
    sink.image("UI/Language", icon([](Canvas& cv) { draw_globe(cv, mid, size); }));
    sink.image("UI/Clock", icon([](Canvas& cv) { draw_clock(cv, mid, size); }));
    sink.image("UI/Home", icon([](Canvas& cv) { draw_home(cv, mid, size); }));
    sink.image("UI/Crown", icon([](Canvas& cv) { draw_crown(cv, mid, size); }));
    // Angles are in radians: 0 is filed as right, pi as left and -pi / 2 as up, which fits a y
    // axis pointing down.
    sink.image("UI/Arrow_left",
               icon([](Canvas& cv) { draw_arrow(cv, mid, size * 0.9f, pi, palette::white); }));
    sink.image("UI/Arrow_right",
               icon([](Canvas& cv) { draw_arrow(cv, mid, size * 0.9f, 0.f, palette::white); }));
    sink.image("UI/Arrow_up",
               icon([](Canvas& cv) { draw_arrow(cv, mid, size * 0.9f, -pi / 2, palette::green); }));
    sink.image("UI/Pattern", pattern_picture());
}

}  // namespace asset_gen
