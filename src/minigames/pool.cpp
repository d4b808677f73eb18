#include "minigames/pool.h"

#include "platform/engine/log.h"

void Pool::on_created() {
    engine::game_object* mass = obj_mass.get();
    if (!mass) mass = &object();
    obj_mass = mass;
    obj.clear();
    // Room for every item up front: lending and taking back never allocate.
    obj.reserve(mass->children().size());
    for (auto& ch : mass->children()) obj.emplace_back(ch.get());
    capacity_ = static_cast<int>(obj.size());
}

bool Pool::is_idle(const engine::game_object& item) const {
    for (const auto& h : obj)
        if (h.get() == &item) return true;
    return false;
}

engine::game_object* Pool::Spawn() {
    // Items destroyed behind the pool's back are dropped, not lent.
    while (!obj.empty() && !obj.front()) obj.erase(obj.begin());
    if (obj.empty()) return nullptr;
    engine::game_object* item = obj.front().get();
    obj.erase(obj.begin());
    item->set_active(true);  // its own "became visible" runs now, at the pool's place
    if (!no_auto_parent)
        if (engine::game_object* to = new_parent.get()) item->set_parent(to, true);
    return item;
}

void Pool::Add(engine::game_object& item) {
    if (is_idle(item)) return;
    engine::game_object* mass = obj_mass.get();
    if (!mass) return;
    if (obj.size() >= obj.capacity()) {
        // Only an object that was never this pool's would grow the list.
        engine::log::warning("Pool " + object().name() + ": '" + item.name() + "' was not one of its items");
        return;
    }
    item.set_active(false);
    if (item.parent() != mass) item.set_parent(mass);
    item.position = {0, 0, 0};
    if (!no_rotate) item.rotation = 0;
    obj.emplace_back(&item);
}
