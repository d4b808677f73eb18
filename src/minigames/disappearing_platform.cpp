#include "minigames/disappearing_platform.h"

#include "platform/engine/runtime.h"

// The first wait is the interval drawn when it was last shown (0 the first time, so it toggles at once);
// the interval drawn now paces the repetitions.
void Disappearing_platform::on_visible() {
    const float first = rand;
    rand = 1.0f + static_cast<float>(engine::runtime::current().random().range(50, 299) / 100);
    start_routine("Blink", first, [this]() -> std::optional<float> {
        Toggle();
        return rand;
    });
}

void Disappearing_platform::on_hidden() {
    stop_routine("Blink");
}

void Disappearing_platform::Toggle() {
    auto* c = box.get();
    if (!c) return;
    const bool on = !c->enabled();
    c->set_enabled(on);
    if (auto* s = sprite.get()) s->tint.a = on ? 1.0f : 0.0f;
}
