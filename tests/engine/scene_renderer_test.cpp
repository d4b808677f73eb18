// The frame as the software renderer draws it: placement, opacity, order, clipping, the controls'
// looks, texts and the world under the camera. One pixel per canvas unit, read back from the surface.
#include <gtest/gtest.h>

#include <memory>

#include "offscreen_frame.h"
#include "platform/engine/camera.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/decode_on_press.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

using engine::color;
using test_support::rgb;

constexpr rgb black{0, 0, 0};
constexpr rgb red{255, 0, 0};
constexpr rgb blue{0, 0, 255};

struct scene_renderer_test : test_support::engine_fixture {
    test_support::offscreen_frame frame;

    // A canvas root and a box at an absolute canvas rectangle.
    static engine::game_object& canvas(engine::scene& s) {
        auto& root = s.create("Canvas");
        engine::ui::stretch(root);
        return root;
    }
    // The anchors sit at the parent's top left corner and the pivot at the box's centre, so the
    // position is the centre: {100, 200, 300, 400} gives position (250, 400) and size 300 x 400.
    // Under another box, r counts from that box's corner. Scaling a box shrinks it about its
    // centre.
    static engine::game_object& box(engine::game_object& parent, const std::string& name, engine::rect r,
                                    color tint) {
        auto& o = parent.add_child(name);
        o.is_interface = true;
        o.layout.anchor_min = o.layout.anchor_max = {0, 0};
        o.layout.pivot = {0.5f, 0.5f};
        o.layout.size = {r.w, r.h};
        o.layout.position = {r.x + r.w / 2, r.y + r.h / 2};
        o.add_component<engine::ui::image>().tint = tint;
        return o;
    }
    // Four bytes a pixel, red, green, blue and alpha, with alpha at 255, so the picture hides what
    // lies under it.
    static std::vector<std::uint8_t> solid_pixels(int w, int h, rgb c) {
        // Sized once and filled in place: GCC 12 at -O3 takes a growing insert of four bytes for an
        // overflow (-Wstringop-overflow) and would stop the Release build.
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        for (std::size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<std::uint8_t>(c.r);
            px[i + 1] = static_cast<std::uint8_t>(c.g);
            px[i + 2] = static_cast<std::uint8_t>(c.b);
            px[i + 3] = 255;
        }
        return px;
    }
    // px must hold w * h * 4 bytes, row after row.
    static std::shared_ptr<engine::sprite> picture(int w, int h, std::vector<std::uint8_t> px) {
        auto s = std::make_shared<engine::sprite>();
        s->width = w;
        s->height = h;
        s->set_pixels(std::move(px));
        return s;
    }
    static std::shared_ptr<engine::sprite> solid(int w, int h, rgb c) {
        return picture(w, h, solid_pixels(w, h, c));
    }
};

TEST_F(scene_renderer_test, an_image_fills_exactly_its_rectangle_and_a_missing_picture_draws_its_tint) {
    open_scene([](engine::scene& s) { box(canvas(s), "red", {100, 200, 300, 400}, {1, 0, 0, 1}); });
    frame.draw(rt);
    // Counts the pixels of the rectangle that differ from red; zero means it is filled to its very
    // edges.
    EXPECT_EQ(frame.count_not(red, 100, 200, 300, 400), 0);
    // One pixel outside each side: the rectangle covers x = 100..399 and y = 200..599, so 99, 400,
    // 199 and 600 are the nearest ones not in it.
    for (auto [x, y] : {std::pair{99, 300}, {400, 300}, {250, 199}, {250, 600}})
        EXPECT_EQ(frame.at(x, y), black);
}

TEST_F(scene_renderer_test, opacity_multiplies_down_the_tree_and_scale_turns_about_the_pivot) {
    open_scene([](engine::scene& s) {
        auto& root = canvas(s);
        // Reaches both boxes: the white one ends at 0.5 * 0.5 = 0.25, the blue one at 0.5.
        root.opacity = 0.5f;
        auto& half = box(root, "half", {0, 0, 200, 200}, {1, 1, 1, 1});
        half.opacity = 0.5f;
        auto& small = box(root, "small", {400, 400, 200, 200}, {0, 0, 1, 1});
        small.scale = {0.5f, 0.5f};
    });
    frame.draw(rt);
    // A quarter of white over black is 255 * 0.25 = 63.75; the tolerance of 2 leaves room for
    // rounding in the blend.
    EXPECT_TRUE(frame.at(100, 100).near({64, 64, 64}, 2)) << frame.at(100, 100);
    // Half its size, about its centre (500, 500): 450..550.
    EXPECT_EQ(frame.at(440, 500), black);
    EXPECT_TRUE(frame.at(460, 500).near({0, 0, 128}, 2)) << frame.at(460, 500);
    EXPECT_EQ(frame.at(560, 500), black);
}

