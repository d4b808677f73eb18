#pragma once
// Prototype pattern: one definition of an object subtree (a list entry, a pooled object, a reward
// cell), copied wherever it is needed. A copy is built apart from the tree and only then put under its
// parent, so every component has all its fields when its hooks run (created, then visible if visible),
// exactly as for objects authored in a scene's builder.
#include <functional>
#include <string>

#include "platform/engine/game_object.h"

namespace engine {

class object_template {
  public:
    using builder = std::function<void(game_object& root)>;

    // `build` adds the copy's components and children to its root, which is named `name`.
    object_template(std::string name, builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    void build(game_object& root) const {
        if (build_) build_(root);
    }

  private:
    std::string name_;
    builder build_;
};

// A new copy of `tmpl` as the last child of `parent`. `setup` sets what differs from copy to copy (its
// name, its place, its data) before the copy gets its hooks.
game_object& instantiate(const object_template& tmpl, game_object& parent,
                         const std::function<void(game_object&)>& setup = {});

}  // namespace engine
