// The shapes every menu panel is made of: a full-screen panel with its title, a dimmed overlay card,
// the lists.
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes::menu_parts {

// `top` is the upper edge of the title's band, while the position handed on is the band's middle,
// so half the height is added: the default 190 and 120 give 250.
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
    // An empty key leaves the panel untitled, as the name panel needs, which adds two titles of
    // its own.
    if (!title_key.empty()) panel_title(panel, "Title", title_key);
    return panel;
}

namespace {
// On an axis where the two anchors differ, the child stretches with its parent and `size` is added
// to the parent's extent, so a negative size makes it shorter than the parent.
engine::game_object& anchored_child(engine::game_object& parent, const std::string& name,
                                    engine::vec2 anchor_min, engine::vec2 anchor_max, engine::vec2 pivot,
                                    engine::vec2 position, engine::vec2 size) {
    engine::game_object& o = parent.add_child(name);
    o.is_interface = true;
    o.layout.anchor_min = anchor_min;
    o.layout.anchor_max = anchor_max;
    o.layout.pivot = pivot;
    o.layout.position = position;
    o.layout.size = size;
    return o;
}

list_parts scroll_list(engine::game_object& view, bool sideways, const std::string& content_name,
                       engine::vec2 content_size) {
    auto& scroll = view.add_component<engine::ui::scroll_rect>();
    scroll.horizontal = sideways;
    scroll.vertical = !sideways;
    // Hung from the view's top left and stretched across the list.
    engine::game_object& content =
        anchored_child(view, content_name, {0, 0}, sideways ? engine::vec2{0, 1} : engine::vec2{1, 0}, {0, 0},
                       {0, 0}, content_size);
    scroll.content = &content;
    // The pivot lies on the view's far edge and the negative inset pulls the bar inwards: the
    // upright bar covers 8 to 22 units from the right edge, the strip the content gives up.
    // Position 16 with size -32 leaves 16 units free at both ends.
    engine::game_object& track =
        sideways ? anchored_child(view, "scrollbar", {0, 1}, {1, 1}, {0, 1}, {16, -bottom_scroll_bar_inset},
                                  {-32, bottom_scroll_bar_height})
                 : anchored_child(view, "scroll_bar", {1, 0}, {1, 1}, {1, 0}, {-side_scroll_bar_inset, 16},
                                  {side_scroll_bar_width, -32});
    auto& bar = track.add_component<engine::ui::scroll_bar>();
    bar.horizontal = sideways;
    bar.target = &scroll;
    return {scroll, content, bar};
}
}  // namespace

list_parts upright_list(engine::game_object& view, const std::string& content_name, float height) {
    // The negative width is taken off the view's: a view 1000 wide gets content 978 wide.
    return scroll_list(view, false, content_name, {-side_scroll_bar_room, height});
}

list_parts sideways_list(engine::game_object& view, const std::string& content_name, float width) {
    return scroll_list(view, true, content_name, {width, -bottom_scroll_bar_room});
}

// `root` itself is not tested. A match nested under an earlier child wins over a direct child
// further on, and null comes back when nothing matches, so callers have to check.
engine::game_object* find_below(engine::game_object& root, const std::string& name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (auto* found = find_below(*child, name)) return found;
    }
    return nullptr;
}

// Shade and card are siblings under the panel, so hiding the panel hides both, while what a caller
// adds to the returned object lands on the card.
engine::game_object& overlay_card(engine::game_object& panel, engine::vec2 size) {
    engine::game_object& shade = scene_kit::filled(panel, "Shade");
    scene_kit::image(shade, "", scene_kit::dim);
    engine::game_object& card = scene_kit::placed(panel, "Card", {0.5f, 0.5f}, {0, 0}, size);
    scene_kit::image(card, "UI/Panel_lilac");
    return card;
}

}  // namespace game_scenes::menu_parts
