// Choosing a mini-game in the menu, Play through the gate, the chest store, and the pieces every
// mini-game scene shares (the touch area, the following camera).
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "menu/menu_fixture.h"
#include "minigames/chest_game.h"
#include "minigames/click_game.h"
#include "minigames/game_camera.h"
#include "minigames/game_panel.h"
#include "platform/engine/system_language.h"
#include "scenes/game_scenes.h"

namespace {

// Drives the menu scene with taps and frames, then reads back the profile, the panel and the
// raised events. open_main fills the global profile before it opens the scene, so the panel starts
// from the number the test chose; a change made to the profile later has to be picked up by the
// component itself. The last test needs no menu and builds a small scene with only a hero, a
// camera and a touch area.
struct selection : menu_test::menu_fixture {
    void SetUp() override {
        engine::set_system_language_source([] { return std::string("en"); });
        game_scenes::register_all(rt.scenes());
    }
    // The language source is global, so the lambda set in SetUp is taken out again before other
    // tests run.
    void TearDown() override { engine::set_system_language_source(nullptr); }
    void open_main(int mini_game) {
        Save::save.new_game = true;
        Save::save.name_hero = "Tester";
        Save::save.list_hero = {Hero{}};
        Save::save.miniGame_n = mini_game;
        rt.scenes().open("Main");
        run_frames(3);
    }
    Game_Panel& panel() { return *get("Game_Panel").get_component<Game_Panel>(); }
    // Gives the highest active index, or -1 when no picture is shown.
    int shown_picture() {
        int shown = -1;
        for (std::size_t i = 0; i < panel().icon.size(); ++i)
            if (panel().icon[i]->active_self()) shown = static_cast<int>(i);
        return shown;
    }
};

TEST_F(selection, the_chosen_game_shows_on_the_main_panel_and_a_bad_number_falls_back_to_0) {
    open_main(7);
    EXPECT_EQ(shown_picture(), 7);
    EXPECT_EQ(get("name_event_t").get_component<engine::ui::text>()->key(), "MiniGame.Name_7");
    Save::save = Save_json{};
    open_main(9);
    // The fallback is written back to the profile and not only to the picture, so the bad 9 does
    // not survive in the save.
    EXPECT_EQ(Save::save.miniGame_n, 0);
    EXPECT_EQ(shown_picture(), 0);
    EXPECT_TRUE(shown("main_panel"));
    tap("Panel_Manager.Open_event_panel");
    run_frames(12);
    tap("Game_Panel.Chose_3");
    run_frames(12);
    EXPECT_EQ(Save::save.miniGame_n, 3);
    EXPECT_EQ(shown_picture(), 3);
    EXPECT_TRUE(shown("main_panel"));
}

TEST_F(selection, play_loads_the_chosen_game_once_however_often_it_is_tapped) {
    open_main(4);
    // The counters are made after the menu is up, so they hear only what the two taps cause.
    menu_test::raise_counter<std::string> loads(Event_manager::load_scene_event);
    menu_test::raise_counter<> opened(Event_manager::openMiniGame_event);
    tap("Game_Panel.PlayMiniGame");
    tap("Game_Panel.PlayMiniGame");
    run_frames(30);
    EXPECT_EQ(loads.count, 1);
    EXPECT_EQ(opened.count, 1);
}

TEST_F(selection, the_page_markers_follow_the_chooser) {
    open_main(0);
    Game_Panel& g = panel();
    // The middle still belongs to the first page: 0.5 marks the first button and 0.51 the second,
    // while the marker left behind shrinks to 0.6.
    g.Scroll(0.5f);
    EXPECT_EQ(g.scrollbar_1_b->picture, g.active_button);
    EXPECT_EQ(g.scrollbar_2_b->object().scale.x, 0.6f);
    g.Scroll(0.51f);
    EXPECT_EQ(g.scrollbar_2_b->picture, g.active_button);
    EXPECT_EQ(g.scrollbar_1_b->object().scale.x, 0.6f);
    g.ClickScroll(0);
    EXPECT_EQ(g.scrollbar_1_b->picture, g.active_button);
}

TEST_F(selection, the_chest_store_opens_one_chest_a_tap_and_says_when_there_is_none) {
    open_main(0);
    // The scene is already open, so the store has to reread the count through CheckCount.
    Save::save.chestGame = 1;
    get("ChestGame.ClickChest").get_component<ChestGame>()->CheckCount();
    menu_test::raise_counter<> none(Event_manager::noChest_event);
    // kind stays -1 if no chest reward is heard, and the lower bound checked below then fails.
    int kind = -1, grants = 0;
    struct listener {
        int* kind;
        int* grants;
        void heard(Type_Reward type, int count) {
            if (type == Type_Reward::chest) *kind = count;
            ++*grants;
        }
    } heard{&kind, &grants};
    Event_manager::addReward_event.subscribe<&listener::heard>(&heard);
    auto& store = *get("ChestGame.ClickChest").get_component<ChestGame>();
    store.ClickChest();
    store.ClickChest();  // a second tap before the reward panel took the first spends nothing
    // heard is a local, so it has to leave the global event before the test returns.
    Event_manager::addReward_event.unsubscribe<&listener::heard>(&heard);
    EXPECT_EQ(Save::save.chestGame, 0);
    EXPECT_EQ(grants, 1);
    EXPECT_GE(kind, 0);
    EXPECT_LE(kind, 3);
    EXPECT_EQ(store.count_t->value(), "0");
    store.on_visible();  // back on the menu
    store.ClickChest();
    // The counter has listened since before the first tap, so a count of 1 also shows that the
    // blocked second tap raised nothing.
    EXPECT_EQ(none.count, 1);
}

TEST_F(selection, the_touch_area_and_the_following_camera) {
    engine::game_object* hero = nullptr;
    Game_camera* follow = nullptr;
    engine::camera* view = nullptr;
    open_scene([&](engine::scene& s) {
        hero = &s.create("Hero");
        hero->position = {10, 4, 0};
        engine::game_object& cam = s.create("Camera");
        view = &cam.add_component<engine::camera>();
        follow = &cam.add_component<Game_camera>();
        follow->target = hero;
        s.create("Click_Game").add_component<Click_Game>();
    });
    menu_test::raise_counter<> down(Click_Game::down_click_event);
    menu_test::raise_counter<> up(Click_Game::up_click_event);
    tap("Click_Game");
    EXPECT_EQ(down.count, 1);
    EXPECT_EQ(up.count, 1);
    // Every physics step moves 2 x 0.02 of the way to a unit above the hero.
    view->position = {0, 0};
    follow->fixed_update();
    // One step from 0 covers 0.04 of the way: x goes to 10 x 0.04 = 0.4, and y, aimed at 4 + 1 =
    // 5, goes to 0.2.
    EXPECT_NEAR(view->position.x, 10 * 0.04f, 1e-5);
    EXPECT_NEAR(view->position.y, 5 * 0.04f, 1e-5);
    follow->no_y = true;
    view->position = {0, 0};
    follow->fixed_update();
    // With no_y the camera keeps its height and aims lead units past the hero in x.
    EXPECT_NEAR(view->position.x, (10 + Game_camera::lead) * 0.04f, 1e-5);
    EXPECT_NEAR(view->position.y, 0, 1e-5);
}

}  // namespace
