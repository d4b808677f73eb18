#include "minigames/hand.h"

#include "platform/engine/ui/placement.h"

namespace {
engine::vec2 centre_of(const engine::game_object& o) {
    const engine::rect r = engine::ui::bounds(engine::ui::placement_of(o));
    return {r.x + r.w / 2, r.y + r.h / 2};
}
}  // namespace

void Hand::on_created() {
    if (!line) line = object().get_component<engine::ui::line>();
}

void Hand::update() {
    engine::ui::line* l = line.get();
    engine::game_object* target = handTarget.get();
    if (!l || !target) return;
    // The line is drawn in its object's units from its pivot: the hand's centre as an offset from it.
    const engine::vec2 to = centre_of(*target) - centre_of(l->object());
    l->to = {to.x, to.y, 0};
}
