// The authored scene "Main": its start-up order, its names, its texts, and what a stored profile shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/start_scene.h"
#include "menu/background_move.h"
#include "menu/custom_keyboard.h"
#include "menu/language_panel.h"
#include "menu/panel_manager.h"
#include "menu/statistics_panel.h"
#include "menu_fixture.h"
#include "platform/engine/runtime.h"
#include "platform/engine/system_language.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/text.h"
#include "scenes/game_scenes.h"
#include "support/regex.h"

namespace {

// Works on the real scene instead of a hand-built one. Opening is left to each test, so that the
// test can fill Save::save first; the start-up then shows that profile. The tests look objects up
// by name, or walk the whole tree with each_object().
struct main_menu : menu_test::menu_fixture {
    void SetUp() override {
        // A fixed device language keeps the results independent of the machine the tests run on.
        engine::set_system_language_source([] { return std::string("en"); });
        game_scenes::register_all(rt.scenes());
    }
    void TearDown() override { engine::set_system_language_source(nullptr); }

    // The scene gets two frames to start before it is looked at. A failed ASSERT here leaves only
    // this helper; the calling test goes on.
    void open_main() {
        rt.scenes().open("Main");
        run_frames(2);
        ASSERT_EQ(rt.scenes().current()->name(), "Main");
    }
    template <typename F>
    void each_object(F&& f) {
        // A std::function, because the walk has to call itself by name. Parents come before their
        // children, and hidden objects are visited too, so closed panels are covered.
        std::function<void(engine::game_object&)> walk = [&](engine::game_object& o) {
            f(o);
            for (auto& ch : o.children()) walk(*ch);
        };
        for (auto& root : rt.scenes().current()->roots()) walk(*root);
    }
    Panel_Manager& manager() { return *get("Panel_Manager").get_component<Panel_Manager>(); }
};

TEST_F(main_menu, the_language_comes_first_of_the_panels_then_the_navigator) {
    open_main();
    const auto* list = get("StartScene").get_component<StartScene>();
    ASSERT_NE(list, nullptr);
    // -1 stands for not found.
    int language = -1, navigator = -1;
    for (std::size_t i = 0; i < list->list_init.size(); ++i) {
        if (list->list_init[i]->get_component<language_panel>()) language = static_cast<int>(i);
        if (list->list_init[i]->get_component<Panel_Manager>()) navigator = static_cast<int>(i);
    }
    // Needed before the next check: with no language panel, language would be -1, and a navigator
    // at index 0 would satisfy navigator == language + 1.
    ASSERT_GE(language, 0);
    EXPECT_EQ(navigator, language + 1);
    EXPECT_EQ(list->list_init.back()->name(), "EndStartGame");
}

// The step is a fraction of the texture per frame; the pattern shows its picture once over the whole
// screen, so the step is that fraction of the screen's height. Tiled, it drifted ten times slower.
TEST_F(main_menu, the_pattern_drifts_up_its_step_of_the_screen_height_each_frame) {
    open_main();
    engine::game_object& pattern = get("anima_back");
    ASSERT_TRUE(pattern.visible());
    const auto* image = pattern.get_component<engine::ui::image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->uv.x, 0.0f);
    EXPECT_EQ(image->uv.w, 1.0f);
    EXPECT_EQ(image->uv.h, 1.0f);
    // Canvas units covered by one whole unit of uv. It equals the canvas height only while the
    // pattern fills the screen and shows its picture once, which the next line insists on.
    const float screen_per_uv = engine::ui::bounds(engine::ui::placement_of(pattern)).h / image->uv.h;
    ASSERT_FLOAT_EQ(screen_per_uv, engine::ui::canvas_height);

    const float start = image->uv.y;
    constexpr int frames = 600;
    run_frames(frames);
    // uv.y falls as the pattern rises, so start minus the present value is positive for an upward
    // drift.
    const float drift = (start - image->uv.y) * screen_per_uv;  // canvas units, upwards
    EXPECT_NEAR(drift, frames * -BackgroundMove::step_per_frame * engine::ui::canvas_height, 0.05f);
    // The check above takes its step and height from the code and would follow a change in either;
    // this one pins the result. 600 frames of 0.00004 make 0.024, and 46.08 is that share of a
    // height of 1920.
    EXPECT_NEAR(drift, 46.08f, 0.05f) << "4.6 canvas units a second at 60 frames a second";
}

TEST_F(main_menu, the_first_run_shows_only_the_locked_language_panel) {
    // No profile is set up: the fixture's fresh Save_json is already that of a first run.
    open_main();
    EXPECT_EQ(manager().open_panel, panel::language);
    EXPECT_TRUE(shown("language_panel_"));
    // shown() throws for an unknown name, so each of these also proves that the object exists and
    // is merely hidden.
    EXPECT_FALSE(shown("close_b"));
    EXPECT_FALSE(shown("main_panel"));
    EXPECT_FALSE(shown("Panel_Manager.Back"));
    EXPECT_FALSE(shown("score"));
}

