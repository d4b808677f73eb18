/*
 * Describes what is shown at the moment as a JSON document: the current scene's name and the
 * visible objects under the open roots, nested as in the game. visible_tree starts at the roots
 * and node calls itself for the children, adding keys according to the components an object has.
 * An object that is not visible is left out with everything below it. The ordered JSON type keeps
 * keys in the order they are written, which keeps dumps easy to compare.
 */
#include "app/tree_dump.h"

#include "menu/panel_manager.h"
#include "platform/engine/audio.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/turntable.h"

namespace app {

namespace {
using json = nlohmann::ordered_json;

json color_of(const engine::color& c) {
    return json::array({c.r, c.g, c.b, c.a});
}

// A picture set by code rather than loaded has no resource path; it still shows, so it is not null.
json picture_of(const engine::sprite_ref& picture) {
    if (!picture) return nullptr;
    return picture->resource.empty() ? json("(unnamed)") : json(picture->resource);
}

const char* state_of(const engine::audio_source& player) {
    // Paused is asked first, so it is reported whatever is_playing answers for a paused player.
    if (player.is_paused()) return "paused";
    return player.is_playing() ? "playing" : "stopped";
}

json audio_of(const engine::audio_source& player) {
    // The clip being played wins over the assigned one; the dump shows null only when neither is
    // set.
    const engine::clip_ref& clip = player.playing_clip() ? player.playing_clip() : player.clip;
    json a;
    a["clip"] = clip ? json(clip->resource.empty() ? "(unnamed)" : clip->resource) : json(nullptr);
    a["state"] = state_of(player);
    a["loop"] = player.loop;
    return a;
}

// Whether a tap would act on it: a control's own switch; absent on objects that are no control.
void interactable_of(const engine::game_object& obj, json& j) {
    // One key serves all three controls, so on an object with several the button's switch wins,
    // then the input field's.
    if (auto* b = obj.get_component<engine::ui::button>())
        j["interactable"] = b->interactable;
    else if (auto* f = obj.get_component<engine::ui::input_field>())
        j["interactable"] = f->interactable;
    else if (auto* s = obj.get_component<engine::ui::slider>())
        j["interactable"] = s->interactable;
}

json node(const engine::game_object& obj) {
    json j;
    j["name"] = obj.name();
    j["path"] = obj.path();
    if (!obj.tag.empty()) j["tag"] = obj.tag;
    // Only interface objects get a rect, given as x, y, width and height.
    if (obj.is_interface) {
        const engine::rect r = engine::ui::bounds(engine::ui::placement_of(obj));
        j["rect"] = json::array({r.x, r.y, r.w, r.h});
    }
    if (auto* t = obj.get_component<engine::ui::text>()) j["text"] = t->value();
    // The three kinds of picture share the same keys, so only the first one found is written:
    // image, then turntable, then sprite renderer.
    if (auto* image = obj.get_component<engine::ui::image>()) {
        j["picture"] = picture_of(image->picture);
        j["tint"] = color_of(image->tint);
    } else if (auto* table = obj.get_component<engine::ui::turntable>()) {
        j["picture"] = picture_of(table->picture);
        j["tint"] = color_of(table->tint);
    } else if (auto* world = obj.get_component<engine::sprite_renderer>()) {
        j["picture"] = picture_of(world->picture);
        j["tint"] = color_of(world->tint);
    }
    interactable_of(obj, j);
    if (auto* s = obj.get_component<engine::ui::slider>()) j["value"] = s->value();
    // Asked apart from the picture chain above, so a turntable's angle is written even when an
    // image supplied the picture.
    if (auto* t = obj.get_component<engine::ui::turntable>()) j["angle"] = t->angle();
    if (auto* player = obj.get_component<engine::audio_source>()) j["audio"] = audio_of(*player);
    if (auto* manager = obj.get_component<Panel_Manager>()) j["open_panel"] = panel_name(manager->open_panel);
    json children = json::array();
    // node does not test its own object: visibility is checked here for children and in
    // visible_tree for roots.
    for (auto& ch : obj.children())
        if (ch->visible()) children.push_back(node(*ch));
    // An object with no visible children has no children key, while the top-level objects array is
    // present even when empty.
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}
}  // namespace

json visible_tree(engine::runtime& rt) {
    json doc;
    auto* current = rt.scenes().current();
    // With no current scene the name is an empty string, and the open roots are still listed.
    doc["scene"] = current ? current->name() : "";
    doc["objects"] = json::array();
    for (engine::game_object* root : rt.open_roots())
        if (root->visible()) doc["objects"].push_back(node(*root));
    return doc;
}

}  // namespace app
