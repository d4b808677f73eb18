/*
 * Compares two objects by lifting the deeper one to the other's depth, then climbing both in step
 * until they share a parent and their sibling indices decide.
 */
#include "platform/engine/input/drawing_order.h"

namespace engine::input {

namespace {
int depth(const game_object& o) {
    int d = 0;
    for (const game_object* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

bool drawn_above(const game_object& a, const game_object& b) {
    const game_object* x = &a;
    const game_object* y = &b;
    int dx = depth(a), dy = depth(b);
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    // One holds the other: the one below is drawn after.
    if (x == y) return x != &a;
    // Two roots both have a null parent, so the climb stops there.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->sibling_index() > y->sibling_index();
}

}  // namespace engine::input
