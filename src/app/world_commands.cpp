// The script lines of the mini-games' worlds:
//   dump world FILE   every world object of the current scene (name, path, tag, world position and
//                     rotation, velocity, visible, active, and where it stands on the canvas), so a
//                     bot can aim;
//   tap at X Y        a tap at a canvas point (1080 x 1920 units), for the games that aim by the touch.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/script_reading.h"
#include "app/subsystem_commands.h"
#include "app/world_dump.h"
#include "platform/engine/camera.h"
#include "platform/engine/physics/rigid_body.h"

namespace app {

namespace {
using json = nlohmann::ordered_json;

void find_camera(const engine::game_object& o, const engine::camera*& cam) {
    if (cam || o.is_interface) return;
    if (auto* c = o.get_component<engine::camera>(); c && c->visible()) {
        cam = c;
        return;
    }
    for (auto& ch : o.children()) find_camera(*ch, cam);
}

void add_world(const engine::game_object& o, const engine::camera* cam, json& out) {
    if (o.is_interface) return;
    json j;
    j["name"] = o.name();
    j["path"] = o.path();
    j["tag"] = o.tag;
    const engine::vec2 at = o.world_position();
    j["position"] = json::array({at.x, at.y});
    j["rotation"] = o.world_rotation();
    engine::vec2 v{};
    if (auto* body = o.get_component<engine::physics::rigid_body>()) v = body->velocity();
    j["velocity"] = json::array({v.x, v.y});
    j["visible"] = o.visible();
    j["active"] = o.active_self();
    if (cam) {
        const engine::vec2 c = cam->world_to_canvas().apply(at);
        j["canvas"] = json::array({c.x, c.y});
    }
    out.push_back(std::move(j));
    for (auto& ch : o.children()) add_world(*ch, cam, out);
}
}  // namespace

json world_objects(engine::runtime& rt) {
    json doc;
    engine::scene* current = rt.scenes().current();
    doc["scene"] = current ? current->name() : "";
    doc["objects"] = json::array();
    if (!current) return doc;
    const engine::camera* cam = nullptr;
    for (auto& root : current->roots()) find_camera(*root, cam);
    for (auto& root : current->roots()) add_world(*root, cam, doc["objects"]);
    return doc;
}

void register_world_commands(script_runner& runner, engine::runtime& rt) {
    runner.add_command("dump world", [&rt](const std::vector<std::string>& words, const std::string&) {
        if (words.size() != 3) return std::string("dump world needs a file");
        std::ofstream out(words[2], std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + words[2];
        out << world_objects(rt).dump(2) << "\n";
        out.close();
        return out ? std::string() : "cannot write " + words[2];
    });
    runner.add_command("tap at", [&rt](const std::vector<std::string>& words, const std::string&) {
        engine::vec2 at{};
        if (words.size() != 4 || !parse_number(words[2], at.x) || !parse_number(words[3], at.y))
            return std::string("tap at needs X Y in canvas units");
        if (at.x < 0 || at.y < 0 || at.x > 1080 || at.y > 1920)
            return std::string("the point is off the canvas");
        rt.pointer().press(at);
        rt.pointer().release(at);
        return std::string();
    });
}

}  // namespace app
