#pragma once
// The objects of one scene that may take the pointer, in drawing order, so a press does not walk the
// whole tree. The list keeps the scene's visible interface objects (their parents are needed for the
// geometry) and marks those that take the pointer; beside it, the world objects that take it and the
// scene's camera. It is rebuilt only when the scene's revision moves (objects created, destroyed,
// shown, hidden, re-parented, re-ordered, given components). Geometry is not cached: tweens move
// objects every frame without telling the tree, so placements are worked out per press, and only for
// the entries the press looks at (top-most first, each parent once). The entries' pointers are read
// only after a look at the revision, which every destruction moves; the camera, which callers are
// handed, is held by handle.
#include <cstdint>
#include <vector>

#include "platform/engine/affine2.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/input/pointer_shape.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/slider.h"

namespace engine::input {

class hit_list : public scene_extension {
  public:
    // The top-most interface object of the scene under a canvas point that takes the pointer.
    game_object* hit_interface(scene& s, vec2 canvas_point);
    // The top-most world object under a canvas point, seen through the scene's camera.
    game_object* hit_world(scene& s, vec2 canvas_point);

    // The scene's first visible camera, as the renderer picks it; null when it shows no world.
    camera* world_camera(scene& s);

    std::uint64_t rebuilds() const { return rebuilds_; }

  private:
    struct entry {
        game_object* object = nullptr;
        int parent = -1;      // the entry of its interface parent; -1 when it stands on the canvas itself
        int clip = -1;        // the entry of the nearest scroll list above it; -1 for none
        bool always = false;  // a button, input field, scroll list or pointer target
        const ui::slider* slider = nullptr;              // takes the pointer while interactable
        std::uint32_t images_begin = 0, images_end = 0;  // raycast targets, while they say so
        // Per press: the placement, and the clip for its children if it is a scroll list.
        std::uint64_t stamp = 0;
        ui::placement placed;
        rect inner_clip;
        std::uint64_t clip_stamp = 0;
    };
    struct world_entry {
        game_object* object = nullptr;
        const pointer_shape* shape = nullptr;     // its own outline, when a component gives one
        bool colliders = false;                   // else its physics colliders' shapes
        const sprite_renderer* sprite = nullptr;  // else its picture's rectangle
    };

    void refresh(scene& s);
    void collect(game_object& o, int parent, int clip);
    bool takes_now(const entry& e) const;
    ui::placement place(const entry& e);
    bool lies_under(const entry& e, vec2 canvas_point);
    const ui::placement& placed(int index);
    rect clip_of(int index);

    std::uint64_t built_revision_ = ~std::uint64_t{0};
    std::uint64_t stamp_ = 0;
    std::uint64_t rebuilds_ = 0;
    std::vector<entry> entries_;
    std::vector<int> takers_;  // entries that may take the pointer, in drawing order
    std::vector<const ui::image*> images_;
    std::vector<world_entry> world_;
    handle<camera> camera_;
};

// Where a world object's sprite stands on the canvas (its rectangle in its own units, then
// world_transform, then the camera).
bool world_sprite_contains(const game_object& o, const sprite_renderer& s, vec2 world_point);

}  // namespace engine::input
