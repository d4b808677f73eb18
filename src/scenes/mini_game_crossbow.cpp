// "Mini_game_3", crossbow: a round target with the player's hero turns in the sky; gifts and bombs
// appear at its top and ride round with it; the crossbow below shoots straight up when drawn fully.
// Where they stand, the pools' sizes and the items' scores are the layout (levels/Mini_game_3.json).
#include <string>

#include "minigames/active_hero.h"
#include "minigames/arrow.h"
#include "minigames/click_game.h"
#include "minigames/crossbow.h"
#include "minigames/crossbow_layout.h"
#include "minigames/game_4.h"
#include "minigames/gift_bomb_obj.h"
#include "minigames/target.h"
#include "platform/engine/physics/box_collider.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_refused.h"
#include "scenes/mini_game_session.h"
#include "scenes/mini_game_world.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
namespace ph = engine::physics;
// Gifts and bombs sit on this layer, and the arrow's mask names it too; the masks in item() and
// arrow() have to agree.
constexpr int item_layer = 3;

// Builds one gift or bomb, switched off until the pool gives it out. Both kinds share the same
// parts and differ in tag, picture, score and burst.
void item(engine::game_object& mass, const std::string& name, const crossbow_item& kind, bool gift) {
    engine::game_object& o = mass.add_child(name);
    o.tag = gift ? "Gift" : "Bomb";
    o.set_active(false);
    world_kit::sprite(o, kind.picture, {0.9f, 0.9f}, 6);
    auto& a = o.add_component<engine::animator>();
    // Starting from the idle state puts the item's own picture back after a burst has replaced it.
    // The scale then grows from 0.2 to 1 in a quarter of a second, and the back-out curve
    // overshoots a little before it settles.
    engine::animation_state add = world_kit::idle_state(kind.picture);  // back from a burst
    add.duration = 0.25f;
    add.curve = engine::easing::back_out;
    add.scale = {{0.2f, 0.2f}, {1, 1}};
    a.states["Add"] = add;
    a.states["Boom"] = world_kit::boom_state(gift ? "" : "MiniGame/Boom", 2.0f, 0.35f);
    world_kit::free_body(o);
    // The circle is just inside the 0.9 picture, whose half is 0.45. As a trigger it reports
    // arrows and other items without being pushed by them.
    world_kit::circle(o, 0.42f, true, item_layer,
                      ph::layer_bit(world_kit::moving_layer) | ph::layer_bit(item_layer));
    o.add_component<Gift_Bomb_obj>().score = kind.score;
}

// The gifts, or the bombs, waiting at the target's top and lent to the target, so each rides round
// with it from there.
Pool& item_pool(engine::scene& scene, const crossbow_layout& layout, bool gift, engine::game_object& target) {
    engine::game_object& o = scene.create(gift ? "gift_pool" : "bomb_pool");
    o.position = {layout.target.x, layout.target.y + layout.rim, 0};
    return world_kit::pool(o, target, gift ? layout.gift_pool : layout.bomb_pool,
                           [&layout, gift](engine::game_object& mass, int i) {
                               const crossbow_item& kind =
                                   gift ? layout.gifts[static_cast<std::size_t>(i) % layout.gifts.size()]
                                        : layout.bomb;
                               item(mass, (gift ? "Gift_" : "Bomb_") + std::to_string(i), kind, gift);
                           });
}

void arrow(engine::game_object& quiver, int i) {
    engine::game_object& a = quiver.add_child("Arrow_" + std::to_string(i));
    a.tag = "Arrow";
    a.set_active(false);
    world_kit::sprite(a, "MiniGame/Arrow", {0.4f, 1.6f}, 4);
    auto& anim = a.add_component<engine::animator>();
    anim.states["Idle"] = world_kit::idle_state("MiniGame/Arrow");
    anim.states["Hit"] = world_kit::boom_state("MiniGame/Arrow_broken", 1.1f, 0.4f);
    // The arrow is thin and fast, so its whole path is tested between physics steps; otherwise it
    // could jump past an item.
    world_kit::free_body(a).set_continuous(true);
    auto& c = a.add_component<ph::box_collider>();
    c.size = {0.2f, 0.5f};
    // The box covers y from 0.3 to 0.8, and 0.8 is also the top of the 1.6 high picture. The shaft
    // behind it touches nothing.
    c.offset = {0, 0.55f};  // the head
    c.is_trigger = true;
    c.layer = world_kit::moving_layer;
    // moving_layer is the arrow's own layer, so arrows can also meet one another.
    c.collides_with = ph::layer_bit(world_kit::edge_layer) | ph::layer_bit(item_layer) |
                      ph::layer_bit(world_kit::moving_layer);
    a.add_component<Arrow>();
}