TEST_F(scene_renderer_test, the_kept_scene_draws_over_the_current_one) {
    open_scene([](engine::scene& s) {
        box(canvas(s), "current", {0, 0, 100, 100}, {1, 0, 0, 1});
        auto& overlay = s.create("Overlay");
        engine::ui::stretch(overlay);
        box(overlay, "kept", {50, 0, 100, 100}, {0, 0, 1, 1});
    });
    // The overlay was created last, so it is the last root; keeping it takes it out of the current
    // scene's own drawing order.
    rt.scenes().keep_across_scenes(*rt.scenes().current()->roots().back());
    frame.draw(rt);
    EXPECT_EQ(frame.at(25, 50), red);
    // The boxes cover x = 0..99 and x = 50..149, so x = 75 lies in both and shows which one is on
    // top.
    EXPECT_EQ(frame.at(75, 50), blue);
}

TEST_F(scene_renderer_test, a_scroll_list_clips_its_content_to_its_rectangle) {
    open_scene([](engine::scene& s) {
        // A fully transparent tint: the view itself leaves no pixels, and what is seen comes from
        // its content.
        auto& view = box(canvas(s), "view", {100, 100, 200, 200}, {0, 0, 0, 0});
        auto& list = view.add_component<engine::ui::scroll_rect>();
        // Larger than the view both ways. Unclipped it would reach x = 500 and y = 900 on the
        // canvas, so the points at 310 below would be red.
        auto& content = box(view, "content", {0, 0, 400, 800}, {1, 0, 0, 1});
        list.content = &content;
    });
    frame.draw(rt);
    EXPECT_EQ(frame.count_not(red, 100, 100, 200, 200), 0);
    EXPECT_EQ(frame.at(310, 150), black);
    EXPECT_EQ(frame.at(150, 310), black);
}

TEST_F(scene_renderer_test, a_list_cell_outside_the_view_is_not_rendered_until_it_scrolls_in) {
    engine::game_object* content = nullptr;
    open_scene([&content](engine::scene& s) {
        auto& view = box(canvas(s), "view", {100, 100, 400, 200}, {0, 0, 0, 0});
        auto& list = view.add_component<engine::ui::scroll_rect>();
        content = &box(view, "content", {0, 0, 1600, 200}, {0, 0, 0, 0});
        list.content = content;
        // Stands at x = 1100..1400 of the canvas, while the view ends at x = 500.
        auto& far = box(*content, "far", {1000, 20, 300, 160}, {0, 0, 1, 1});
        auto& label = far.add_child("far_t");
        engine::ui::stretch(label);
        label.add_component<engine::ui::text>("Far").size = 80;
    });
    frame.draw(rt);
    auto* drawing = frame.backend().renderer();
    ASSERT_NE(drawing, nullptr);
    // Not just clipped away: the label's letters were never rendered, which spares the work for
    // cells nobody sees.
    EXPECT_EQ(drawing->texts().renders(), 0);
    EXPECT_EQ(frame.count_not(black, 0, 0, 1080, 1920), 0);
    content->layout.position.x -= 900;  // the cell now stands at 200..500 of the canvas, in the view
    frame.draw(rt);
    EXPECT_EQ(drawing->texts().renders(), 1);
    // The cell now covers y = 120..280. The last argument is a colour tolerance, so pixels close
    // to blue do not count as letters.
    EXPECT_GT(frame.count_not(blue, 200, 120, 300, 160, 40), 500);  // the letters over the blue cell
    // Inside the view but ten units above the cell, so the view's transparent background shows the
    // black frame.
    EXPECT_EQ(frame.at(260, 110), black);
    EXPECT_EQ(frame.at(210, 170), blue);
}

