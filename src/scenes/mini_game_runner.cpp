// "Mini_game_2": the runner on the random course. Eight of the course file's platforms are picked at
// the start (`Game_3`), three of them with time bonuses; the hero jumps higher the longer it is held.
#include "minigames/game_3.h"
#include "minigames/gift.h"
#include "minigames/runner.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/runtime.h"
#include "platform/engine/sprite_renderer.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_course.h"

namespace game_scenes {

namespace {
engine::game_object& build_gift(engine::game_object& piece, engine::vec2 at, int index) {
    engine::game_object& o = piece.add_child("Gift_" + std::to_string(index));
    o.position = {at.x, at.y, 0};
    auto& area = o.add_component<engine::physics::box_collider>();
    area.size = {1.0f, 1.0f};
    area.is_trigger = true;
    engine::game_object& mesh = o.add_child("mesh");
    auto& s = mesh.add_component<engine::sprite_renderer>();
    s.picture = engine::runtime::current().resources().picture("MiniGame/Time_bonus");
    s.size = {1.1f, 1.1f};
    s.sorting_order = 4;
    o.add_component<Gift>().mesh = &mesh;
    return o;
}
}  // namespace

void build_runner_game(engine::scene& scene, engine::game_object& canvas) {
    course_look look;
    look.world_y = -4.5f;
    look.gravity_scale = 5.0f;
    look.foot_chamfer = 0.08f;
    auto built = build_course_scene(scene, canvas, "Mini_game_2", course_controller::Runner, look);
    if (!built) return;
    course_scene& c = *built;

    engine::game_object& course = c.world.add_child("Game_3");
    auto& game = course.add_component<Game_3>();
    game.hero = &c.hero;
    game.start_pos = {c.course.start.x, c.course.start.y, 0};
    for (std::size_t i = 0; i < c.course.pieces.size(); ++i) {
        const course_piece& piece = c.course.pieces[i];
        engine::game_object& p = c.world.add_child("platform_" + std::to_string(i));
        // Each version of the platform under its own holder; Game_3 shows the one for its place.
        std::vector<engine::handle<engine::game_object>> versions;
        for (std::size_t t = 0; t <= piece.harder.size(); ++t) {
            engine::game_object& version = p.add_child("Tier_" + std::to_string(t));
            int index = 0;
            for (const course_item& item : t == 0 ? piece.items : piece.harder[t - 1])
                build_course_item(version, item, index++);
            versions.emplace_back(&version);
        }
        game.tiers.push_back(piece.harder.empty() ? decltype(versions){} : std::move(versions));
        game.platform.emplace_back(&p);
        game.gift.emplace_back(piece.gift ? &build_gift(p, *piece.gift, static_cast<int>(i)) : nullptr);
        p.set_active(false);  // shown by Game_3 when the course is laid out
    }
    auto& runner = c.hero.add_component<Runner>();
    add_hero_juice(c, runner);
}

}  // namespace game_scenes