TEST_F(main_menu, a_later_run_shows_the_stored_name_in_its_colour_and_the_stored_language) {
    // The whole profile is filled in before the scene opens, since the start-up is what puts it on
    // the screen.
    Save::save.new_game = true;
    Save::save.language_n = 1;
    Save::save.name_hero = "Мира";
    Save::save.color_name = {1, 0.36f, 0.36f, 1};
    Save::save.coint_count = 1250;
    open_main();
    EXPECT_EQ(manager().open_panel, panel::main);
    EXPECT_EQ(rt.localization().language(), "Russian");
    auto* name = get("name_main").get_component<engine::ui::text>();
    EXPECT_EQ(name->value(), "Мира");
    EXPECT_EQ(name->tint, (engine::color{1, 0.36f, 0.36f, 1}));
    EXPECT_EQ(get("coint_t").get_component<engine::ui::text>()->value(), "1250");
    EXPECT_TRUE(shown("score"));
}

TEST_F(main_menu, every_button_is_named_for_the_operation_it_runs_and_every_name_a_script_uses_is_unique) {
    open_main();
    // A class, a dot, an operation and an optional suffix. "language_panel.New_Language_5" splits
    // into language_panel, New_Language and _5; digits are allowed only in the suffix.
    const std::regex operation(R"(^[A-Za-z_]+\.[A-Za-z_]+(_[^/ #]+)?$)");
    std::multiset<std::string> names;
    each_object([&](engine::game_object& o) {
        if (!o.get_component<engine::ui::button>()) return;
        // close_b is named after language_panel's field, as the object it refers to.
        if (o.name() != "close_b") {
            EXPECT_TRUE(std::regex_match(o.name(), operation)) << o.path();
        }
        names.insert(o.path());
    });
    // Guards against a walk that finds too few buttons, which would let the name check pass
    // without testing much.
    EXPECT_GT(names.size(), 100u);
    // Panels open one at a time; within one panel a button name appears once.
    for (const char* unique : {"Panel_Manager.Open_statistics_panel", "Panel_Manager.Open_menu_panel",
                               "Name_panel.Ok", "Menu_panel.Music", "Menu_panel.Sound", "Menu_panel.Rules",
                               "language_panel.New_Language_5", "Click_Icon.Click_63",
                               "Color_Name_Panel.New_Color_11", "Panel_Manager.Open_Shop_Backgound_panel"}) {
        int count = 0;
        // Counts objects of any kind, so a label that shares a button's name fails too.
        each_object([&](engine::game_object& o) { count += o.name() == unique; });
        EXPECT_EQ(count, 1) << unique;
    }
}

TEST_F(main_menu, every_text_the_menu_shows_is_a_key_of_the_localization_table) {
    open_main();
    int keyed = 0;
    each_object([&](engine::game_object& o) {
        for (auto& c : o.components()) {
            // Looks at each component, so an object with several texts has all of them checked.
            auto* t = dynamic_cast<engine::ui::text*>(c.get());
            // A text without a key has nothing to look up in the table.
            if (!t || t->key().empty()) continue;
            ++keyed;
            EXPECT_TRUE(rt.localization().has_key(t->key())) << o.path() << ": " << t->key();
        }
    });
    // Keeps the test from passing on a scene whose texts have lost their keys.
    EXPECT_GT(keyed, 50);
}

TEST_F(main_menu, every_panel_opens_closes_and_leaves_the_player_a_way_back) {
    Save::save.new_game = true;
    open_main();
    Panel_Manager& m = manager();
    // Each entry opens one panel directly through the navigator, and the way back is then tapped
    // as a player would.
    const std::function<void()> opens[] = {
        [&] { m.Open_hero_panel(); },       [&] { m.Open_hero_info_panel(); },
        [&] { m.Open_rewards_panel(); },    [&] { m.Open_event_panel(); },
        [&] { m.Open_shop_panel(); },       [&] { m.Open_pass_panel(); },
        [&] { m.Open_rules_panel(); },      [&] { m.Open_Send_panel(); },
        [&] { m.Open_color_name_panel(); }, [&] { m.Open_Shop_Backgound_panel(); },
        [&] { m.Open_statistics_panel(); }, [&] { m.Open_name_panel(); },
    };
    for (const auto& open : opens) {
        open();
        // Leaves time for changes that do not happen at once; a button may act only after its
        // release animation.
        run_seconds(0.2);
        EXPECT_TRUE(shown("Panel_Manager.Back")) << static_cast<int>(m.open_panel);
        tap("Panel_Manager.Back");
        run_seconds(0.2);
        // Back from a nested panel can lead to the statistics or hero panel first, so it is tapped
        // again until the navigator leaves those two. Ending on the main panel also gives the next
        // entry its starting point.
        while (m.open_panel == panel::statistics || m.open_panel == panel::hero) {
            tap("Panel_Manager.Back");
            run_seconds(0.2);
        }
        EXPECT_EQ(m.open_panel, panel::main);
    }
}

}  // namespace
