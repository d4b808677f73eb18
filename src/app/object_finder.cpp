/*
 * Walks the object trees of the open scenes depth first, parents before children, and gathers the
 * matches; find_visible narrows them to a single visible object or an error text.
 */
#include "app/object_finder.h"

namespace app {

namespace {
bool path_matches(const engine::game_object& obj, const std::string& name) {
    if (name.find('/') == std::string::npos) return obj.name() == name;
    const std::string path = obj.path();
    // "Panel/Ok" matches "Menu/Panel/Ok", where index 13 - 8 - 1 = 4 holds a slash, but not
    // "Menu/BigPanel/Ok". The size check keeps that index from wrapping.
    return path == name ||
           (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
            path[path.size() - name.size() - 1] == '/');
}

void collect(engine::game_object& obj, const std::string& name, std::vector<engine::game_object*>& out) {
    // Leaves out the whole subtree, children included.
    if (obj.destroying()) return;
    if (path_matches(obj, name)) out.push_back(&obj);
    for (auto& ch : obj.children()) collect(*ch, name, out);
}
}  // namespace

std::vector<engine::game_object*> find_objects(engine::runtime& rt, const std::string& name) {
    std::vector<engine::game_object*> out;
    for (engine::game_object* root : rt.open_roots()) collect(*root, name, out);
    return out;
}

lookup find_visible(engine::runtime& rt, const std::string& name) {
    const auto all = find_objects(rt, name);
    if (all.empty()) return {nullptr, "no object named '" + name + "'"};
    std::vector<engine::game_object*> shown;
    for (auto* o : all)
        if (o->visible()) shown.push_back(o);
    if (shown.empty()) return {nullptr, "'" + name + "' is hidden"};
    // Hidden namesakes don't count here; several visible ones are an error, not a pick of the
    // first.
    if (shown.size() > 1) {
        std::string list;
        for (auto* o : shown) list += (list.empty() ? "" : ", ") + o->path();
        return {nullptr, "'" + name + "' matches several visible objects: " + list};
    }
    return {shown.front(), ""};
}

}  // namespace app
