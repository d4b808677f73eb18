#pragma once
// What of one scene may take the pointer: its interface objects, filed by where they are drawn
// (interface_index), and its world objects that take the pointer with the scene's camera. The scene
// tells it every change of the tree as it happens; the world's list, which is short, is gathered
// again after any change of a world object and tested in full per press (its sorting orders and
// places are read then). Its entries' pointers are read only after such a look; the camera, which
// callers are handed, is held by handle.
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/input/interface_index.h"
#include "platform/engine/input/pointer_shape.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_renderer.h"

namespace engine::input {

class hit_list : public scene_extension {
  public:
    // The top-most interface object of the scene under a canvas point that takes the pointer.
    game_object* hit_interface(scene& s, vec2 canvas_point) { return interface_.hit(s, canvas_point); }
    // The top-most world object under a canvas point, seen through the scene's camera.
    game_object* hit_world(scene& s, vec2 canvas_point);

    // The scene's first visible camera, as the renderer picks it; null when it shows no world.
    camera* world_camera(scene& s);

    void on_object_changed(game_object& object) override;
    void on_object_reordered(game_object& object) override;
    void on_object_moved(game_object& object) override { interface_.moved(object); }
    void on_tree_replaced() override;
    void on_scene_shut_down() override;
    void on_frame_end(scene& owner) override { interface_.follow_frame(owner); }

  private:
    struct world_entry {
        game_object* object = nullptr;
        const pointer_shape* shape = nullptr;     // its own outline, when a component gives one
        bool colliders = false;                   // else its physics colliders' shapes
        const sprite_renderer* sprite = nullptr;  // else its picture's rectangle
    };

    void gather_world(scene& s);
    void collect_world(game_object& o);

    interface_index interface_;
    bool world_stale_ = true;
    std::vector<world_entry> world_;
    handle<camera> camera_;
};

// Where a world object's sprite stands on the canvas (its rectangle in its own units, then
// world_transform, then the camera).
bool world_sprite_contains(const game_object& o, const sprite_renderer& s, vec2 world_point);

}  // namespace engine::input
