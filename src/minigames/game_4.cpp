/*
 * Paces the crossbow round from two sources. A routine spawns from the gift or bomb pool and waits
 * for the delay Spanw has just drawn, reading the clock in Base_miniGame::timer for the target's
 * speed and the bomb odds; two timed calls pick the target's turning direction.
 */
#include "minigames/game_4.h"

#include "minigames/base_mini_game.h"
#include "platform/engine/runtime.h"

void Game_4::Start_Game() {
    start_routine("Spanw", spawn, [this]() -> std::optional<float> {
        Spanw();
        return spawn;
    });
    chanse = 33;
    invoke("Check_rotate", 35, [this] { Check_rotate(); });
    invoke("Check_rotate", 50, [this] { Check_rotate(); });
}

void Game_4::Check_rotate() {
    // The draw runs from 0 to 100, so at first 0 to 32 give -90; chanse then becomes 66 and the
    // later call gives -90 for 0 to 65.
    const int draw = engine::runtime::current().random().range(0, 100);
    if (Target* t = target.get()) t->rot = draw < chanse ? -90 : 90;
    chanse = 66;
}

float Game_4::speed_for(int seconds_left) {
    if (seconds_left >= 45) return 1.2f;
    if (seconds_left >= 30) return 1.4f;
    if (seconds_left >= 15) return 1.6f;
    return 1.8f;
}

bool Game_4::bomb_drawn(int seconds_left, int a) {
    if (seconds_left >= 45) return false;
    // One draw in three is a bomb here, and two in three in the last 15 seconds.
    if (seconds_left >= 15) return a == 0;
    return a != 0;
}

void Game_4::Spanw() {
    auto& random = engine::runtime::current().random();
    const int a = random.range(0, 2);
    spawn = spawn_seconds(random.range(5, 8));
    const int t = Base_miniGame::timer;
    if (Target* tg = target.get()) tg->speed = speed_for(t);
    Pool* from = gift_pool.get();
    if (bomb_drawn(t, a)) {
        ++count_bomb;
        // Two bomb draws use the bomb pool; the third resets the count and leaves the gift pool
        // chosen.
        if (count_bomb >= 3)
            count_bomb = 0;
        else
            from = bomb_pool.get();
    }
    if (from) from->Spawn();
}

void Game_4::End_Game() {
    stop_routine("Spanw");
    if (Target* t = target.get()) t->object().set_active(false);
    if (Crossbow* c = crossbow.get()) c->object().set_active(false);
}
