/*
 * Launches meteorites from a routine that reads its pace off the clock: Spanw stores the interval
 * in spawn, and the routine returns it as the next wait. The old value of spawn also reveals a
 * change of pace.
 */
#include "minigames/game_5.h"

#include "minigames/active_hero.h"
#include "minigames/base_mini_game.h"
#include "platform/engine/runtime.h"

void Game_5::on_created() {
    Game::on_created();
    if (auto* h = hero.get()) h->picture = active_hero_picture();
}

void Game_5::Start_Game() {
    start_routine("Spanw", spawn, [this]() -> std::optional<float> {
        Spanw();
        return spawn;
    });
}

float Game_5::interval_for(int seconds_left) {
    if (seconds_left >= 45) return 1.0f;
    if (seconds_left >= 30) return 0.9f;
    if (seconds_left >= 15) return 0.8f;
    return 0.7f;
}

void Game_5::Spanw() {
    const float interval = interval_for(Base_miniGame::timer);
    // Both sides are single precision: 0.9f against 0.9f, never against the double 0.9.
    if (interval != 1.0f && spawn != interval)
        if (Pool* p = resp_pool[special].get()) p->Spawn();
    // Must follow the test above, which needs the previous pace: at 44 seconds left spawn is still
    // 1 against 0.9, so the special launcher fires once, and the next call finds them equal.
    spawn = interval;
    auto& random = engine::runtime::current().random();
    // Redraws until the launcher differs from the last one, with a cap so the loop always ends.
    // prev_resp begins at 0, so the first launch never uses launcher 0.
    for (int draw = 0; draw < max_draws; ++draw) {
        const int k = random.range(0, launchers - 1);
        if (k == prev_resp) continue;
        prev_resp = k;
        if (Pool* p = resp_pool[static_cast<std::size_t>(k)].get()) p->Spawn();
        return;
    }
}

void Game_5::End_Game() {
    stop_routine("Spanw");
    for (auto& h : resp_pool)
        if (Pool* p = h.get()) p->object().set_active(false);
}
