#include "platform/engine/object_template.h"

#include <memory>

namespace engine {

game_object& instantiate(const object_template& tmpl, game_object& parent,
                         const std::function<void(game_object&)>& setup) {
    auto copy = std::make_unique<game_object>(tmpl.name(), parent.owner());
    // Its children take the interface flag from it, as add_child would have given it.
    copy->is_interface = parent.is_interface;
    tmpl.build(*copy);
    if (setup) setup(*copy);
    return parent.adopt_child(std::move(copy));
}

}  // namespace engine
