#pragma once
// The creation hooks of a built scene, one object at a time in tree order (each object's components
// get on_created, then on_visible if it is visible, before its children), so that a background
// opening can spread them over frames. The hooks run in exactly the order of scene::go_live. Between
// frames a hook may have sent an object not created yet to the kept scene, where it may be freed, so
// the objects are held by handle.
#include <cstddef>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/scene.h"

namespace engine {

class scene_awakening {
  public:
    explicit scene_awakening(scene& target);

    // Creates the next object; false once every object is.
    bool step();
    // Share of the objects created, 0 to 1, of the objects the scene had when the creation began.
    float done() const;
    std::size_t total() const { return total_; }

  private:
    struct level {
        handle<game_object> object;
        std::size_t next_child = 0;
    };
    std::vector<handle<game_object>> roots_;  // as they stood: a root may move to the kept scene meanwhile
    std::size_t next_root_ = 0;
    std::vector<level> path_;  // from a root down to the object created last
    std::size_t total_ = 0;
    std::size_t created_ = 0;
};

}  // namespace engine
