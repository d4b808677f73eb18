/*
 * Launches balloons by waking objects that already exist: a one-second routine takes the next in
 * child order, sets its load and speed, then activates it. resp_count is the place in the wave and
 * round the number of finished waves.
 */
#include "minigames/game_1.h"

#include "platform/engine/runtime.h"

void Game_1::on_created() {
    Game::on_created();
    if (engine::game_object* mass = mass_ball.get())
        for (std::size_t i = 0; i < ball.size(); ++i)
            if (engine::game_object* ch = mass->child(static_cast<int>(i)))
                ball[i] = ch->get_component<Ball>();
}

void Game_1::Start_Game() {
    resp_count = 0;
    round = 0;
    start_routine("Spanw", 1.0f, [this]() -> std::optional<float> {
        Spanw();
        return 1.0f;
    });
}

void Game_1::Spanw() {
    Ball* b = ball[static_cast<std::size_t>(resp_count)].get();
    if (b) {
        b->gift = b->bomb = false;
        if (round < 2) {
            // Plain balloons fly at 4 in the first wave and 5 in the second; a gift adds 1, giving
            // 5 and 6.
            b->speed = static_cast<float>(round + 4);
            if (b->start_gift) {
                b->gift = true;
                b->speed += 1;
            }
            if (b->start_bomb) b->bomb = true;
        } else {
            b->speed = 6;
            // Both ends count, so the draw has five values: one in five is a bomb, one in five a
            // faster gift, the rest plain.
            const int draw = engine::runtime::current().random().range(0, 4);
            if (draw == 1) {
                b->bomb = true;
            } else if (draw == 0) {
                b->gift = true;
                b->speed = 7;
            }
        }
        b->object().set_active(true);
    }
    if (++resp_count >= wave) {
        resp_count = 0;
        ++round;
    }
}

void Game_1::End_Game() {
    stop_routine("Spanw");
    for (auto& h : ball)
        if (Ball* b = h.get()) b->object().set_active(false);
}
