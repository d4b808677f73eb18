/*
 * Draws the two reminder icons, a flat white gift and a coloured one on a lilac tile, and hands
 * both to the sink by name.
 */
#include "notification_icons.h"

#include "icons.h"
#include "palette.h"
#include "shapes.h"

namespace asset_gen {

namespace {

// The gift's outline alone: box, lid and bow, one flat shape.
Shape gift_silhouette(Vec2 c, float s) {
    // The proportions repeat those in draw_gift, so a change to the gift there needs the same
    // change here.
    std::vector<Shape> parts = {rounded_rect(c + Vec2{0, s * 0.28f}, {s * 0.66f, s * 0.56f}, s * 0.08f),
                                rounded_rect(c + Vec2{0, -s * 0.3f}, {s * 0.78f, s * 0.18f}, s * 0.08f)};
    for (const float side : {-1.f, 1.f}) {
        const Vec2 knot = c + Vec2{0, -s * 0.46f};
        parts.push_back(
            rotate_about(ellipse(knot + Vec2{side * s * 0.24f, -s * 0.14f}, {s * 0.26f, s * 0.16f}), knot,
                         side * radians(-25)));
    }
    // One united shape means a single fill, with no seams where lid, box and bow overlap.
    return unite(parts);
}

Canvas small_icon() {
    Canvas cv(96, 96);
    cv.fill(gift_silhouette({48, 52}, 40), palette::white);
    return cv;
}

Canvas large_icon() {
    Canvas cv(256, 256);
    // Half-size 120 around the centre leaves 8 pixels free on each side.
    cv.draw(rounded_rect({128, 128}, {120, 120}, 40), palette::lilac, palette::outline, 8);
    draw_gift(cv, {128, 136}, 92, palette::red, palette::gold);
    return cv;
}

}  // namespace

void make_notification_icons(Asset_sink& sink) {
    sink.image("Notification/icon_0", small_icon());
    sink.image("Notification/icon_1", large_icon());
}

}  // namespace asset_gen
