#pragma once
// The interface objects of one scene that may take the pointer, filed by where they are drawn, so a
// press looks only at the few of its own grid cell whatever the size of the tree.
//
// The copy of the tree follows each change as the scene tells it (an object created, shown, hidden,
// destroyed, given a component, re-parented, re-ordered), at the cost of the objects changed: a hidden
// one leaves the grid and a destroyed one is forgotten at once, while it still lives; a shown or
// re-parented one is taken in, with what is shown below it, at the next look. Places are another matter: tweens and game code move objects every frame by writing
// their fields, unseen. So at the end of every frame each filed object's place is looked at again: its
// own fields and its parents' against what they were, and only one that moved is placed again and
// re-filed; engine code that moves objects between frames (a scroll list under the finger) says so. A press is then tested against the places the index holds: where the objects stood when
// the last frame ended, as the screen shows them, or where the engine has put them since.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/input/hit_grid.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/placement.h"

namespace engine::input {

class interface_index {
  public:
    // The top-most interface object under a canvas point that takes the pointer now.
    game_object* hit(scene& s, vec2 canvas_point);

    void changed(game_object& object);
    void reordered(game_object& object) { changed(object); }
    void moved(game_object& object);
    void replaced() { whole_tree_ = true; }
    void shut_down();
    // The end of a frame: every filed object placed again.
    void follow_frame(scene& s);

  private:
    // What an object's place is made of, as it stood when last looked at.
    struct placing {
        vec3 position;
        float rotation = 0;
        vec2 scale;
        rect_layout layout;
    };
    struct node {
        game_object* object = nullptr;
        int parent = -1;      // the node of its interface parent; -1 when it stands on the canvas itself
        int clip = -1;        // the node of the nearest scroll list above it; -1 for none
        bool scrolls = false;
        int taker = -1;       // its place among takers_ while it may take the pointer
        bool always = false;  // a button, input field, scroll list or pointer target; else its images'
                              // raycast flags and its slider's switch, read per press
        std::uint64_t taken_in = 0;  // the batch of changes that last looked at it
        // Worked out once per placing, for its children too.
        std::uint64_t stamp = 0;
        ui::placement placed;
        std::uint64_t clip_stamp = 0;
        rect inner_clip;
        // As filed: what a press is tested against.
        ui::placement filed;
        rect filed_clip;
        cell_span cells;
        std::uint64_t filed_stamp = 0;
        // Per frame: whether it or an interface parent moved since the frame before.
        placing seen;
        std::uint64_t checked = 0;
        bool moved = false;
    };

    void bring_up_to_date(scene& s);
    void clear();
    void take_in(game_object& o, bool again);
    void queue_takers_under(game_object& o);
    int node_of(game_object& o);
    void refresh(int slot);
    void stop_taking(int slot);
    void drop(int slot);
    void file(int slot);
    bool moved_since_last_look(int slot);
    const ui::placement& placed(int slot);
    rect clip_of(int slot);
    node& at(int slot) { return nodes_[static_cast<std::size_t>(slot)]; }

    std::vector<node> nodes_;
    std::vector<int> free_;
    std::unordered_map<const game_object*, int> slot_of_;
    std::vector<int> takers_;
    hit_grid grid_;
    std::vector<handle<game_object>> changed_, moved_;
    std::vector<int> to_file_;
    bool whole_tree_ = true;
    bool closed_ = false;
    std::uint64_t batch_ = 0;
    std::uint64_t stamp_ = 0;
};

}  // namespace engine::input
