#include "platform/engine/input/interface_index.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/input/drawing_order.h"
#include "platform/engine/input/hit_test.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"

namespace engine::input {

namespace {
constexpr rect whole_canvas{0, 0, ui::canvas_width, ui::canvas_height};
// A turned object's corners and the inverse map a press goes through round apart by a hair: filing
// it a unit wider keeps every point the exact test accepts inside its cells.
constexpr float filing_margin = 1;

rect overlap(const rect& a, const rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

rect widened(const rect& r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}
}  // namespace

// A hidden object is taken off the grid at once, and one being destroyed forgotten, while it still
// lives. Everything shown below a hidden object is hidden too, and told on its own.
void interface_index::changed(game_object& o) {
    if (closed_ || whole_tree_) return;
    if (o.visible()) {
        changed_.emplace_back(o);
        return;
    }
    auto it = slot_of_.find(&o);
    if (it == slot_of_.end()) return;
    // A hidden one keeps its node for when it is shown again (a panel opened and closed).
    if (o.destroying())
        drop(it->second);
    else
        stop_taking(it->second);
}

void interface_index::moved(game_object& o) {
    if (closed_ || whole_tree_) return;
    moved_.emplace_back(o);
}

void interface_index::shut_down() {
    closed_ = true;
    clear();
}

void interface_index::clear() {
    nodes_.clear();
    free_.clear();
    slot_of_.clear();
    takers_.clear();
    grid_.clear();
    changed_.clear();
    moved_.clear();
    to_file_.clear();
}

void interface_index::bring_up_to_date(scene& s) {
    if (closed_) return;
    if (whole_tree_) {
        clear();
        whole_tree_ = false;
        ++batch_;
        for (auto& root : s.roots()) take_in(*root, false);
    } else if (!changed_.empty() || !moved_.empty()) {
        ++batch_;
        for (auto& h : changed_)
            if (game_object* o = h.get(); o && o->owner() == &s) take_in(*o, false);
        for (auto& h : moved_)
            if (game_object* o = h.get(); o && o->owner() == &s) queue_takers_under(*o);
        changed_.clear();
        moved_.clear();
    }
    if (to_file_.empty()) return;
    ++stamp_;
    for (int slot : to_file_) file(slot);
    to_file_.clear();
}

void interface_index::follow_frame(scene& s) {
    bring_up_to_date(s);
    ++stamp_;
    for (int slot : takers_)
        if (moved_since_last_look(slot)) file(slot);
}

// Its own fields and its parents' against the last look, each parent once a frame. A node's list is
// one of its parents too, but an interface object below a world object reaches its list only so.
bool interface_index::moved_since_last_look(int slot) {
    node& n = at(slot);
    if (n.checked == stamp_) return n.moved;
    const bool above = (n.parent >= 0 && moved_since_last_look(n.parent)) ||
                       (n.clip >= 0 && moved_since_last_look(n.clip));
    const game_object& o = *n.object;
    const placing now{o.position, o.rotation, o.scale, o.layout};
    // Bit for bit, with no padding between the fields: a NaN stands still while it stays the same NaN.
    static_assert(sizeof now == sizeof(vec3) + sizeof(float) + sizeof(vec2) + sizeof(rect_layout));
    const bool own = std::memcmp(&now, &n.seen, sizeof now) != 0;
    if (own) n.seen = now;
    n.checked = stamp_;
    n.moved = above || own;
    return n.moved;
}

// The object and everything shown below it, each looked at once in a batch of changes however
// often it was told; again only below one whose scroll list changed meanwhile (it became a list, or
// moved under another), since what was looked at before it took the old one.
void interface_index::take_in(game_object& o, bool again) {
    if (!o.visible()) return;
    if (o.is_interface) {
        const int slot = node_of(o);
        if (at(slot).taken_in == batch_ && !again) return;
        at(slot).taken_in = batch_;
        const int clip_was = at(slot).clip;
        const bool scrolled = at(slot).scrolls;
        refresh(slot);
        again = again || at(slot).clip != clip_was || at(slot).scrolls != scrolled;
        if (at(slot).taker >= 0) to_file_.push_back(slot);
    }
    for (auto& ch : o.children()) take_in(*ch, again);
}

void interface_index::queue_takers_under(game_object& o) {
    if (!o.visible()) return;
    if (auto it = slot_of_.find(&o); it != slot_of_.end() && at(it->second).taker >= 0)
        to_file_.push_back(it->second);
    for (auto& ch : o.children()) queue_takers_under(*ch);
}

int interface_index::node_of(game_object& o) {
    if (auto it = slot_of_.find(&o); it != slot_of_.end()) return it->second;
    int slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
    }
    at(slot).object = &o;
    at(slot).seen = {o.position, o.rotation, o.scale, o.layout};
    slot_of_.emplace(&o, slot);
    refresh(slot);
    return slot;
}

// Its parent, its scroll list and whether it may take the pointer: one look at each component.
// Nodes are reached by index here, as making the parents' may move them.
void interface_index::refresh(int slot) {
    game_object& o = *at(slot).object;
    game_object* up = o.parent();
    const int parent = up && up->is_interface ? node_of(*up) : -1;
    // An interface child of a world object stands on the canvas, inside the lists above that object.
    int clip = -1;
    for (game_object* q = up; q; q = q->parent())
        if (q->is_interface) {
            const int above = q == up ? parent : node_of(*q);
            clip = at(above).scrolls ? above : at(above).clip;
            break;
        }
    bool scrolls = false, always = false, flagged = false;
    for (auto& c : o.components()) {
        const component* k = c.get();
        if (!k->visible()) continue;
        if (dynamic_cast<const ui::scroll_rect*>(k))
            scrolls = always = true;
        else if (dynamic_cast<const ui::button*>(k) || dynamic_cast<const ui::input_field*>(k) ||
                 dynamic_cast<const ui::pointer_target*>(k))
            always = true;
        else if (dynamic_cast<const ui::image*>(k) || dynamic_cast<const ui::slider*>(k))
            flagged = true;
    }
    node& n = at(slot);
    n.parent = parent;
    n.clip = clip;
    n.scrolls = scrolls;
    n.always = always;
    const bool takes = always || flagged;
    if (takes && n.taker < 0) {
        n.taker = static_cast<int>(takers_.size());
        takers_.push_back(slot);
    } else if (!takes) {
        stop_taking(slot);
    }
}

void interface_index::stop_taking(int slot) {
    node& n = at(slot);
    if (n.taker < 0) return;
    grid_.remove(slot, n.cells);
    n.cells = {};
    const int last = takers_.back();
    takers_[static_cast<std::size_t>(n.taker)] = last;
    at(last).taker = n.taker;
    takers_.pop_back();
    n.taker = -1;
}

void interface_index::drop(int slot) {
    stop_taking(slot);
    slot_of_.erase(at(slot).object);
    at(slot) = node{};
    free_.push_back(slot);
}

void interface_index::file(int slot) {
    if (at(slot).taker < 0 || at(slot).filed_stamp == stamp_) return;
    const ui::placement p = placed(slot);
    const rect clip = clip_of(slot);
    node& n = at(slot);
    n.filed_stamp = stamp_;
    n.filed = p;
    n.filed_clip = clip;
    const cell_span cells = hit_grid::span_of(widened(overlap(ui::bounds(p), clip), filing_margin));
    if (cells == n.cells) return;
    grid_.remove(slot, n.cells);
    grid_.insert(slot, cells);
    n.cells = cells;
}

// Kept for the rest of the placing: its children need it too.
const ui::placement& interface_index::placed(int slot) {
    node& n = at(slot);
    if (n.stamp != stamp_) {
        if (n.parent < 0) {
            n.placed = ui::place_in(*n.object, whole_canvas, affine2{});
        } else {
            const ui::placement& up = placed(n.parent);
            n.placed = ui::place_in(*n.object, up.local, up.to_canvas);
        }
        n.stamp = stamp_;
    }
    return n.placed;
}

// The part of the canvas where a node can be touched: inside every scroll list above it.
rect interface_index::clip_of(int slot) {
    const int list = at(slot).clip;
    if (list < 0) return whole_canvas;
    node& l = at(list);
    if (l.clip_stamp != stamp_) {
        l.inner_clip = overlap(clip_of(list), ui::bounds(placed(list)));
        l.clip_stamp = stamp_;
    }
    return l.inner_clip;
}

game_object* interface_index::hit(scene& s, vec2 at_point) {
    bring_up_to_date(s);
    const std::vector<int>* cell = grid_.at(at_point);
    if (!cell) return nullptr;
    game_object* best = nullptr;
    for (int slot : *cell) {
        const node& n = at(slot);
        if (!ui::covers(n.filed, at_point) || !n.filed_clip.contains(at_point)) continue;
        if (best && !drawn_above(*n.object, *best)) continue;
        if (n.always || takes_pointer(*n.object)) best = n.object;
    }
    return best;
}

}  // namespace engine::input
