/*
 * Turns a loaded course into a playable scene: it either builds the refusal scene and returns
 * nothing, or creates the session, touch area, camera, sky, world, hero and dust in that order.
 * Each course item passes through one switch that picks its tag, collider and picture by kind,
 * with small helpers for sprites, tiled sprites and frictionless boxes. The result hands back
 * references to the session, world, hero and camera, so a game can put its own controller on the
 * hero. The juice step comes after that, because it fills fields of the controller with objects
 * found by their place or name in the scene.
 */
#include "scenes/mini_game_course.h"

#include <cmath>

#include "minigames/click_game.h"
#include "minigames/crash.h"
#include "minigames/disappearing_platform.h"
#include "minigames/hero_juice.h"
#include "minigames/parallax.h"
#include "minigames/screen_shake.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/polygon_collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/runtime.h"
#include "platform/engine/sprite_renderer.h"
#include "scenes/mini_game_refused.h"
#include "scenes/mini_game_session.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {

namespace ph = engine::physics;

engine::sprite_ref picture(const std::string& path) {
    return engine::runtime::current().resources().picture(path);
}

engine::sprite_renderer& sprite(engine::game_object& o, const std::string& path, engine::vec2 size,
                                int order) {
    auto& s = o.add_component<engine::sprite_renderer>();
    s.picture = picture(path);
    s.size = size;
    s.sorting_order = order;
    return s;
}

// A picture repeated along a piece instead of stretched: tiles about `tile` wide (or high), fitted
// exactly to the piece.
void tiles(engine::game_object& o, const std::string& path, engine::vec2 size, float tile, bool across,
           int order) {
    const float length = across ? size.x : size.y;
    // Rounds to the nearest whole number of tiles, then stretches them to fit: a piece 7 long with
    // tile 2 gives 3.5, rounded to 4 tiles of 1.75. The minimum of 1 keeps a very short piece from
    // dividing by zero on the next line.
    const int n = std::max(1, static_cast<int>(std::lround(length / tile)));
    const float each = length / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        engine::game_object& t = o.add_child("Tile_" + std::to_string(i));
        // Tiles are centred on the piece's origin: a length of 6 in three tiles puts them at -2, 0
        // and 2.
        const float at = -length / 2 + each * (static_cast<float>(i) + 0.5f);
        t.position = across ? engine::vec3{at, 0, 0} : engine::vec3{0, at, 0};
        // Each picture is 2% longer than its slot, so neighbours overlap slightly and no hairline
        // gap shows between them.
        sprite(t, path, across ? engine::vec2{each * 1.02f, size.y} : engine::vec2{size.x, each * 1.02f},
               order);
    }
}

// Friction is zero so that a body pressed against a side is not held up by it. The collider is
// returned because some pieces pass its address on to their own component.
ph::box_collider& box(engine::game_object& o, engine::vec2 size, bool trigger) {
    auto& c = o.add_component<ph::box_collider>();
    c.size = size;
    c.is_trigger = trigger;
    c.friction = 0;
    return c;
}

const char* name_of(course_kind k) {
    switch (k) {
        case course_kind::ground:
            return "Ground";
        case course_kind::platform:
            return "Platform";
        case course_kind::death:
            return "Death";
        case course_kind::wall:
            return "Wall";
        case course_kind::pillar:
            return "Pillar";
        case course_kind::ceiling:
            return "Ceiling";
        case course_kind::save:
            return "Save";
        case course_kind::finish:
            return "Finish";
        case course_kind::crash:
            return "Crash";
        case course_kind::blink:
            return "Blink";
        case course_kind::cloud:
            return "Cloud";
    }
    return "Item";
}

}  // namespace

