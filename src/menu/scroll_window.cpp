/*
 * Ties Refresh to the list's movement from creation to destruction, and tests each entry's
 * rectangle against the view's.
 */
#include "menu/scroll_window.h"

#include "platform/engine/ui/layout.h"

void Scroll_window::on_created() {
    if (list) list->on_value_changed.connect<&Scroll_window::moved>(this);
}

void Scroll_window::on_destroyed() {
    if (list) list->on_value_changed.disconnect<&Scroll_window::moved>(this);
}

void Scroll_window::Refresh() {
    const engine::ui::scroll_rect* scroll = list.get();
    const engine::game_object* moving = scroll ? scroll->content.get() : nullptr;
    if (!moving) return;
    const engine::rect view = engine::ui::canvas_rect(scroll->object());
    const engine::rect content = engine::ui::canvas_rect(*moving);
    for (const auto& entry : moving->children()) {
        const engine::rect r = engine::ui::rect_within(*entry, content);
        // Strict comparisons leave out entries that only touch the edge: with a view from 0 to
        // 100, an entry starting at 90 is shown and one starting at 100 is hidden.
        const bool across = r.x < view.x + view.w && r.x + r.w > view.x;
        const bool down = r.y < view.y + view.h && r.y + r.h > view.y;
        entry->set_active(across && down);
    }
}