TEST_F(scene_renderer_test, a_panel_a_visible_button_opens_has_its_texts_rendered_ahead_once_as_drawn) {
    engine::game_object* panel = nullptr;
    open_scene([&panel](engine::scene& s) {
        auto& root = canvas(s);
        panel = &box(root, "panel", {0, 0, 1080, 1920}, {0, 0, 1, 1});
        // Hidden before the first draw, so its texts can be rendered at this stage only through
        // the button that names it.
        panel->set_active(false);
        auto& opener = box(root, "opener", {40, 1700, 200, 160}, {1, 0, 0, 1});
        // The inner lambda copies the pointer, not the variable, so panel has to be set before
        // this line.
        opener.add_component<engine::ui::decode_on_press>().shows = [panel] { return panel; };
        // Makes a transparent box that holds a text; the bold flag turns the outline on as well,
        // so both plain and outlined texts are covered.
        auto text_in = [](engine::game_object& parent, const char* words, engine::rect r, bool bold) {
            auto& o = box(parent, std::string(words) + "_t", r, {0, 0, 0, 0});
            auto& t = o.add_component<engine::ui::text>(words);
            t.size = 60;
            t.bold = t.outline = bold;
        };
        text_in(*panel, "Season Pass", {100, 100, 880, 120}, true);
        text_in(*panel, "Play to climb the levels", {100, 250, 880, 80}, false);
        // A list: a cell in its view, one half a view on (the first scroll steps bring it in) and one
        // far away, which is left to the scrolling as the drawing leaves it.
        auto& view = box(*panel, "view", {100, 400, 800, 300}, {0, 0, 0, 0});
        auto& list = view.add_component<engine::ui::scroll_rect>();
        auto& content = box(view, "content", {0, 0, 8000, 300}, {0, 0, 0, 0});
        list.content = &content;
        // The view is 800 wide. Level 1 ends at 320, inside it; Level 2 spans 900..1200, within
        // the further half view that ends at 1200; Level 9 starts at 5000, far past that.
        text_in(content, "Level 1", {20, 50, 300, 200}, true);
        text_in(content, "Level 2", {900, 50, 300, 200}, true);
        text_in(content, "Level 9", {5000, 50, 300, 200}, true);
        // What the panel hides is not shown when it opens.
        text_in(*panel, "Hidden", {100, 800, 880, 80}, true);
        // The text just added is the panel's last child; another child added in between would be
        // hidden in its place.
        panel->children().back()->set_active(false);
    });
    frame.draw(rt);
    auto* drawing = frame.backend().renderer();
    ASSERT_NE(drawing, nullptr);
    // Frames and draws go on while the panel stays hidden, which gives the work ahead time to
    // finish and to show that it is not done twice.
    run_frames(3);
    for (int i = 0; i < 3; ++i) frame.draw(rt);
    // The two headings, Level 1 and Level 2; Level 9 and the hidden text are left out. The total
    // beside it is the same four, so nothing was rendered outside the work ahead.
    EXPECT_EQ(drawing->texts().ahead_renders(), 4);
    EXPECT_EQ(drawing->texts().renders(), 4);

    // The opening frame finds every text it draws kept, and draws the same pixels as a renderer that
    // rendered them in that frame.
    panel->set_active(true);
    run_frames(1);
    frame.draw(rt);
    // Still four: the opening frame rendered no text of its own.
    EXPECT_EQ(drawing->texts().renders(), 4);
    // A second renderer with nothing kept, drawing the same scene, gives the picture to compare
    // with.
    test_support::offscreen_frame fresh;
    fresh.draw(rt);
    ASSERT_NE(fresh.backend().renderer(), nullptr);
    // The two headings and Level 1. Level 2 is outside the view, so a plain draw does not need it.
    EXPECT_EQ(fresh.backend().renderer()->texts().renders(), 3);
    // Makes sure there are letters at all, since two frames without texts would also be equal.
    EXPECT_GT(frame.count_not(blue, 100, 100, 880, 300, 0), 1000);  // the letters
    int differ = 0;
    for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x) differ += frame.at(x, y) != fresh.at(x, y);
    // No tolerance here: a text rendered ahead must match to the pixel, or it would visibly change
    // when drawn afresh.
    EXPECT_EQ(differ, 0);
}

