#include "platform/engine/handle.h"

#include <vector>

namespace engine::handle_registry {
namespace {

struct slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never handed out, so a zeroed handle means "nothing".
// Both tables are left alive at exit: objects owned by other statics may still be freed after them.
std::vector<slot>& slots() {
    static auto* table = new std::vector<slot>(1);
    return *table;
}
std::vector<std::uint32_t>& free_slots() {
    static auto* list = new std::vector<std::uint32_t>();
    return *list;
}
std::size_t live = 0;

}  // namespace

handle_id allocate(void* target) {
    auto& table = slots();
    auto& spare = free_slots();
    std::uint32_t index;
    if (!spare.empty()) {
        index = spare.back();
        spare.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
    }
    table[index].target = target;
    ++live;
    return {index, table[index].generation};
}

void release(handle_id id) {
    auto& table = slots();
    if (id.slot == 0 || id.slot >= table.size() || table[id.slot].generation != id.generation) return;
    table[id.slot].target = nullptr;
    ++table[id.slot].generation;
    if (table[id.slot].generation == 0) table[id.slot].generation = 1;  // never matches an empty handle
    free_slots().push_back(id.slot);
    --live;
}

void* resolve(handle_id id) {
    const auto& table = slots();
    if (id.slot == 0 || id.slot >= table.size()) return nullptr;
    const slot& s = table[id.slot];
    return s.generation == id.generation ? s.target : nullptr;
}

std::size_t live_count() { return live; }

}  // namespace engine::handle_registry
