// A script names what it taps, so on no screen of the menu may two objects a finger can press share
// a name: the built "Main" scene with every panel opened in turn, and every overlay opened over each.
// And on each panel, every control it shows can be reached by a finger: none lies under another; and
// the trophy road's rows stand inside their list, clear of its scroll bar.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/pointer_aim.h"
#include "data/resources_load.h"
#include "menu/localization_table.h"
#include "menu/menu_fixture.h"
#include "menu/panel_manager.h"
#include "platform/engine/runtime.h"
#include "platform/engine/system_language.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "rewards/rewards_panel.h"
#include "scenes/game_scenes.h"
#include "services/gdrp.h"

namespace {

struct main_scene_names : menu_test::menu_fixture {
    void SetUp() override {
        engine::set_system_language_source([] { return std::string("en"); });
        // The game's own tables, so the lists have their rows: read afresh, whatever an earlier test in
        // this process left.
        Resources_load::unload();
        {
            engine::game_object holder("Resources_load", nullptr);
            holder.add_component<Resources_load>().Init();
        }
        ASSERT_FALSE(Resources_load::reward_List.reward_list.empty()) << "the game's tables were not read";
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

    // The rows of the list on `view` that do not stand inside it as they are drawn now: across the
    // list, each row must lie inside the list's clip and clear of its scroll bar in output pixels at
    // both window scales (the canvas itself and the default window's half of it), with the margins on
    // either side even. Along the list rows are clipped by design: that is the scrolling.
    std::string rows_outside(const engine::game_object& view) {
        const auto* list = view.get_component<engine::ui::scroll_rect>();
        if (!list || !list->content) return "\n  " + view.path() + ": no scroll list";
        const engine::rect clip = engine::ui::bounds(engine::ui::placement_of(view));
        float free_right = clip.x + clip.w;  // where the rows must end: the bar, or the list's edge
        for (const auto& ch : view.children())
            if (ch->visible() && ch->get_component<engine::ui::scroll_bar>())
                free_right = std::min(free_right, engine::ui::bounds(engine::ui::placement_of(*ch)).x);
        // The columns of output pixels a canvas span covers, as the renderer rounds a clip: outwards.
        auto pixels = [](float from, float to, float scale) {
            return std::pair{std::floor(from * scale), std::ceil(to * scale)};
        };
        std::string out;
        int rows = 0;
        for (const auto& row : list->content->children()) {
            if (!row->visible()) continue;
            ++rows;
            const engine::rect r = engine::ui::bounds(engine::ui::placement_of(*row));
            const float left = r.x - clip.x, right = free_right - (r.x + r.w);
            const std::string at = "\n  " + row->path() + " (" + std::to_string(r.x) + " to " +
                                   std::to_string(r.x + r.w) + " in " + std::to_string(clip.x) + " to " +
                                   std::to_string(free_right) + ")";
            for (float scale : {1.0f, 0.5f}) {
                const auto [row_from, row_to] = pixels(r.x, r.x + r.w, scale);
                const auto [clip_from, clip_to] = pixels(clip.x, clip.x + clip.w, scale);
                if (row_from < clip_from || row_to > clip_to)
                    out += at + ": cut off by the list at scale " + std::to_string(scale);
                else if (row_to > std::floor(free_right * scale))
                    out += at + ": under the scroll bar at scale " + std::to_string(scale);
            }
            if (std::abs(left - right) > 1)
                out += at + ": margins " + std::to_string(left) + " and " + std::to_string(right);
        }
        if (rows == 0) out += "\n  " + view.path() + ": no row shown";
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

// Every row of the road, scrolled from its top to its far end, in each language: a row waiting to be
// claimed breathes larger, so the frames of a whole breath are looked at, claimed, waiting and locked
// rows among them.
TEST_F(main_scene_names, the_trophy_road_rows_stand_inside_their_list_in_every_language) {
    Save::save.new_game = true;
    Save::save.name_hero = "Mia";
    Save::save.booty_count = 100;
    Save::save.reward_add[0] = true;
    rt.scenes().open("Main");
    run_seconds(0.5);
    ASSERT_EQ(rt.scenes().current()->name(), "Main");
    Panel_Manager& m = *get("Panel_Manager").get_component<Panel_Manager>();
    engine::game_object& road = get("Road");
    auto& bar = *get("Rewards_panel").get_component<Rewards_panel>()->scrollbar;
    for (int language = 0; language < localization_table::language_count; ++language) {
        const std::string name = localization_table::language_names[language];
        rt.localization().set_language(name);
        m.Open_main_panel();
        run_seconds(0.6);
        m.Open_rewards_panel();
        // The panel's tween comes to rest.
        run_seconds(0.6);
        for (int frame = 0; frame < 48; ++frame) {  // one breath, 0.8 s
            run_frames(1);
            ASSERT_EQ(rows_outside(road), "") << "in " << name << ", frame " << frame << " at the top";
        }
        for (int step = 1; step <= 20; ++step) {
            bar.set_value(1.0f - static_cast<float>(step) / 20);
            run_frames(1);
            ASSERT_EQ(rows_outside(road), "") << "in " << name << ", scrolled " << step << "/20";
        }
        // At the far end the whole road is live, so every row has been looked at.
        std::size_t shown = 0;
        for (const auto& row : get("reward_mass").children()) shown += row->visible() ? 1 : 0;
        EXPECT_EQ(shown, Resources_load::reward_List.reward_list.size()) << "in " << name;
    }
}

}  // namespace
