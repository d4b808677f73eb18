#include "scenes/scene_kit.h"

#include "platform/engine/runtime.h"

namespace scene_kit {

engine::game_object& canvas(engine::scene& scene, const std::string& name) {
    engine::game_object& root = scene.create(name);
    engine::ui::stretch(root);
    return root;
}

engine::ui::image& image(engine::game_object& object, const std::string& picture_path, engine::color tint) {
    auto& img = object.add_component<engine::ui::image>();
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
    if (action) b.on_click.push_back(std::move(action));
    return b;
}

}  // namespace scene_kit
