/*
 * Rebuilds the course at each start: it hides the platforms and gifts, lists their indices in
 * list_platform, then for each place draws an index, removes it so it can't come twice, and moves
 * that platform there. One index serves platform, gift and tiers alike.
 */
#include "minigames/game_3.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/runtime.h"

namespace {
void show(const engine::handle<engine::game_object>& h, bool shown) {
    if (engine::game_object* o = h.get()) o->set_active(shown);
}
}  // namespace

void Game_3::Start_Game() {
    // The lists are scene data: pair platforms and gifts only as far as both go.
    const std::size_t count = std::min(platform.size(), gift.size());
    list_platform.clear();
    for (std::size_t i = 0; i < count; ++i) {
        show(gift[i], false);
        show(platform[i], false);
        list_platform.push_back(static_cast<int>(i));
    }
    auto& random = engine::runtime::current().random();
    for (int i = 0; i < placed && !list_platform.empty(); ++i) {
        const int pick = random.range(0, static_cast<int>(list_platform.size()) - 1);
        const auto n = static_cast<std::size_t>(list_platform[static_cast<std::size_t>(pick)]);
        list_platform.erase(list_platform.begin() + pick);
        if (engine::game_object* p = platform[n].get()) {
            p->position = {spacing * static_cast<float>(i) + spacing, 0, 0};
            p->set_active(true);
        }
        if (n < tiers.size()) {
            // The version follows the place i, not the platform n, so the same platform may be
            // easy in one round and hard in the next.
            const int shown = tier_for(i, static_cast<int>(tiers[n].size()));
            for (std::size_t t = 0; t < tiers[n].size(); ++t) show(tiers[n][t], static_cast<int>(t) == shown);
        }
        if (i == 1 || i == 3 || i == 5) show(gift[n], true);
    }
    if (engine::game_object* h = hero.get()) {
        h->position = start_pos;
        // start_pos is relative to the hero's parent, so the body is given the world position that
        // results from it.
        if (auto* b = h->get_component<engine::physics::rigid_body>()) b->move_to(h->world_position());
    }
}

int Game_3::tier_for(int slot, int count) {
    if (count <= 1) return 0;
    // Multiplying first keeps the integer division useful: with 3 versions, slot 2 gives 6 / 8 =
    // 0, slot 3 gives 9 / 8 = 1 and slot 7 gives 21 / 8 = 2.
    return std::clamp(slot * count / placed, 0, count - 1);
}