// The position is relative to `parent`, and the pieces are laid out around `item.at` as their
// centre. `index` keeps names apart and also chooses the cloud picture.
engine::game_object& build_course_item(engine::game_object& parent, const course_item& item, int index) {
    engine::game_object& o = parent.add_child(std::string(name_of(item.kind)) + "_" + std::to_string(index));
    o.position = {item.at.x, item.at.y, 0};
    const engine::vec2 size = item.size;
    switch (item.kind) {
        case course_kind::ground:
            o.tag = "Platform";
            box(o, size, false);
            // The tile width follows the height, so the picture keeps its proportions: ground 10
            // by 1 gets five tiles 2 wide.
            tiles(o, "MiniGame/Ground", size, 2.0f * size.y, true, 2);
            break;
        case course_kind::platform:
            o.tag = "Platform";
            box(o, size, false);
            tiles(o, "MiniGame/Platform", size, 4.0f * size.y, true, 2);
            break;
        case course_kind::ceiling: {
            o.tag = "Platform";
            box(o, size, false);
            tiles(o, "MiniGame/Platform_stone", size, 4.0f * size.y, true, 2);
            // A stack too high to pass under dies on its edge rather than sticking to it.
            engine::game_object& face = o.add_child("Face");
            face.tag = "Platform";
            // The trigger lies just outside the left edge, so a body moving right meets it before
            // the solid box. For a width of 4 it covers x from -2.12 to -2.
            face.position = {-size.x / 2 - 0.06f, 0, 0};
            box(face, {0.12f, size.y}, true);
            break;
        }
        case course_kind::death:
            o.tag = "Death";
            box(o, size, true);
            // Low strips are spikes; the big areas (pits, the sky and floor of the flying course) are
            // drawn by what surrounds them.
            if (size.y <= 1.0f) tiles(o, "MiniGame/Spikes", size, 2.0f * size.y, true, 3);
            break;
        case course_kind::pillar:
            o.tag = "Platform";
            box(o, size, true);
            // Tiled upwards, since a pillar is tall: one 1.5 wide and 10 high uses tiles of 5, so
            // two of them. The collider is a trigger, so it reports contact without pushing back.
            tiles(o, "MiniGame/Pillar", size, size.x * 10.0f / 3.0f, false, 2);
            break;
        case course_kind::wall: {
            o.tag = "Platform";
            box(o, size, false);
            // Laid in courses of stone, half a unit high.
            const int rows = std::max(1, static_cast<int>(std::lround(size.y / 0.5f)));
            const float row = size.y / static_cast<float>(rows);
            for (int r = 0; r < rows; ++r) {
                engine::game_object& course = o.add_child("Row_" + std::to_string(r));
                course.position = {0, -size.y / 2 + row * (static_cast<float>(r) + 0.5f), 0};
                tiles(course, "MiniGame/Platform_stone", {size.x, row * 1.04f}, 4.0f * row, true, 2);
            }
            // The face kills the hero walking into it and breaks the crates, but not what passes over.
            engine::game_object& face = o.add_child("Face");
            face.tag = "Platform";
            // Shortened from the top only: its bottom meets the wall's bottom and its top ends 0.3
            // below the wall's. A wall 2 high has a face from -1 to 0.7, so a body on top does not
            // touch it. The height has to be more than 0.3 for the face to have any size.
            face.position = {-size.x / 2 - 0.06f, -0.15f, 0};
            box(face, {0.12f, size.y - 0.3f}, true);
            break;
        }
        case course_kind::save: {
            o.tag = "Save";
            box(o, size, true);
            engine::game_object& flag = o.add_child("Flag");
            flag.position = {0, 0.35f, 0};
            sprite(flag, "MiniGame/Save_flag", {1.0f, 1.5f}, 1);
            break;
        }
        case course_kind::finish: {
            o.tag = "Finish";
            box(o, size, true);
            engine::game_object& flag = o.add_child("Flag");
            flag.position = {0, 0.65f, 0};
            sprite(flag, "MiniGame/Finish_flag", {1.4f, 2.1f}, 1);
            break;
        }
        case course_kind::crash: {
            o.tag = "Platform";
            auto& c = box(o, size, false);
            sprite(o, "MiniGame/Platform_crumble", size, 2);
            auto& anima = o.add_component<engine::animator>();
            engine::animation_state idle;
            idle.duration = 0.2f;
            idle.frames = {picture("MiniGame/Platform_crumble")};
            // Returning to this state fades the platform in from 0.4 to full opacity, while the
            // broken state below fades it out to 0.35.
            idle.tint = {{1, 1, 1, 0.4f}, {1, 1, 1, 1}};
            anima.states["Idle"] = idle;
            engine::animation_state broken;
            broken.duration = 0.3f;
            broken.frames = {picture("MiniGame/Platform_crumble_broken")};
            broken.tint = {{1, 1, 1, 1}, {1, 1, 1, 0.35f}};
            anima.states["Crash"] = broken;
            auto& crash = o.add_component<Crash>();
            // Both pointers are to components of this same object, so they must not be removed
            // while Crash uses them.
            crash.anima = &anima;
            crash.box = &c;
            break;
        }
        case course_kind::blink: {
            o.tag = "Platform";
            auto& c = box(o, size, false);
            auto& s = sprite(o, "MiniGame/Platform_blink", size, 2);
            auto& blink = o.add_component<Disappearing_platform>();
            blink.box = &c;
            blink.sprite = &s;
            break;
        }
        case course_kind::cloud:
            // `index` counts every course item, not just clouds, so item 7 gets Cloud_1. Clouds
            // have no collider or tag, and order -5 puts them behind the pieces but in front of
            // the sky.
            sprite(o, "MiniGame/Cloud_" + std::to_string(index % 3), size, -5).tint = {1, 1, 1, 0.85f};
            break;
    }
    return o;
}