TEST_F(scene_renderer_test, a_button_darkens_its_image_when_pressed_or_disabled_unless_it_has_pictures) {
    engine::ui::button *pressed = nullptr, *disabled = nullptr, *pictured = nullptr;
    open_scene([&](engine::scene& s) {
        auto& root = canvas(s);
        pressed = &box(root, "pressed", {0, 0, 100, 100}, {1, 1, 1, 1}).add_component<engine::ui::button>();
        disabled =
            &box(root, "disabled", {100, 0, 100, 100}, {1, 1, 1, 1}).add_component<engine::ui::button>();
        pictured =
            &box(root, "pictured", {200, 0, 100, 100}, {1, 1, 1, 1}).add_component<engine::ui::button>();
    });
    // The states are set after the scene is open and before the first draw, through the pointers
    // taken above.
    disabled->interactable = false;
    pictured->pressed_picture = solid(4, 4, {0, 255, 0});
    // Both buttons are held down together, as no pointer_up comes before the draw.
    rt.pointer_down(pressed->object());
    rt.pointer_down(pictured->object());
    frame.draw(rt);
    // A pressed button multiplies its white by 0.8, giving 204; a disabled one by 0.6, giving 153.
    EXPECT_TRUE(frame.at(50, 50).near({204, 204, 204}, 1)) << frame.at(50, 50);
    EXPECT_TRUE(frame.at(150, 50).near({153, 153, 153}, 1)) << frame.at(150, 50);
    // The pressed picture replaces the image and is not darkened on top of that, so its green
    // stays at the full 255.
    EXPECT_EQ(frame.at(250, 50), (rgb{0, 255, 0}));
    rt.pointer_up(pressed->object());
    frame.draw(rt);
    EXPECT_EQ(frame.at(50, 50), (rgb{255, 255, 255}));
}

TEST_F(scene_renderer_test, nine_slice_keeps_the_corners_and_fills_partly) {
    // A 9 x 9 picture: a 3-pixel blue frame around a red middle, sliced at 3 pixels.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // Columns and rows 0..2 and 6..8 are the frame, 3..5 the middle.
            const bool edge = x < 3 || x > 5 || y < 3 || y > 5;
            px.insert(px.end(), {static_cast<std::uint8_t>(edge ? 0 : 255), 0,
                                 static_cast<std::uint8_t>(edge ? 255 : 0), 255});
        }
    auto framed = picture(9, 9, std::move(px));
    // The same width for the four sides; it has to match the frame drawn above, or the slices
    // would cut through it.
    for (int& b : framed->border) b = 3;
    engine::ui::image* half = nullptr;
    open_scene([&](engine::scene& s) {
        auto& root = canvas(s);
        box(root, "panel", {0, 0, 300, 90}, {1, 1, 1, 1}).get_component<engine::ui::image>()->picture =
            framed;
        half = box(root, "bar", {0, 200, 400, 40}, {1, 1, 1, 1}).get_component<engine::ui::image>();
    });
    half->picture = solid(8, 8, {0, 255, 0});
    half->fill = engine::ui::fill_method::horizontal;
    half->fill_amount = 0.5f;
    frame.draw(rt);
    // The frame stays 3 units thick however far the panel stretches; the middle is red.
    EXPECT_EQ(frame.at(1, 45), blue);
    EXPECT_EQ(frame.at(298, 45), blue);
    EXPECT_EQ(frame.at(150, 1), blue);
    EXPECT_TRUE(frame.at(150, 45).near(red)) << frame.at(150, 45);
    // This point tells slicing from plain stretching: stretched from 9 to 300 units, the left
    // frame would be 100 wide and x = 6 would be blue.
    EXPECT_TRUE(frame.at(6, 45).near(red)) << frame.at(6, 45);
    // The half-filled bar shows its left half only.
    EXPECT_EQ(frame.at(190, 220), (rgb{0, 255, 0}));
    // The bar is 400 wide, so half of it ends at x = 200; 190 and 210 lie on either side of that
    // edge.
    EXPECT_EQ(frame.at(210, 220), black);
}

