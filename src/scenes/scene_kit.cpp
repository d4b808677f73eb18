/*
 * Builds interface objects in layers: `placed` and `filled` create a child and lay it out, the
 * component helpers put an image, text, button or slider on it, and the `_at` helpers do both in
 * one call and apply the house style. The helpers keep no state of their own. Each returns a
 * reference to what it made, so a builder can go on adjusting it.
 */
#include "scenes/scene_kit.h"

#include "menu/new_button.h"
#include "platform/engine/animation.h"
#include "platform/engine/runtime.h"

namespace scene_kit {

engine::game_object& canvas(engine::scene& scene, const std::string& name) {
    engine::game_object& root = scene.create(name);
    engine::ui::stretch(root);
    return root;
}

// Adds a new image component at each call, so call it once per object.
engine::ui::image& image(engine::game_object& object, const std::string& picture_path, engine::color tint) {
    auto& img = object.add_component<engine::ui::image>();
    // The picture comes from the current runtime's resources, so a runtime must be up before a
    // path is passed; without a path only the tint is set.
    if (!picture_path.empty()) img.picture = engine::runtime::current().resources().picture(picture_path);
    img.tint = tint;
    return img;
}

engine::ui::text& label(engine::game_object& object, const std::string& key, float size, engine::color tint) {
    auto& t = object.add_component<engine::ui::text>();
    t.set_key(key);
    t.size = size;
    t.tint = tint;
    return t;
}

engine::ui::text& plain_text(engine::game_object& object, const std::string& value, float size,
                             engine::color tint) {
    auto& t = object.add_component<engine::ui::text>(value);
    t.size = size;
    t.tint = tint;
    return t;
}

engine::ui::button& button(engine::game_object& object, std::function<void()> action) {
    auto& b = object.add_component<engine::ui::button>();
    // An empty action is left unconnected, because calling an empty std::function throws.
    if (action) b.on_click.connect(std::move(action));
    return b;
}

engine::game_object& placed(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                            engine::vec2 position, engine::vec2 size) {
    engine::game_object& o = parent.add_child(name);
    engine::ui::place(o, anchor, position, size);
    return o;
}

engine::game_object& filled(engine::game_object& parent, const std::string& name, float left, float top,
                            float right, float bottom) {
    engine::game_object& o = parent.add_child(name);
    engine::ui::stretch(o, left, top, right, bottom);
    return o;
}

// Puts three components on the object: the button with its action, the animator with its two
// states, and last New_Button, which joins when the other two are already there.
engine::ui::button& animated_button(engine::game_object& object, std::function<void()> action) {
    auto& b = button(object, std::move(action));
    auto& anima = object.add_component<engine::animator>();
    engine::animation_state pressed;
    pressed.duration = 0.08f;
    // A button 120 wide shrinks to 110.4. The release starts from the same 0.92, so the scale does
    // not jump between the two states when the press has run its full length.
    pressed.scale = {{1, 1}, {0.92f, 0.92f}};
    engine::animation_state normal;
    normal.duration = 0.1f;
    // This easing runs slightly past full size before it settles, which gives the spring.
    normal.curve = engine::easing::back_out;
    normal.scale = {{0.92f, 0.92f}, {1, 1}};
    anima.states["Pressed"] = pressed;
    anima.states["Normal"] = normal;
    object.add_component<New_Button>();
    return b;
}

// The text goes on a child of its own, so the parent keeps its image and button, and the margin
// holds the words off the parent's edges.
engine::ui::text& caption(engine::game_object& parent, const std::string& key, float size, engine::color tint,
                          float margin) {
    engine::game_object& o = filled(parent, "Caption", margin, margin, margin, margin);
    auto& t = label(o, key, size, tint);
    // Only exact white gets the outline here; `house_text` outlines everything except the ink, so
    // a lilac text would be plain in a caption and outlined there.
    t.outline = tint == white;
    t.bold = true;
    return t;
}

namespace {
// Shared finish of `text_at` and `key_at`; it reads the tint, so the tint has to be set before
// this call. Changing the tint later does not update the outline.
engine::ui::text& house_text(engine::ui::text& t) {
    t.bold = true;
    t.outline = !(t.tint == ink);
    return t;
}
}  // namespace

engine::ui::text& text_at(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                          engine::vec2 position, engine::vec2 size, float font, engine::color tint) {
    return house_text(plain_text(placed(parent, name, anchor, position, size), "", font, tint));
}

engine::ui::text& key_at(engine::game_object& parent, const std::string& name, const std::string& key,
                         engine::vec2 anchor, engine::vec2 position, engine::vec2 size, float font,
                         engine::color tint) {
    return house_text(label(placed(parent, name, anchor, position, size), key, font, tint));
}

engine::ui::image& picture_at(engine::game_object& parent, const std::string& name, const std::string& path,
                              engine::vec2 anchor, engine::vec2 position, engine::vec2 size) {
    auto& img = image(placed(parent, name, anchor, position, size), path);
    img.preserve_aspect = true;
    // Such a picture may lie on a button without taking its taps.
    img.raycast_target = false;
    return img;
}

engine::ui::slider& bar_at(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                           engine::vec2 position, engine::vec2 size, engine::color fill) {
    auto& bar = placed(parent, name, anchor, position, size).add_component<engine::ui::slider>();
    // The track is the same for every bar, a dark violet at 0.7 opacity; callers choose only the
    // fill.
    bar.track = {0.1f, 0.05f, 0.2f, 0.7f};
    bar.fill = fill;
    return bar;
}

}  // namespace scene_kit
