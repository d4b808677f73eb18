#pragma once
// Which of two objects of one scene is drawn later, and so lies on top: the tree in order, a parent
// before its children, earlier siblings before later ones.
#include "platform/engine/game_object.h"

namespace engine::input {

bool drawn_above(const game_object& a, const game_object& b);

}  // namespace engine::input