std::optional<course_scene> build_course_scene(engine::scene& scene, engine::game_object& canvas,
                                               const std::string& scene_name, course_controller expected,
                                               const course_look& look) {
    course_load loaded = load_course(scene_name);
    // A readable course meant for another controller is turned into a refusal here, so the branch
    // below deals with both cases before any session exists.
    if (loaded.course && loaded.course->controller != expected) {
        loaded.course.reset();
        loaded.problem = "levels/" + scene_name + ".json is for another hero";
    }
    if (!loaded.course) {
        build_refused(scene, canvas, scene_name, refused_part::course, loaded.problem);
        return std::nullopt;
    }
    mini_game_session game = build_mini_game_session(canvas, {});
    engine::game_object& field = game.play_field;

    // The touch area lies under the session's buttons and over the world.
    engine::game_object& touch = scene_kit::filled(field, "Click_Game");
    touch.add_component<Click_Game>();

    // The world stands beside the canvas, as a scene root, as in every mini-game with a world.
    engine::game_object& eye = scene.create("Game_camera");
    auto& view = eye.add_component<engine::camera>();
    view.half_height = look.half_height;
    view.background = engine::color::from_bytes(150, 200, 250);
    // Starts the view ahead of the hero by the lead that Game_camera defines, rather than centred
    // on the hero.
    view.position = {loaded.course->start.x + Game_camera::lead, 0};
    eye.add_component<Screen_shake>();
    game.session.game_camera = &view;

    engine::game_object& sky = scene.create("Backdrop");
    // The full height of the view. With a half height of 7.5 it is 15, and the 1080 to 1920
    // proportion makes the sky about 8.44 wide; both sides then get 2% to spare.
    const float high = 2 * look.half_height;
    sprite(sky, "MiniGame/Backdrop_sky", {high * 1080.0f / 1920.0f * 1.02f, high * 1.02f}, -10);
    sky.add_component<Parallax>().view = &view;

    engine::game_object& world = scene.create("World");
    // Items and hero are children of the world, so both use the course's coordinates and shift
    // together. The camera is not, so with -4 the course's zero line stands 4 units below the
    // view's centre.
    world.position = {0, look.world_y, 0};
    int index = 0;
    for (const course_item& item : loaded.course->items) build_course_item(world, item, index++);

    engine::game_object& hero = world.add_child("Hero");
    hero.tag = "Player";
    hero.position = {loaded.course->start.x, loaded.course->start.y, 0};
    // This has to stay the hero's first child: add_hero_juice finds the squash animator through
    // child(0).
    engine::game_object& portrait = hero.add_child("Hero_picture");
    sprite(portrait, "", {look.hero_size * 1.6f, look.hero_size * 1.6f}, 10);
    add_squash_states(portrait.add_component<engine::animator>());
    if (look.foot_chamfer > 0) {
        const float h = look.hero_size / 2, c = look.foot_chamfer;
        auto& feet = hero.add_component<ph::polygon_collider>();
        // A box with its two lower corners cut. With h = 0.4 and c = 0.1 the flat bottom runs from
        // -0.3 to 0.3 and the sides begin at -0.3. The cut has to stay smaller than h, or the
        // bottom edge vanishes.
        feet.points = {{-h, h}, {h, h}, {h, -h + c}, {h - c, -h}, {-h + c, -h}, {-h, -h + c}};
        feet.friction = 0;
    } else {
        box(hero, {look.hero_size, look.hero_size}, false);
    }
    auto& body = hero.add_component<ph::rigid_body>();
    body.set_fixed_rotation(true);
    body.set_gravity_scale(look.gravity_scale);
    // Keeps the hero simulated even when it lies still; a sleeping body is skipped until something
    // wakes it.
    body.set_sleeping_allowed(false);

    // A child of the world and not of the hero, so a puff stays where it was placed while the hero
    // moves on. It is found again by this name.
    engine::game_object& dust = world.add_child("Dust");
    sprite(dust, "MiniGame/Cloud_1", {1.0f, 0.5f}, 9).tint = {1, 0.95f, 0.85f, 0.9f};
    add_puff_state(dust.add_component<engine::animator>());
    dust.set_active(false);

    // Added only now because it needs the hero as its target; it shares an object with the camera
    // and the shake.
    auto& follow = eye.add_component<Game_camera>();
    follow.target = &hero;
    follow.no_y = true;
    follow.speed = 4;
    // The course is moved out, so `loaded.course` must not be read after this.
    return course_scene{std::move(*loaded.course), game.session, world, hero, view};
}

// Relies on the scene layout made above: the first child of the hero, the name "Dust", and the
// shake on the camera's own object. Changing any of these there means changing it here.
void add_hero_juice(course_scene& c, Course_hero& controller) {
    controller.juice.squash = c.hero.child(0)->get_component<engine::animator>();
    controller.juice.dust = c.world.find_child("Dust");
    controller.juice.shake = c.view.object().get_component<Screen_shake>();
    controller.juice.reached_flag = picture("MiniGame/Save_flag_reached");
}

}  // namespace game_scenes
