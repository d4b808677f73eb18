#include "platform/engine/ui/image.h"

#include "platform/engine/game_object.h"
#include "platform/engine/shown_pictures.h"
#include "platform/engine/ui/button.h"

namespace engine::ui {

void image::collect_shown_pictures(picture_collector& out) const {
    // Components are only ever added, and go with their object: the count tells when to look again.
    const std::size_t components = object().components().size();
    if (components != components_seen_) {
        button_ = object().get_component<button>();
        components_seen_ = components;
    }
    out.add(button_ ? button_->look_picture(picture) : picture);
}

}  // namespace engine::ui