TEST_F(scene_renderer_test, a_static_screen_drawn_again_looks_the_same_as_its_first_frame) {
    // The software renderer scales pictures ahead once they stay: the later frames must not differ.
    std::vector<std::uint8_t> px = solid_pixels(96, 96, {200, 40, 40});
    for (int i = 0; i < 96 * 96; ++i) {
        const int x = i % 96, y = i / 96;
        // Outside the middle third the blue byte, at offset 2 of the pixel, rises from 40 to 250.
        // The frame and the middle then differ in colour, so a slice put in the wrong place would
        // show.
        if (x < 32 || y < 32 || x >= 64 || y >= 64) px[static_cast<std::size_t>(i) * 4 + 2] = 250;
    }
    auto framed = picture(96, 96, std::move(px));
    for (int& b : framed->border) b = 32;
    const auto pattern = solid(7, 5, {30, 160, 90});
    open_scene([&](engine::scene& s) {
        auto& root = canvas(s);
        box(root, "panel", {40, 40, 700, 300}, {1, 1, 1, 1}).get_component<engine::ui::image>()->picture =
            framed;
        auto* tiles =
            box(root, "tiles", {0, 500, 1080, 900}, {1, 1, 1, 0.8f}).get_component<engine::ui::image>();
        tiles->picture = pattern;
        tiles->uv = {0.25f, 0.5f, 3, 2};
        // A see-through black over the whole canvas, so the pictures below are also checked
        // through a blend.
        box(root, "dim", {0, 0, 1080, 1920}, {0, 0, 0, 0.4f});
    });
    // Half the canvas size, two canvas units to a pixel, so the pictures do not land at their own
    // size.
    test_support::offscreen_frame small(540, 960);
    small.draw(rt);
    std::vector<rgb> first;
    // Every second pixel both ways, in row order. The loop that compares must walk the same way,
    // as it reads these samples with a running index.
    for (int y = 0; y < 960; y += 2)
        for (int x = 0; x < 540; x += 2) first.push_back(small.at(x, y));
    for (int i = 0; i < 3; ++i) small.draw(rt);
    // Without a picture scaled ahead, the comparison would only set the slow path against itself.
    ASSERT_GT(small.backend().renderer()->prescaled_count(), 0u);
    std::size_t i = 0, differ = 0;
    // A difference of up to 2 is let through, since the two ways of scaling and blending may round
    // differently.
    for (int y = 0; y < 960; y += 2)
        for (int x = 0; x < 540; x += 2) differ += !small.at(x, y).near(first[i++], 2);
    EXPECT_EQ(differ, 0u);
}

TEST_F(scene_renderer_test, a_slider_shows_its_value_as_the_filled_part_of_its_track) {
    engine::ui::slider* bar = nullptr;
    open_scene([&](engine::scene& s) {
        auto& o = box(canvas(s), "bar", {100, 100, 800, 60}, {0, 0, 0, 0});
        bar = &o.add_component<engine::ui::slider>();
        bar->track = {0, 0, 1, 1};
        bar->fill = {1, 0, 0, 1};
    });
    // Half of the 800 units is filled: red over x = 100..500 and the blue track from there to 900.
    bar->set_value(0.5f);
    frame.draw(rt);
    EXPECT_EQ(frame.at(300, 130), red);
    EXPECT_EQ(frame.at(700, 130), blue);
    // Five units left of the bar, where neither the track nor the fill may reach.
    EXPECT_EQ(frame.at(95, 130), black);
}

TEST_F(scene_renderer_test, a_text_is_drawn_inside_its_box_and_rendered_once_while_it_does_not_change) {
    open_scene([](engine::scene& s) {
        auto& o = canvas(s).add_child("title_t");
        // Centred on (540, 300) with size 800 x 200: the box covers x = 140..940 and y = 200..400.
        engine::ui::place(o, {0, 0}, {540, 300}, {800, 200});
        // Latin with Turkish letters, Cyrillic and Korean in one text, so it has to be drawn
        // across several scripts.
        auto& t = o.add_component<engine::ui::text>("Zelk Ğğ Ж 한국어");
        t.size = 100;
    });
    frame.draw(rt);
    const int inked = frame.count_not(black, 140, 200, 800, 200, 40);
    EXPECT_GT(inked, 2000);
    // The strips above and below start ten units from the box, so they catch letters that spill
    // out of it.
    EXPECT_EQ(frame.count_not(black, 0, 0, 1080, 190, 40), 0);
    EXPECT_EQ(frame.count_not(black, 0, 410, 1080, 400, 40), 0);
    auto* drawing = frame.backend().renderer();
    ASSERT_NE(drawing, nullptr);
    // Compared with itself rather than with a fixed number: what matters is that an unchanged text
    // adds no further render.
    const long long renders = drawing->texts().renders();
    run_frames(3);
    frame.draw(rt);
    EXPECT_EQ(drawing->texts().renders(), renders);
}

