#pragma once
// The one hit test of the pointer: the mouse, a touch and the script's pointer lines all ask it, so a
// script reaches only what a finger could. Top-most first, as the frame is drawn: the kept scene's
// interface, its world, then the current scene's interface and its world (through its camera).
// An interface object takes the pointer when it has a button, an input field, a scroll list, an
// interactable slider, an image that is a raycast target or a pointer_target; a world object when it
// has a pointer_shape, or a pointer_target beside its colliders (their outline) or its sprite.
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace engine {
class runtime;
}

namespace engine::input {

// The top-most object under a canvas point that takes the pointer; null over nothing.
game_object* hit(runtime& rt, vec2 canvas_point);
// Whether the object itself takes the pointer now (as the hit test would find it).
bool takes_pointer(const game_object& object);
// Where the pointer's events go for a hit object: the nearest object at or above it that reacts (a
// tap on a button's icon presses the button), else the hit object itself.
game_object* receiver(game_object& hit);
// Whether a canvas point lies on the object as it is drawn: its interface rectangle, or its collider or
// sprite through its scene's camera. Says nothing of what may cover it.
bool lies_on(const game_object& object, vec2 canvas_point);
// The nearest scroll list at or above an object.
game_object* scroll_owner(game_object& from);

}  // namespace engine::input
