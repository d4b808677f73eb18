/*
 * Starts loading the scene named in Load::load_scene, which must be set beforehand, then a routine
 * copies the progress to the slider and label.
 */
#include "core/load_scene.h"

#include <cmath>
#include <cstdio>

#include "core/load.h"
#include "platform/engine/runtime.h"

std::string Load_scene::percent_text(float progress) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld%%", std::lround(progress * 100.0 + 10.0));
    return buffer;
}

void Load_scene::on_start() {
    loading_ = engine::runtime::current().scenes().open_in_background(Load::load_scene);
    start_routine("ILoad", 0, [this]() -> std::optional<float> {
        const float progress = loading_ ? loading_->progress() : 0.0f;
        // The same tenth as in percent_text: progress 0.45 gives 0.55 and "55%".
        if (load_slider) load_slider->set_value(progress + 0.1f);
        if (load_t) load_t->set(percent_text(progress));
        return 0.1f;
    });
}
