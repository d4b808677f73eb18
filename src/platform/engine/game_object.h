#pragma once
// The object tree. An object is visible when it and all its parents are active and it belongs to a
// live scene. Objects own their children and components; destruction is deferred to the frame's end.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace engine {

class scene;

// Layout of an interface object, in canvas units (1080 x 1920), relative to its parent's rectangle.
struct rect_layout {
    vec2 anchor_min{0.5f, 0.5f};
    vec2 anchor_max{0.5f, 0.5f};
    vec2 pivot{0.5f, 0.5f};
    vec2 position{0, 0};  // offset of the pivot from the anchor point
    vec2 size{100, 100};  // added to the anchors' span
};

class game_object : public tracked {
  public:
    game_object(std::string name, scene* owner);
    game_object(const game_object&) = delete;
    game_object& operator=(const game_object&) = delete;
    ~game_object();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    std::string tag;

    // Transform: local position (world units or canvas units), rotation in degrees, scale.
    vec3 position{};
    float rotation = 0;
    vec2 scale{1, 1};
    rect_layout layout;
    bool is_interface = false;
    // The place in the world, after the world parents (see world_transform.h); the setters rewrite the
    // local position and rotation so the object lands there, keeping z.
    vec2 world_position() const;
    float world_rotation() const;  // degrees, counter-clockwise
    void set_world_position(vec2 world);
    void set_world_rotation(float degrees);
    void set_world_pose(vec2 world, float degrees);
    float opacity = 1.0f;  // multiplies the alpha of everything drawn for this object and below

    // Tree.
    game_object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<game_object>>& children() const { return children_; }
    game_object& add_child(std::string name);
    // Takes a subtree built apart (an object template's copy) as the last child; in a live scene it is
    // created and shown now, in tree order, as if it had been there when the scene went live.
    game_object& adopt_child(std::unique_ptr<game_object> built);
    game_object* child(int index) const;
    game_object* find_child(const std::string& name) const;  // direct child by name
    void set_parent(game_object* new_parent);                // null makes it a root of its scene
    // With keep_world_place, the local transform is rewritten so the object stays where it stands in
    // the world (a pooled item returning to its pool, an arrow sticking in a target). Interface
    // objects are placed by their layout and reparent as with set_parent(new_parent).
    void set_parent(game_object* new_parent, bool keep_world_place);
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_last_sibling();
    std::string path() const;  // "Root/Child/Leaf"
    scene* owner() const { return scene_; }

    // Visibility.
    bool active_self() const { return active_; }
    void set_active(bool active);
    bool visible() const { return visible_; }

    // Components.
    template <typename T, typename... A>
    T& add_component(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <typename T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <typename T>
    T* get_component_in_children() const {
        if (auto* here = get_component<T>()) return here;
        for (auto& ch : children_)
            if (auto* found = ch->get_component_in_children<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<component>>& components() const { return components_; }

    // Marks the object and its subtree for destruction at the end of the frame.
    void destroy();
    bool destroying() const { return destroying_; }

  private:
    friend class scene;
    friend class scene_manager;
    friend class lifecycle;

    void attach(std::unique_ptr<component> c);
    void refresh_visibility();
    std::unique_ptr<game_object> release_from_parent();
    void set_scene_recursive(scene* s);

    std::string name_;
    scene* scene_ = nullptr;
    game_object* parent_ = nullptr;
    std::vector<std::unique_ptr<game_object>> children_;
    std::vector<std::unique_ptr<component>> components_;
    bool active_ = true;
    bool visible_ = false;
    bool awake_ = false;  // its scene is live: hooks run
    bool destroying_ = false;
};

}  // namespace engine
