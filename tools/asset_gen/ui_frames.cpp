// Frames of the interface kit. Everything that stretches keeps its curves inside the 32-pixel
// border and is uniform along the stretched middle, so it slices cleanly.
#include <cmath>
#include <string>

#include "canvas.h"
#include "creature_parts.h"
#include "palette.h"
#include "ui_kit.h"

namespace asset_gen {

namespace {

// Shared by the plates and round buttons. Plates sit outline_w + 1 = 7 pixels in from the canvas
// edge to leave room for it.
constexpr float outline_w = 6.f;

// A rounded plate with a thick outline, a light rim along the top and a darker lip at the bottom.
Canvas plate(int w, int h, float corner, Color fill, float lip, bool pressed) {
    // y grows downwards. Pressing moves the top down by lip and keeps the bottom in place. At
    // height 96 and lip 10, the body spans 7 to 89 unpressed and 17 to 89 pressed.
    Canvas cv(w, h);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    const float inset = outline_w + 1.f;
    const float top = pressed ? inset + lip : inset;
    const Vec2 half{fw * 0.5f - inset, (fh - top - inset) * 0.5f};
    const Vec2 centre{fw * 0.5f, top + half.y};
    // corner is measured from the canvas edge, so the inset is taken off: 32 - 7 = 25, and the
    // curve ends exactly 32 pixels in, at the slice border.
    const Shape outer = rounded_rect(centre, half, corner - inset);
    cv.draw(outer, darken(fill, 0.28f), palette::outline, outline_w);
    // Unpressed, the face stops lip pixels short of the body's bottom, and the darker body shows
    // there as the lip. With lip 10 at height 96, the face is 72 tall in both states, so it
    // appears to slide down by 10.
    const float face_h = pressed ? half.y : half.y - lip * 0.5f;
    const Shape face = rounded_rect({centre.x, top + face_h}, {half.x, face_h}, corner - inset);
    cv.fill(face, fill);
    // Top gloss band: constant across the width, inside the top border.
    const Shape band = rounded_rect({centre.x, top + 9.f}, {half.x - 10.f, 4.f}, 4.f);
    // The band covers 5 to 13 pixels below the top. On a pressed plate with lip 10 it ends at y =
    // 30, still within the 32-pixel border.
    cv.fill_clipped(band, with_alpha(palette::white, 0.45f), face);
    return cv;
}

// Back and fill share the same bar shape, so a fill laid over a back of equal size lines up. The
// corner radius equals the half height, giving round ends: at height 40, r is 16 and the curve
// ends at x = 20, inside the border.
Canvas capsule_bar(int w, int h, Color fill, bool back) {
    Canvas cv(w, h);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    const float r = fh * 0.5f - 4.f;
    const Shape bar = rounded_rect({fw * 0.5f, fh * 0.5f}, {fw * 0.5f - 4.f, r}, r);
    if (back) {
        cv.draw(bar, fill, palette::outline, 4.f);
        // This strip is centred on the bar's top edge, so clipping leaves only its lower 5 pixels,
        // as an inner shadow.
        cv.fill_clipped(rounded_rect({fw * 0.5f, fh * 0.5f - r}, {fw * 0.5f, 5.f}, 5.f),
                        with_alpha(palette::outline, 0.3f), bar);
    } else {
        cv.fill(bar, linear_gradient({0, fh * 0.5f - r}, lighten(fill, 0.3f), {0, fh * 0.5f + r},
                                     darken(fill, 0.1f)));
        cv.fill_clipped(
            rounded_rect({fw * 0.5f, fh * 0.5f - r * 0.45f}, {fw * 0.5f - r * 0.9f, r * 0.2f}, r * 0.2f),
            with_alpha(palette::white, 0.5f), bar);
    }
    return cv;
}

Canvas round_button(Color fill, bool pressed) {
    Canvas cv(96, 96);
    const float lip = 6.f;
    // The pressed body moves down to y = 52; radius 38 plus the 6-pixel outline then reaches
    // exactly 96, the canvas edge, so there is no room for a larger shift.
    const Vec2 c{48, pressed ? 49.f + lip * 0.5f : 48.f};
    cv.draw(circle(c, 38), darken(fill, 0.28f), palette::outline, outline_w);
    const Vec2 fc = pressed ? c : c + Vec2{0, -lip * 0.5f};
    // Unpressed, the face is 3 smaller and 3 higher than the body, so both tops meet at y = 10 and
    // the 6-pixel lip shows only below. Pressed, the two circles coincide and the lip disappears.
    const Shape face = circle(fc, pressed ? 38.f : 38.f - lip * 0.5f);
    cv.fill(intersect(face, circle(c, 38)),
            radial_gradient(fc + Vec2{0, -14}, 44, lighten(fill, 0.25f), fill));
    cv.fill_clipped(rotate_about(ellipse(fc + Vec2{-14, -18}, {12, 6}), fc + Vec2{-14, -18}, radians(-30)),
                    palette::shine, face);
    return cv;
}

Canvas ring_frame(int size, Color colour, float width) {
    Canvas cv(size, size);
    const float h = static_cast<float>(size) * 0.5f;
    // The edge lies width pixels in from the canvas side, which leaves room for the band and its
    // outline. Only the band is painted, so the middle stays open for what it frames.
    const Shape ring = onion(rounded_rect({h, h}, {h - width, h - width}, 26.f), width);
    cv.draw(ring, colour, palette::outline, 3.f);
    return cv;
}

Canvas dot(int size, Color colour, bool outlined) {
    Canvas cv(size, size);
    const float h = static_cast<float>(size) * 0.5f;
    const Shape d = circle({h, h}, h - 4.f);
    if (outlined) {
        cv.draw(d, radial_gradient({h - 3, h - 4}, h, lighten(colour, 0.35f), colour), palette::outline, 3.f);
    } else {
        // The halo is the disc grown by 3, and must be drawn first so that the disc covers its
        // centre. At size 32 the radii are 15 and 12.
        cv.fill(offset(d, 3.f), with_alpha(palette::outline, 0.35f));
        cv.fill(d, colour);
    }
    return cv;
}

Canvas sun_rays() {
    Canvas cv(256, 256);
    const Vec2 c{128, 128};
    cv.fill(circle(c, 124), radial_gradient(c, 124, rgb(255, 250, 200, 0.95f), rgb(255, 220, 90, 0.f)));
    // Rays sit 20 degrees apart and are 0.16 radians (about 9 degrees) wide, so the gaps are
    // slightly wider than the rays. The triangles reach well past the clip circle, and the
    // gradient fades out at 126, just inside it, so no straight ends show.
    for (int i = 0; i < 18; ++i) {
        const float a = 2.f * pi * static_cast<float>(i) / 18.f;
        cv.fill_clipped(triangle(c, polar(c, 180, a - 0.08f), polar(c, 180, a + 0.08f)),
                        radial_gradient(c, 126, rgb(255, 240, 150, 0.8f), rgb(255, 230, 120, 0.f)),
                        circle(c, 127));
    }
    return cv;
}

Canvas rarity_plate() {
    // White so the hero displays can tint it with the rarity colour.
    Canvas cv(256, 256);
    // Within this function the name plate means this shape and hides the plate function above.
    const Shape plate = rounded_rect({128, 128}, {118, 118}, 34);
    cv.draw(plate, radial_gradient({128, 110}, 150, palette::white, rgb(200, 200, 200)), rgb(90, 90, 90),
            6.f);
    // Twelve rays, 30 degrees apart. Their length of 200 passes the plate's corners, about 153
    // from the centre, so the clip to the plate decides where they end.
    for (int i = 0; i < 12; ++i) {
        const float a = 2.f * pi * static_cast<float>(i) / 12.f;
        cv.fill_clipped(
            triangle({128, 128}, polar({128, 128}, 200, a - 0.1f), polar({128, 128}, 200, a + 0.1f)),
            with_alpha(palette::white, 0.5f), plate);
    }
    return cv;
}

Canvas chrome_frame() {
    // The rarity-6 decoration: a rainbow foil frame with twinkles.
    Canvas cv(256, 256);
    const Shape ring = onion(rounded_rect({128, 128}, {112, 112}, 32), 14);
    // Hue depends on position, giving diagonal colour stripes. fmod wraps it into one turn: at
    // (200, 200) the sum 440 becomes 80.
    cv.draw(
        ring, [](Vec2 p) { return hsv(std::fmod(p.x * 1.3f + p.y * 0.9f, 360.f), 0.55f, 1.f); },
        palette::outline, 4.f);
    // The same outline moved up 2 pixels and thinned to 3, clipped to the ring so the highlight
    // cannot spill off the foil.
    cv.fill_clipped(onion(rounded_rect({128, 126}, {112, 112}, 32), 3), with_alpha(palette::white, 0.7f),
                    ring);
    paint_twinkle(cv, {30, 30}, 16, palette::white);
    paint_twinkle(cv, {228, 222}, 14, palette::white);
    paint_twinkle(cv, {226, 36}, 10, palette::gold);
    return cv;
}

}  // namespace

// Variants of one control share canvas size, corner and lip, so swapping images changes the look
// without moving the layout. A 192 x 96 button with 32-pixel borders leaves a 128 x 32 stretchable
// middle.
void make_ui_frames(Asset_sink& sink) {
    sink.image("UI/Panel", plate(96, 96, 32, palette::panel_fill, 0.f, false));
    sink.image("UI/Panel_lilac", plate(96, 96, 32, palette::lilac, 0.f, false));
    sink.image("UI/Panel_dark", plate(96, 96, 32, palette::lilac_dark, 0.f, false));
    sink.image("UI/Panel_night", plate(96, 96, 32, palette::night, 0.f, false));

    sink.image("UI/Button", plate(192, 96, 32, palette::lilac, 10.f, false));
    sink.image("UI/Button_pressed", plate(192, 96, 32, darken(palette::lilac, 0.08f), 10.f, true));
    sink.image("UI/Button_disabled", plate(192, 96, 32, palette::grey, 10.f, false));
    sink.image("UI/Button_green", plate(192, 96, 32, palette::green, 10.f, false));
    sink.image("UI/Button_green_pressed", plate(192, 96, 32, darken(palette::green, 0.08f), 10.f, true));
    sink.image("UI/Button_orange", plate(192, 96, 32, palette::orange, 10.f, false));
    sink.image("UI/Button_orange_pressed", plate(192, 96, 32, darken(palette::orange, 0.08f), 10.f, true));

    sink.image("UI/Round_button", round_button(palette::lilac, false));
    sink.image("UI/Round_button_pressed", round_button(darken(palette::lilac, 0.08f), true));

    sink.image("UI/Language_button", plate(192, 96, 32, palette::lilac_light, 8.f, false));
    sink.image("UI/Language_button_chosen", plate(192, 96, 32, palette::gold, 8.f, false));
    // With a lip of 0 the pressed flag changes nothing, so this is a flat plate like the panels.
    sink.image("UI/Input_field", plate(192, 96, 32, palette::white, 0.f, true));
    sink.image("UI/Key", plate(64, 72, 18, palette::panel_fill, 8.f, false));
    sink.image("UI/Key_pressed", plate(64, 72, 18, palette::lilac_light, 8.f, true));

    sink.image("UI/Progress_back", capsule_bar(192, 40, palette::lilac_dark, true));
    sink.image("UI/Progress_fill", capsule_bar(192, 40, palette::green, false));
    sink.image("UI/Progress_fill_gold", capsule_bar(192, 40, palette::gold, false));

    sink.image("UI/Selection_frame", ring_frame(128, palette::gold, 7.f));
    sink.image("UI/Pip_on", dot(32, palette::gold, true));
    sink.image("UI/Pip_off", dot(32, palette::lilac_dark, false));
    sink.image("UI/Dot_active", dot(32, palette::white, true));
    sink.image("UI/Dot_inactive", dot(32, palette::lilac_dark, false));
    sink.image("UI/Badge_dot", dot(48, palette::red, true));
    sink.image("UI/Sun_rays", sun_rays());
    sink.image("UI/Rarity_plate", rarity_plate());
    sink.image("UI/Chrom", chrome_frame());
}

}  // namespace asset_gen
