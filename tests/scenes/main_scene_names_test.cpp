// A script names what it taps, so on no screen of the menu may two objects a finger can press share
// a name: the built "Main" scene with every panel opened in turn, and every overlay opened over each.
// And on each panel, every control it shows can be reached by a finger: none lies under another.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/pointer_aim.h"
#include "menu/menu_fixture.h"
#include "menu/panel_manager.h"
#include "platform/engine/runtime.h"
#include "platform/engine/system_language.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/slider.h"
#include "scenes/game_scenes.h"
#include "services/gdrp.h"

namespace {

struct main_scene_names : menu_test::menu_fixture {
    void SetUp() override {
        engine::set_system_language_source([] { return std::string("en"); });
        game_scenes::register_all(rt.scenes());
    }
    void TearDown() override { engine::set_system_language_source(nullptr); }

    template <typename T>
    static bool shown_on(const engine::game_object& o) {
        const T* c = o.get_component<T>();
        return c && c->visible();
    }
    static bool pressable(const engine::game_object& o) {
        const auto* slider = o.get_component<engine::ui::slider>();
        return shown_on<engine::ui::button>(o) || shown_on<engine::ui::input_field>(o) ||
               shown_on<engine::ui::pointer_target>(o) ||
               (slider && slider->visible() && slider->interactable);
    }

    // The visible pressable objects that another object covers wholly, so no finger reaches them. Those
    // scrolled out of their list or off the screen are reached by scrolling, and are not counted.
    std::string unreachable() {
        std::vector<engine::game_object*> shown;
        std::function<void(engine::game_object&)> walk = [&](engine::game_object& o) {
            if (!o.visible()) return;
            if (o.is_interface && pressable(o)) shown.push_back(&o);
            for (auto& ch : o.children()) walk(*ch);
        };
        for (engine::game_object* root : rt.open_roots()) walk(*root);
        std::string out;
        for (engine::game_object* o : shown)
            if (const app::aim a = app::aim_at(rt, *o); !a.reached && a.error.find("covered by") != std::string::npos)
                out += "\n  " + o->path() + ": " + a.error;
        return out;
    }

    // The names shared by more than one visible pressable object, with their paths.
    std::string shared_names() const {
        std::map<std::string, std::vector<std::string>> by_name;
        std::function<void(engine::game_object&)> walk = [&](engine::game_object& o) {
            if (!o.visible()) return;
            if (pressable(o)) by_name[o.name()].push_back(o.path());
            for (auto& ch : o.children()) walk(*ch);
        };
        for (engine::game_object* root : rt.open_roots()) walk(*root);
        std::string out;
        for (const auto& [name, paths] : by_name) {
            if (paths.size() < 2) continue;
            out += "\n  " + name + ":";
            for (const std::string& p : paths) out += " " + p;
        }
        return out;
    }
};

TEST_F(main_scene_names, no_two_visible_pressable_objects_share_a_name_on_any_screen) {
    rt.scenes().open("Main");
    run_seconds(0.5);
    ASSERT_EQ(rt.scenes().current()->name(), "Main");
    EXPECT_EQ(shared_names(), "") << "on the first run's screen";
    get("GDRP").get_component<GDRP>()->Close_GDRP();  // consent given: the panels below are in reach

    Save::save.new_game = true;
    Panel_Manager& m = *get("Panel_Manager").get_component<Panel_Manager>();
    struct screen {
        const char* name;
        std::function<void()> open;
    };
    const screen full[] = {
        {"main", [&] { m.Open_main_panel(); }},
        {"player card", [&] { m.Open_statistics_panel(); }},
        {"name", [&] { m.Open_name_panel(); }},
        {"name colour", [&] { m.Open_color_name_panel(); }},
        {"heroes", [&] { m.Open_hero_panel(); }},
        {"hero", [&] { m.Open_hero_info_panel(); }},
        {"trophy road", [&] { m.Open_rewards_panel(); }},
        {"mini-games", [&] { m.Open_event_panel(); }},
        {"shop", [&] { m.Open_shop_panel(); }},
        {"backgrounds", [&] { m.Open_Shop_Backgound_panel(); }},
        {"season pass", [&] { m.Open_pass_panel(); }},
        {"reward", [&] { m.Open_Addreward_panel(); }},
        {"how to play", [&] { m.Open_rules_panel(); }},
        {"feedback", [&] { m.Open_Send_panel(); }},
    };
    // Overlays leave the panel beneath, and its back button, on screen.
    const screen overlays[] = {
        {"", [] {}},
        {"free prizes", [&] { m.Open_ads_panel(); }},
        {"menu", [&] { m.Open_menu_panel(); }},
        {"language", [&] { m.Open_language_panel(); }},
        {"help", [&] { m.Open_manual_panel(); }},
        {"review question", [&] { get("rate_panel").set_active(true); }},
    };
    for (const screen& panel : full) {
        for (const screen& over : overlays) {
            m.Open_main_panel();
            get("rate_panel").set_active(false);
            run_seconds(0.6);
            panel.open();
            over.open();
            run_seconds(0.6);
            EXPECT_EQ(shared_names(), "")
                << "on " << panel.name << (*over.name ? " under " : "") << over.name;
            if (!*over.name) {
                EXPECT_EQ(unreachable(), "") << "on " << panel.name;
            }
        }
    }
}

}  // namespace
