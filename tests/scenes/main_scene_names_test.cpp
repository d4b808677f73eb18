// A script names what it taps, so on no screen of the menu may two objects a finger can press share
// a name: the built "Main" scene with every panel opened in turn, and every overlay opened over each.
// And on each panel, every control it shows can be reached by a finger: none lies under another; and
// what every scroll list holds stands inside it, clear of its scroll bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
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
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "rewards/add_reward.h"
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
            if (const app::aim a = app::aim_at(rt, *o);
                !a.reached && a.error.find("covered by") != std::string::npos)
                out += "\n  " + o->path() + ": " + a.error;
        return out;
    }

    // What a list shows across its scroll axis: the visible children of its content, and inside a
    // holder that has nothing of its own (a row of cells, a button's frame) the pieces it holds.
    static void pieces(const engine::game_object& o, bool shown_only,
                       std::vector<const engine::game_object*>& out) {
        for (const auto& ch : o.children()) {
            if (shown_only && !ch->visible()) continue;
            if (ch->components().empty())
                pieces(*ch, shown_only, out);
            else
                out.push_back(ch.get());
        }
    }

    // The scroll lists of the current scene, shown or not.
    std::vector<const engine::game_object*> scroll_lists() const {
        std::vector<const engine::game_object*> out;
        std::function<void(const engine::game_object&)> walk = [&](const engine::game_object& o) {
            if (o.get_component<engine::ui::scroll_rect>()) out.push_back(&o);
            for (const auto& ch : o.children()) walk(*ch);
        };
        for (engine::game_object* root : rt.open_roots()) walk(*root);
        return out;
    }

    // The shown scroll bars that set `list`.
    std::vector<const engine::game_object*> bars_of(const engine::ui::scroll_rect& list) const {
        std::vector<const engine::game_object*> out;
        std::function<void(const engine::game_object&)> walk = [&](const engine::game_object& o) {
            if (!o.visible()) return;
            if (const auto* bar = o.get_component<engine::ui::scroll_bar>();
                bar && bar->target.get() == &list)
                out.push_back(&o);
            for (const auto& ch : o.children()) walk(*ch);
        };
        for (engine::game_object* root : rt.open_roots()) walk(*root);
        return out;
    }

    // The pieces of the list on `view` that do not stand inside it as they are drawn now. Across the
    // list (left to right for one that scrolls up and down, top to bottom for one that scrolls
    // sideways) each must lie inside the list's clip and clear of a scroll bar drawn over it, in output
    // pixels at both window scales (the canvas itself and the default window's half of it), and the
    // pieces together keep even margins on either side. Along the list pieces are clipped by design:
    // that is the scrolling. The pieces looked at are added to `seen`.
    std::string pieces_outside(const engine::game_object& view, std::set<std::string>& seen) const {
        const auto* list = view.get_component<engine::ui::scroll_rect>();
        if (!list || !list->content) return "\n  " + view.path() + ": no scroll list";
        const bool across_x = list->vertical;
        auto span = [across_x](const engine::rect& r) {
            return across_x ? std::pair{r.x, r.x + r.w} : std::pair{r.y, r.y + r.h};
        };
        auto overlap = [](const engine::rect& a, const engine::rect& b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        };
        const engine::rect clip = engine::ui::bounds(engine::ui::placement_of(view));
        const auto [clip_from, clip_to] = span(clip);
        float free_from = clip_from, free_to = clip_to;  // the clip less the strip of any bar over it
        for (const engine::game_object* bar : bars_of(*list)) {
            const engine::rect b = engine::ui::bounds(engine::ui::placement_of(*bar));
            if (!overlap(b, clip)) continue;
            const auto [bar_from, bar_to] = span(b);
            if (bar_from + bar_to > clip_from + clip_to)
                free_to = std::min(free_to, bar_from);
            else
                free_from = std::max(free_from, bar_to);
        }
        // The output pixels a canvas span covers, as the renderer rounds a clip: outwards.
        auto pixels = [](float from, float to, float scale) {
            return std::pair{std::floor(from * scale), std::ceil(to * scale)};
        };
        const std::string where = " (" + std::to_string(clip_from) + " to " + std::to_string(clip_to) +
                                  ", clear of bars " + std::to_string(free_from) + " to " +
                                  std::to_string(free_to) + ")";
        std::vector<const engine::game_object*> shown;
        pieces(*list->content.get(), true, shown);
        if (shown.empty()) return "\n  " + view.path() + ": nothing shown";
        std::string out;
        float first = clip_to, last = clip_from;
        for (const engine::game_object* piece : shown) {
            seen.insert(piece->path());
            const auto [from, to] = span(engine::ui::bounds(engine::ui::placement_of(*piece)));
            first = std::min(first, from);
            last = std::max(last, to);
            const std::string at =
                "\n  " + piece->path() + " (" + std::to_string(from) + " to " + std::to_string(to) + ")";
            for (float scale : {1.0f, 0.5f}) {
                const auto [piece_from, piece_to] = pixels(from, to, scale);
                const auto [clip_px_from, clip_px_to] = pixels(clip_from, clip_to, scale);
                if (piece_from < clip_px_from || piece_to > clip_px_to) {
                    out += at + ": cut off by the list" + where + " at scale " + std::to_string(scale);
                    break;
                }
                if (piece_from < std::ceil(free_from * scale) || piece_to > std::floor(free_to * scale)) {
                    out += at + ": under the scroll bar" + where + " at scale " + std::to_string(scale);
                    break;
                }
            }
        }
        if (std::abs((first - free_from) - (free_to - last)) > 1)
            out += "\n  " + view.path() + ": margins " + std::to_string(first - free_from) + " and " +
                   std::to_string(free_to - last) + where;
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

// Every scroll list of the menu, in each language, from where it opens to its far end, looked at
// frame by frame through a whole breath at the start (a trophy-road row waiting to be claimed breathes
// larger). A list that none of the cases shows fails the test, so a new one joins the table.
TEST_F(main_scene_names, every_scroll_list_keeps_its_content_inside_it_in_every_language) {
    Save::save.new_game = true;
    Save::save.name_hero = "Mia";
    Save::save.booty_count = 100;
    Save::save.reward_add[0] = true;
    // Seven heroes: the power choice shows two full rows and one begun.
    Save::save.list_hero.assign(Resources_load::list_hero.begin(), Resources_load::list_hero.begin() + 7);
    rt.scenes().open("Main");
    run_seconds(0.5);
    ASSERT_EQ(rt.scenes().current()->name(), "Main");
    Panel_Manager& m = *get("Panel_Manager").get_component<Panel_Manager>();
    Add_reward& reward = *get("Add_reward").get_component<Add_reward>();

    struct list_case {
        const char* list;            // the end of the list's path
        std::function<void()> open;  // shows it
        bool every_piece;            // each piece shows at some place along the list
    };
    const list_case cases[] = {
        {"hero_panel/Hero_list", [&] { m.Open_hero_panel(); }, true},
        {"rewards_panel/Road", [&] { m.Open_rewards_panel(); }, true},
        {"event_panel/Game_list", [&] { m.Open_event_panel(); }, true},
        {"shop_panel/Shop_list", [&] { m.Open_shop_panel(); }, true},
        {"shop_background_panel/Background_list", [&] { m.Open_Shop_Backgound_panel(); }, true},
        {"pass_panel/reward_panel", [&] { m.Open_pass_panel(); }, true},
        {"rules_panel/Rules_view", [&] { m.Open_rules_panel(); }, true},
        {"name_panel/Badge_view", [&] { m.Open_name_panel(); }, true},
        // Only the heroes owned are offered.
        {"Reward_chose_power/Hero_list",
         [&] {
             m.Open_Addreward_panel();
             reward.Add_power_chose(10);
         },
         false},
    };
    auto list_at = [&](const std::string& end) -> const engine::game_object* {
        for (const engine::game_object* o : scroll_lists())
            if (o->path().ends_with("/" + end)) return o;
        return nullptr;
    };
    std::set<std::string> checked;
    for (const list_case& c : cases) {
        const engine::game_object* view = list_at(c.list);
        ASSERT_NE(view, nullptr) << "no scroll list at " << c.list;
        checked.insert(view->path());
    }
    for (const engine::game_object* o : scroll_lists())
        EXPECT_TRUE(checked.contains(o->path())) << o->path() << " is a scroll list no case shows";

    for (int language = 0; language < localization_table::language_count; ++language) {
        const std::string name = localization_table::language_names[language];
        rt.localization().set_language(name);
        for (const list_case& c : cases) {
            m.Open_main_panel();
            run_seconds(0.6);
            c.open();
            run_seconds(0.6);  // the panel's tween comes to rest
            const engine::game_object& view = *list_at(c.list);
            ASSERT_TRUE(view.visible()) << c.list << " not shown";
            const auto& list = *view.get_component<engine::ui::scroll_rect>();
            const auto bars = bars_of(list);
            ASSERT_FALSE(bars.empty()) << c.list << " has no scroll bar";
            auto& bar = *bars.front()->get_component<engine::ui::scroll_bar>();
            std::set<std::string> seen;
            std::string outside;
            for (int frame = 0; frame < 48 && outside.empty(); ++frame) {  // one breath, 0.8 s
                run_frames(1);
                if (outside = pieces_outside(view, seen); !outside.empty())
                    outside += "\n  as it opens, frame " + std::to_string(frame);
            }
            const float from = bar.value(), to = from > 0.5f ? 0.0f : 1.0f;
            for (int step = 1; step <= 20 && outside.empty(); ++step) {
                bar.set_value(from + (to - from) * static_cast<float>(step) / 20);
                run_frames(1);
                if (outside = pieces_outside(view, seen); !outside.empty())
                    outside += "\n  scrolled " + std::to_string(step) + "/20";
            }
            EXPECT_EQ(outside, "") << "in " << name;
            if (!outside.empty()) continue;
            // A list whose content fits it stays where it is.
            const engine::rect shown_area = engine::ui::canvas_rect(view);
            const engine::rect whole = engine::ui::canvas_rect(*list.content.get());
            if (list.vertical ? whole.h > shown_area.h : whole.w > shown_area.w) {
                EXPECT_NEAR(list.normalized_position(), to, 0.001f) << c.list << " never reached its far end";
            }
            if (c.every_piece) {
                std::vector<const engine::game_object*> all;
                pieces(*list.content.get(), false, all);
                EXPECT_EQ(seen.size(), all.size()) << "in " << name << ", of " << c.list << "'s pieces";
            }
        }
    }
}

}  // namespace
