// The shapes every menu panel is made of: a full-screen panel with its title, a dimmed overlay card,
// the lists.
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

void panel_title(engine::game_object& panel, const std::string& name, const std::string& key, float top,
                 float width, float size, float height) {
    engine::game_object& title =
        scene_kit::placed(panel, name, {0.5f, 0}, {0, top + height * 0.5f}, {width, height});
    // The ink reads on the lilac and its pattern; a white word would not.
    scene_kit::label(title, key, size, scene_kit::ink).bold = true;
}

engine::game_object& full_screen_panel(menu_context& menu, const std::string& name,
                                       const std::string& title_key) {
    engine::game_object& panel = scene_kit::filled(menu.canvas, name);
    panel.set_active(false);
    if (!title_key.empty()) panel_title(panel, "Title", title_key);
    return panel;
}

list_parts sideways_list(engine::game_object& view, const std::string& content_name, float width) {
    scene_kit::image(view, "UI/Panel_lilac", {1, 1, 1, 0.6f});
    auto& scroll = view.add_component<engine::ui::scroll_rect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    engine::game_object& content = view.add_child(content_name);
    content.is_interface = true;
    content.layout.anchor_min = {0, 0};
    content.layout.anchor_max = {0, 1};
    content.layout.pivot = {0, 0};
    content.layout.size = {width, 0};
    scroll.content = &content;
    return {scroll, content};
}

engine::ui::scroll_bar& side_scroll_bar(engine::game_object& view, engine::ui::scroll_rect& scroll) {
    engine::game_object& track = view.add_child("scroll_bar");
    track.is_interface = true;
    track.layout.anchor_min = {1, 0};
    track.layout.anchor_max = {1, 1};
    track.layout.pivot = {1, 0};
    track.layout.position = {-side_scroll_bar_inset, 16};
    track.layout.size = {side_scroll_bar_width, -32};
    auto& bar = track.add_component<engine::ui::scroll_bar>();
    bar.target = &scroll;
    return bar;
}

engine::game_object* find_below(engine::game_object& root, const std::string& name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (auto* found = find_below(*child, name)) return found;
    }
    return nullptr;
}

engine::game_object& overlay_card(engine::game_object& panel, engine::vec2 size) {
    engine::game_object& shade = scene_kit::filled(panel, "Shade");
    scene_kit::image(shade, "", scene_kit::dim);
    engine::game_object& card = scene_kit::placed(panel, "Card", {0.5f, 0.5f}, {0, 0}, size);
    scene_kit::image(card, "UI/Panel_lilac");
    return card;
}

}  // namespace game_scenes::menu_parts
