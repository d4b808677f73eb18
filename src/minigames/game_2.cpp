#include "minigames/game_2.h"

#include <cmath>

#include "minigames/jumper.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/runtime.h"

void Game_2::on_created() {
    Game::on_created();
    listen_while_visible<&Game_2::Check_lv>(jump_event);
    listen_while_visible<&Game_2::On_death>(death_event);
}

void Game_2::Start_Game() {
    const int k = engine::runtime::current().random().range(0, 4);
    if (engine::game_object* h = hero.get()) {
        const engine::vec2 at = start_pos[static_cast<std::size_t>(k)];
        h->position = {at.x, at.y, h->position.z};
    }
    StartPos();
}

void Game_2::StartPos() {
    move = {0, 0};
    move_lv_right = 0.74f;
    move_lv_left = -0.74f;
    new_lv_right = 4;
    new_lv_left = -4;
    if (auto* b = lv_2.get()) {
        b->set_active(false);
        b->position = {0, 0, 0};
    }
    if (auto* a = lv_1.get()) a->position = {0, 0, 0};
    active = 1;
    Check_lv();
}

// The pieces go back to the middle on a death; the platform the hero went back to may have been on
// the piece that is now hidden, or far to a side. Every piece is the same, so the hero is put on
// that platform's twin on the middle piece, and the pieces are laid out around it from there.
void Game_2::On_death() {
    StartPos();
    engine::game_object* h = hero.get();
    Jumper* j = h ? h->get_component<Jumper>() : nullptr;
    engine::game_object* back = j ? j->returned_to.get() : nullptr;
    if (back && h) {
        const engine::vec3 local = back->position;  // within its piece
        if (auto* body = h->get_component<engine::physics::rigid_body>())
            body->move_to({local.x, local.y});
        else
            h->position = {local.x, local.y, h->position.z};
    }
    Check_lv();
}

void Game_2::Check_lv() {
    engine::game_object* h = hero.get();
    if (!h) return;
    const float x = h->world_position().x;
    if (x > move_lv_right) {
        move.x += move.x >= 0 ? piece_width : 2 * piece_width;
        move_lv_right += piece_width;
        if (move_lv_left != -0.74f) move_lv_left += piece_width;
        place_other();
    }
    if (x < move_lv_left) {
        move.x -= move.x <= 0 ? piece_width : 2 * piece_width;
        move_lv_left -= piece_width;
        if (move_lv_right != 0.74f) move_lv_right -= piece_width;
        place_other();
    }
    if (x > new_lv_right) {
        new_lv_left = new_lv_right;
        new_lv_right += piece_width;
        active = active == 1 ? 2 : 1;
    }
    if (x < new_lv_left) {
        new_lv_right = new_lv_left;
        new_lv_left -= piece_width;
        active = active == 1 ? 2 : 1;
    }
    keep_covered(x);
}

// The checks above, alone, leave the tower bare when the hero turns back after two pieces one way:
// the side threshold that would bring the other piece back stays where the first move left it. So
// after them, the piece under the hero is the active one, and when the hero's next hop either side
// would land off both pieces, the other piece goes next to it on that side.
void Game_2::keep_covered(float x) {
    engine::game_object* a = lv_1.get();
    engine::game_object* b = lv_2.get();
    if (!a || !b) return;
    auto on = [](const engine::game_object* lv, float at) {
        return lv->active_self() && std::abs(at - lv->position.x) <= piece_width / 2;
    };
    engine::game_object* under = on(a, x) ? a : on(b, x) ? b : nullptr;
    if (!under) {
        under = a;
        a->position.x = std::round(x / piece_width) * piece_width;
    }
    active = under == a ? 1 : 2;
    engine::game_object* other = under == a ? b : a;
    for (const float at : {x - hop_reach, x + hop_reach}) {
        if (on(a, at) || on(b, at)) continue;
        if (!other->active_self()) other->set_active(true);
        other->position = {under->position.x + (at > under->position.x ? piece_width : -piece_width), 0, 0};
        move.x = other->position.x;
    }
}

void Game_2::place_other() {
    if (active == 1) {
        if (auto* b = lv_2.get()) {
            if (!b->active_self()) b->set_active(true);
            b->position = {move.x, move.y, 0};
        }
    } else if (auto* a = lv_1.get()) {
        a->position = {move.x, move.y, 0};
    }
}