// The hero's portrait is a child, so it turns with the target, and its order of 2 draws it over
// the round face.
Target& target(engine::scene& scene, const crossbow_layout& layout) {
    engine::game_object& o = scene.create("Target");
    o.tag = "Target";
    o.position = {layout.target.x, layout.target.y, 0};
    engine::game_object& face = o.add_child("hero");
    world_kit::sprite(face, "", {1.6f, 1.6f}, 2);
    world_kit::sprite(o, "MiniGame/Target", {crossbow_layout::target_size, crossbow_layout::target_size}, 1);
    world_kit::catch_area(o, crossbow_layout::target_face);
    engine::animation_state hit;
    hit.duration = 0.25f;
    hit.curve = engine::easing::back_out;
    // A short pulse from 8% larger back to exactly 1, so repeated hits do not change the size.
    hit.scale = {{1.08f, 1.08f}, {1, 1}};
    o.add_component<engine::animator>().states["Hit"] = hit;
    return o.add_component<Target>();
}

Crossbow& crossbow(engine::scene& scene, const crossbow_layout& layout, engine::game_object& field) {
    engine::game_object& o = scene.create("Crossbow");
    o.position = {layout.crossbow.x, layout.crossbow.y, 0};
    world_kit::sprite(o, "MiniGame/Crossbow", {2.6f, 2.6f}, 5);
    auto& a = o.add_component<engine::animator>();
    a.states["Idle"] = world_kit::idle_state("MiniGame/Crossbow");
    a.states["Prep"] = world_kit::idle_state("MiniGame/Crossbow_drawn");
    engine::animation_state shot = world_kit::idle_state("MiniGame/Crossbow");
    shot.duration = 0.2f;
    shot.curve = engine::easing::back_out;
    // The recoil starts 0.25 below the resting place and springs back to it. The crossbow is a
    // scene root, so these are full layout coordinates and not offsets: at y = -6 the shot runs
    // from -6.25 to -6.
    shot.position = {{layout.crossbow.x, layout.crossbow.y - 0.25f, 0},
                     {layout.crossbow.x, layout.crossbow.y, 0}};
    a.states["Shot"] = shot;
    engine::game_object& quiver = o.add_child("arrows_pool");
    quiver.position = {0, 0.6f, 0};
    // Arrows wait in the quiver but are lent to the still field, so neither the recoil nor any
    // other move of the crossbow carries an arrow in flight.
    Pool& arrows = world_kit::pool(quiver, field, layout.arrows, arrow);
    auto& bow = o.add_component<Crossbow>();
    bow.arrows_pool = arrows;
    return bow;
}

// Lists the pictures named by the builders in this scene, with the bomb and gifts taken from the
// layout. A picture added to a builder belongs here as well.
scene_pictures crossbow_pictures(const crossbow_layout& layout) {
    scene_pictures out{{"MiniGame/Backdrop_sky", "MiniGame/Target", "MiniGame/Crossbow",
                        "MiniGame/Crossbow_drawn", "MiniGame/Arrow", "MiniGame/Arrow_broken",
                        layout.bomb.picture, "MiniGame/Boom", "MiniGame/Cloud_1", "MiniGame/Cloud_2"},
                       {active_hero_id()}};
    for (const crossbow_item& g : layout.gifts) out.kept.push_back(g.picture);
    return out;
}
}  // namespace

void build_crossbow(engine::scene& scene, engine::game_object& canvas) {
    const auto layout =
        playable_layout(scene, canvas, "Mini_game_3", read_crossbow_layout, crossbow_pictures);
    if (!layout) return;
    engine::camera& cam =
        world_kit::camera(scene, layout->view, "MiniGame/Backdrop_sky", {0.55f, 0.8f, 1, 1});
    for (int i = 0; i < 2; ++i) {
        engine::game_object& cloud = scene.create("Cloud_" + std::to_string(i));
        // The first cloud stands at (-2.2, 6.3) and the second at (2.2, 3.3).
        cloud.position = {-2.2f + 4.4f * static_cast<float>(i), 6.3f - 3.0f * static_cast<float>(i), 0};
        world_kit::sprite(cloud, "MiniGame/Cloud_" + std::to_string(i + 1), {3.0f, 1.5f}, -50).tint = {
            1, 1, 1, 0.8f};
    }
    // A band 20 wide across the top, where a shot that met nothing comes to its end.
    world_kit::death_area(scene, "Top", {0, layout->top_y}, {20, 1});

    // Created before the crossbow, because the arrow pool needs it as the place its arrows fly in.
    engine::game_object& field = scene.create("field");
    Target& turning = target(scene, *layout);
    Crossbow& bow = crossbow(scene, *layout, field);

    engine::game_object& holder = scene.create("Game_4");
    auto& game = holder.add_component<Game_4>();
    game.target = turning;
    game.crossbow = bow;
    // Both pools wait at the same point on the rim and lend to the same target, so gifts and bombs
    // ride one circle.
    game.gift_pool = item_pool(scene, *layout, true, turning.object());
    game.bomb_pool = item_pool(scene, *layout, false, turning.object());

    mini_game_session session = build_mini_game_session(canvas, {50, false});
    session.session.game_camera = &cam;
    engine::game_object& touch = scene_kit::filled(session.play_field, "Click_Game");
    touch.add_component<Click_Game>();
}

}  // namespace game_scenes
