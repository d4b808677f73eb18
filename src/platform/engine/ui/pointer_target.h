#pragma once
// Marks an interface object that takes the pointer without being a button, an input field or a
// scroll list (a card, a tap area): the pointer stops at it and its components hear the press,
// release, click and drag. Add it beside the component that wants them, or derive that component
// from it.
#include "platform/engine/component.h"

namespace engine::ui {

class pointer_target : public component {};

}  // namespace engine::ui
