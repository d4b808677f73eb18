#pragma once
// A stepped runtime for the menu's components: the profile is put back after each test, objects are
// found by name and tapped as a player would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/global_data.h"
#include "core/save.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"
#include "support/raise_counter.h"

namespace menu_test {

class menu_fixture : public test_support::engine_fixture {
  protected:
    Save_json saved_profile = Save::save;
    bool saved_start_game = GlobalData::start_game;

    menu_fixture() {
        if (const char* assets = std::getenv("ZELK_ASSET_DIR")) rt.resources().set_root(assets);
        Save::save = Save_json{};
    }
    ~menu_fixture() override {
        Save::save = saved_profile;
        GlobalData::start_game = saved_start_game;
    }

    engine::game_object* find(const std::string& name) const {
        for (engine::game_object* root : rt.open_roots())
            if (auto* found = find_in(*root, name)) return found;
        return nullptr;
    }
    engine::game_object& get(const std::string& name) const {
        engine::game_object* found = find(name);
        if (!found) throw std::runtime_error("no object named " + name);
        return *found;
    }
    // Down, up and click in one frame, straight to the object's components: no hit test, so what may
    // cover the object is not looked at (the script's `tap` presses through the engine's pointer).
    void tap(const std::string& name) {
        engine::game_object& o = get(name);
        rt.pointer_down(o);
        rt.pointer_up(o);
        rt.pointer_click(o);
    }
    bool shown(const std::string& name) const { return get(name).visible(); }

  private:
    static engine::game_object* find_in(engine::game_object& o, const std::string& name) {
        if (o.name() == name) return &o;
        for (auto& ch : o.children())
            if (auto* found = find_in(*ch, name)) return found;
        return nullptr;
    }
};

template <typename... Args>
using raise_counter = test_support::raise_counter<Args...>;

}  // namespace menu_test
