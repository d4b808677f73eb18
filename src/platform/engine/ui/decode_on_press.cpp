/*
 * On press, collects the pictures the target would draw if shown and queues the undecoded ones for
 * decoding ahead; without a target it does nothing.
 */
#include "platform/engine/ui/decode_on_press.h"

#include "platform/engine/runtime.h"
#include "platform/engine/shown_pictures.h"

namespace engine::ui {

void decode_on_press::on_pointer_down() {
    const game_object* target = shows ? shows() : nullptr;
    if (!target) return;
    picture_collector pictures;
    collect_pictures_if_shown(*target, pictures);
    const auto& resources = runtime::current().resources();
    for (const sprite_ref& picture : pictures.undecoded()) resources.decode_ahead(picture);
}

}  // namespace engine::ui
