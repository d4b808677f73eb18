/*
 * Picks a random index into the picture list; without an image or pictures nothing changes.
 */
#include "core/load_background.h"

#include "platform/engine/runtime.h"

void Load_Background::on_created() {
    if (!img || background_s.empty()) return;
    const int last = static_cast<int>(background_s.size()) - 1;
    img->picture = background_s[static_cast<std::size_t>(engine::runtime::current().random().range(0, last))];
}