TEST_F(scene_renderer_test, a_text_that_does_not_fit_its_box_is_drawn_smaller_not_cut) {
    open_scene([](engine::scene& s) {
        auto& o = canvas(s).add_child("long_t");
        engine::ui::place(o, {0, 0}, {540, 300}, {300, 80});
        auto& t = o.add_component<engine::ui::text>("Schatztruhen");
        t.size = 60;
        // With wrapping off the word cannot go on to a second line, so shrinking is the way left
        // to fit 300 units.
        t.wrap = false;
    });
    frame.draw(rt);
    EXPECT_GT(frame.count_not(black, 390, 260, 300, 80, 40), 200);
    // The box covers x = 390..690. The strips on both sides, five units off, stay black, so the
    // letters do not run over it.
    EXPECT_EQ(frame.count_not(black, 0, 260, 385, 80, 40), 0);
    EXPECT_EQ(frame.count_not(black, 695, 260, 385, 80, 40), 0);
}

TEST_F(scene_renderer_test, an_empty_input_field_shows_its_localized_placeholder_and_a_caret_when_focused) {
    // A table with a header row and one English entry, loaded before the first draw so that the
    // field's key finds its words.
    ASSERT_TRUE(rt.localization().load("key,English\nUI.Name_Hint,Your name\n"));
    engine::ui::input_field* field = nullptr;
    open_scene([&](engine::scene& s) {
        auto& o = box(canvas(s), "inputField", {100, 100, 600, 100}, {1, 1, 1, 1});
        field = &o.add_component<engine::ui::input_field>();
        field->placeholder_key = "UI.Name_Hint";
    });
    frame.draw(rt);
    const rgb white{255, 255, 255};
    // The field covers x = 100..700; the count leaves out 24 units at either end. The low
    // tolerance of 10 lets pale placeholder letters count against the white.
    const int placeholder = frame.count_not(white, 124, 100, 552, 100, 10);
    EXPECT_GT(placeholder, 300);
    field->focus(true);
    frame.draw(rt);  // at 1/60 s the caret is in its shown half
    // Same area, same empty field: the extra pixels are the caret's.
    EXPECT_GT(frame.count_not(white, 124, 100, 552, 100, 10), placeholder);
}

TEST_F(scene_renderer_test, the_world_is_drawn_under_the_interface_through_the_camera) {
    open_scene([&](engine::scene& s) {
        auto& cam = s.create("Camera").add_component<engine::camera>();
        cam.half_height = 10;  // 96 canvas units per world unit
        cam.background = {0, 1, 0, 1};
        auto& ball = s.create("Ball");
        ball.position = {1, 1, 0};
        auto& sprite = ball.add_component<engine::sprite_renderer>();
        sprite.picture = solid(2, 2, red);
        // The size is in world units and sets how large the sprite is drawn; the picture's 2 x 2
        // pixels do not.
        sprite.size = {1, 1};
        box(canvas(s), "cover", {0, 0, 1080, 500}, {0, 0, 1, 1});
    });
    frame.draw(rt);
    // No sprite and no interface here, so the camera's background shows.
    EXPECT_EQ(frame.at(540, 1800), (rgb{0, 255, 0}));
    // World (1, 1) is canvas (540 + 96, 960 - 96); the sprite spans 96 units around it.
    EXPECT_EQ(frame.at(636, 864), red);
    // The sprite spans x = 588..684, so 580 lies just left of it.
    EXPECT_EQ(frame.at(580, 864), (rgb{0, 255, 0}));
    // Inside the cover, which takes the top 500 units: the interface hides the camera's
    // background.
    EXPECT_EQ(frame.at(540, 100), blue);
}

}  // namespace
