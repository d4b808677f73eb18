#include "menu/background_move.h"

#include "platform/engine/game_object.h"

void BackgroundMove::on_created() {
    if (!image) image = object().get_component<engine::ui::image>();
}

// A step per frame, not per second, as the pattern has always moved.
void BackgroundMove::update() {
    rect.y += step_per_frame;
    // The texture repeats every whole unit: wrapping keeps the step exact in a float however long the
    // menu stays open, and looks the same.
    if (rect.y <= -1.0f) rect.y += 1.0f;
    if (image) image->uv = rect;
}
