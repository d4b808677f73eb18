#include "app/tree_dump.h"

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace app {

namespace {
nlohmann::ordered_json node(const engine::game_object& obj) {
    nlohmann::ordered_json j;
    j["name"] = obj.name();
    j["path"] = obj.path();
    if (!obj.tag.empty()) j["tag"] = obj.tag;
    if (auto* t = obj.get_component<engine::ui::text>()) j["text"] = t->value();
    if (auto* b = obj.get_component<engine::ui::button>()) j["interactable"] = b->interactable;
    if (auto* s = obj.get_component<engine::ui::slider>()) j["value"] = s->value();
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (auto& ch : obj.children())
        if (ch->visible()) children.push_back(node(*ch));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}
}  // namespace

nlohmann::ordered_json visible_tree(engine::runtime& rt) {
    nlohmann::ordered_json doc;
    auto* current = rt.scenes().current();
    doc["scene"] = current ? current->name() : "";
    doc["objects"] = nlohmann::ordered_json::array();
    for (engine::game_object* root : rt.open_roots())
        if (root->visible()) doc["objects"].push_back(node(*root));
    return doc;
}

}  // namespace app
