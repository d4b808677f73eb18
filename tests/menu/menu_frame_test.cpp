// The menu's frame: the slide-in menu and its switches, the privacy link, the background and its
// pattern, the animated buttons and the lists that open at their start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_manager.h"
#include "menu/back_anima.h"
#include "menu/background_move.h"
#include "menu/menu_panel.h"
#include "menu/new_button.h"
#include "menu/scroll_open.h"
#include "menu_fixture.h"
#include "platform/engine/animation.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/web_page.h"

namespace {

using menu_test::raise_counter;

// Every call makes a new sprite, so two pictures of the same name are still different objects.
// Tests therefore compare with the stored on_s and off_s.
engine::sprite_ref picture(const char* name) {
    auto s = std::make_shared<engine::sprite>();
    s->path = name;
    return s;
}

// A menu panel with two switches and an animator, built by hand. Tests open and close it through
// the global events, call its switch operations directly, and read the outcome from the profile,
// the pictures and the animator. Pages it would open in a browser are collected in opened_pages.
struct slide_menu : menu_test::menu_fixture {
    Menu_panel* menu = nullptr;
    engine::animator* anima = nullptr;
    std::vector<std::string> opened_pages;

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            auto& panel = s.create("menu_panel");
            menu = &panel.add_component<Menu_panel>();
            anima = &panel.add_component<engine::animator>();
            // The two states mirror each other: opening slides x from 760 to 0 and closing slides
            // it back.
            engine::animation_state open, close;
            open.position = {{760, 0, 0}, {0, 0, 0}};
            close.position = {{0, 0, 0}, {760, 0, 0}};
            anima->states = {{"Open", open}, {"Close", close}};
            menu->anima = anima;
            menu->music_i = &panel.add_child("Menu_panel.Music").add_component<engine::ui::image>();
            menu->sound_i = &panel.add_child("Menu_panel.Sound").add_component<engine::ui::image>();
            menu->on_s = picture("on");
            menu->off_s = picture("off");
        });
        // Replaces the real opener, so no browser starts. The lambda captures this fixture, which
        // is why TearDown removes it.
        engine::set_web_page_opener([this](const std::string& url) { opened_pages.push_back(url); });
    }
    void TearDown() override { engine::set_web_page_opener(nullptr); }
};

TEST_F(slide_menu, opening_twice_plays_the_opening_once_and_shows_the_switches) {
    Save::save.music = true;
    Save::save.sound = false;
    Event_manager::open_menu_panel_event.raise();
    EXPECT_TRUE(menu->open_);
    EXPECT_EQ(anima->current(), "Open");
    // Opening brings the pictures in line with the profile: music is on and sound off, so the two
    // switches must differ.
    EXPECT_EQ(menu->music_i->picture, menu->on_s);
    EXPECT_EQ(menu->sound_i->picture, menu->off_s);
    // The opening has to finish first. Only then does playing() being true after the second event
    // mean that the animation was started again.
    run_seconds(1);
    EXPECT_FALSE(anima->playing());
    Event_manager::open_menu_panel_event.raise();
    EXPECT_FALSE(anima->playing());  // not started again

    Event_manager::close_menu_panel_event.raise();
    EXPECT_FALSE(menu->open_);
    EXPECT_EQ(anima->current(), "Close");
    // Same reasoning for closing: let it run out, then raise the event once more.
    run_seconds(1);
    Event_manager::close_menu_panel_event.raise();
    EXPECT_FALSE(anima->playing());  // closing a closed menu plays nothing
}

TEST_F(slide_menu, the_music_switch_flips_the_profile_and_asks_for_the_music_the_sound_switch_only_flips) {
    Save::save.music = true;
    Save::save.sound = true;
    raise_counter<> music(Event_manager::check_music_event);
    menu->Music();
    EXPECT_FALSE(Save::save.music);
    EXPECT_EQ(menu->music_i->picture, menu->off_s);
    EXPECT_EQ(music.count, 1);
    menu->Sound();
    EXPECT_FALSE(Save::save.sound);
    EXPECT_EQ(menu->sound_i->picture, menu->off_s);
    // Still 1 from the music switch: flipping the sound raises no music event.
    EXPECT_EQ(music.count, 1);
    menu->Music();
    EXPECT_TRUE(Save::save.music);
    EXPECT_EQ(menu->music_i->picture, menu->on_s);
    // The event comes for switching on as well as for switching off, so its listener has to read
    // the profile to know which it was.
    EXPECT_EQ(music.count, 2);
}

TEST_F(slide_menu, the_privacy_entry_opens_the_address_of_the_setting) {
    rt.settings().define("privacy_policy_url", "https://zelk.example/privacy");
    menu->Rules();
    EXPECT_EQ(opened_pages, std::vector<std::string>{"https://zelk.example/privacy"});
}

TEST_F(slide_menu, an_address_that_is_not_a_web_page_is_never_handed_to_the_browser) {
    test_support::log_capture log;
    // The setting starts with a good address, so falling back to it after a refusal would show up
    // in opened_pages.
    rt.settings().define("privacy_policy_url", "https://zelk.example/privacy");
    // Other schemes, something that reads as a command-line option, a space, a line break, and a
    // scheme with no host after it.
    for (const char* hostile : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://a b",
                                "https://zelk.example/\n--new-window", "http://"}) {
        rt.settings().set("privacy_policy_url", hostile, "test");
        menu->Rules();
    }
    // The list gathers pages over the whole loop, so one check at the end covers every address.
    EXPECT_TRUE(opened_pages.empty());
    EXPECT_TRUE(log.contains("warning", "Web page refused"));
}

TEST_F(slide_menu, an_empty_address_turns_the_link_off) {
    test_support::log_capture log;
    rt.settings().define("privacy_policy_url", "");
    menu->Rules();
    EXPECT_TRUE(opened_pages.empty());
    // An empty address is a valid choice and not an error: it leaves a plain log entry naming the
    // setting, where a refused address leaves a warning.
    EXPECT_TRUE(log.contains("log", "privacy_policy_url"));
}

TEST(web_address, only_plain_http_and_https_addresses_pass) {
    struct row {
        const char* url;
        bool ok;
    };
    const row rows[] = {
        {"https://zelk.example/privacy", true},
        {"HTTP://zelk.example", true},
        {"http://127.0.0.1:8000/p?x=1&y=2", true},
        {"ftp://zelk.example", false},
        {"https:/zelk.example", false},
        {"https:///etc", false},
        {"https://zelk.example/a\tb", false},
        {"mailto:a@b", false},
        {"-https://x", false},
        {"https://x\x7F", false},
    };
    for (const row& r : rows) EXPECT_EQ(engine::is_openable_web_address(r.url), r.ok) << r.url;
}

// The background picture and its drifting pattern as two separate objects, with the pattern handed
// to Back_anima so that it can be switched on and off. The panel events drive the first, and
// stepped frames drive the second.
struct background : menu_test::menu_fixture {
    Back_anima* back = nullptr;
    engine::game_object* pattern = nullptr;
    BackgroundMove* move = nullptr;

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            auto& image_object = s.create("back_i");
            back = &image_object.add_component<Back_anima>();
            back->back_i = &image_object.add_component<engine::ui::image>();
            pattern = &s.create("anima_back");
            back->anima_back = pattern;
            auto& pattern_image = pattern->add_component<engine::ui::image>();
            move = &pattern->add_component<BackgroundMove>();
            move->image = &pattern_image;
        });
    }
};

TEST_F(background, the_main_panel_shows_the_chosen_background_every_other_panel_the_plain_lilac) {
    struct row {
        int background_n;
        engine::color tint;
        bool pattern;
    };
    // Backgrounds 0 to 3 each colour the picture and keep the pattern; 15 uses a white tint and
    // hides it.
    const row rows[] = {
        {0, engine::color::from_bytes(163, 145, 193), true},
        {1, engine::color::from_bytes(115, 145, 229), true},
        {2, engine::color::from_bytes(64, 200, 81), true},
        {3, engine::color::from_bytes(200, 167, 63), true},
        {15, {1, 1, 1, 1}, false},
    };
    // From the second row on, the scene comes from the plain state left by the row before, so
    // opening the main panel must undo that state completely.
    for (const row& r : rows) {
        SCOPED_TRACE(r.background_n);
        Save::save.background_n = r.background_n;
        Event_manager::open_main_panel_event.raise();
        EXPECT_FALSE(back->normal);
        EXPECT_EQ(back->back_i->tint, r.tint);
        EXPECT_EQ(pattern->active_self(), r.pattern);
        Event_manager::close_all_Panel_event.raise();
        EXPECT_TRUE(back->normal);
        // The plain background has no picture, only a colour. It is the lilac of row 0 written as
        // fractions: 163/255 is 0.6392157 and 145/255 is 0.5686275.
        EXPECT_EQ(back->back_i->picture, nullptr);
        EXPECT_EQ(back->back_i->tint, (engine::color{0.6392157f, 0.5686275f, 0.75686276f, 1}));
        // Matters most after row 15, which hid the pattern: leaving the main panel has to bring it
        // back.
        EXPECT_TRUE(pattern->active_self());
    }
}

TEST_F(background, the_pattern_drifts_a_fixed_step_each_frame) {
    const float start = move->rect.y;
    run_frames(100);
    // The step belongs to the frame and not to elapsed time: 100 frames move it by 0.004. The
    // tolerance absorbs the rounding of a hundred small float additions.
    EXPECT_NEAR(move->rect.y, start - 100 * 0.00004f, 1e-6f);
    // The image must show the same offset that the component keeps in rect.
    EXPECT_EQ(move->image->uv.y, move->rect.y);
    EXPECT_EQ(move->rect.h, 1.0f);
}

// Two buttons with New_Button on both: one has an animator with the Pressed and Normal states, the
// other has none and sets noAnima. Each counts its own on_click runs, so a test can tell the
// moment of the tap from the moment the button acts.
struct animated_button : menu_test::menu_fixture {
    engine::ui::button* animated = nullptr;
    engine::ui::button* plain = nullptr;
    engine::animator* anima = nullptr;
    int animated_runs = 0;
    int plain_runs = 0;

    void SetUp() override {
        open_scene([this](engine::scene& s) {
            auto& a = s.create("Panel_Manager.Open_shop_panel");
            animated = &a.add_component<engine::ui::button>();
            animated->on_click.connect([this] { ++animated_runs; });
            anima = &a.add_component<engine::animator>();
            engine::animation_state pressed, normal;
            pressed.scale = {{1, 1}, {0.9f, 0.9f}};
            normal.scale = {{0.9f, 0.9f}, {1, 1}};
            anima->states = {{"Pressed", pressed}, {"Normal", normal}};
            a.add_component<New_Button>();
            auto& p = s.create("Panel_Manager.Back");
            plain = &p.add_component<engine::ui::button>();
            plain->on_click.connect([this] { ++plain_runs; });
            p.add_component<New_Button>().noAnima = true;
        });
    }
};

TEST_F(animated_button, an_animated_button_clicks_at_the_tap_and_acts_after_its_release) {
    raise_counter<> click(Event_manager::click_button_event);
    rt.pointer_down(get("Panel_Manager.Open_shop_panel"));
    EXPECT_EQ(anima->current(), "Pressed");
    rt.pointer_up(get("Panel_Manager.Open_shop_panel"));
    rt.pointer_click(get("Panel_Manager.Open_shop_panel"));
    // The click event comes with the tap itself, while on_click has not run yet.
    EXPECT_EQ(click.count, 1);
    EXPECT_EQ(anima->current(), "Normal");
    EXPECT_EQ(animated_runs, 0);
    // Together with the next wait this brackets the delay: the action has not run after 0.05
    // seconds and has run after 0.15.
    run_seconds(0.05);
    EXPECT_EQ(animated_runs, 0);
    run_seconds(0.1);
    EXPECT_EQ(animated_runs, 1);
    // A long wait, to catch a delayed action that would repeat.
    run_seconds(1);
    EXPECT_EQ(animated_runs, 1);  // once per tap
}

TEST_F(animated_button, a_button_without_animation_acts_at_the_tap_once) {
    raise_counter<> click(Event_manager::click_button_event);
    tap("Panel_Manager.Back");
    EXPECT_EQ(plain_runs, 1);
    EXPECT_EQ(click.count, 1);
    // Waits past the delay of an animated button, to show that the immediate run is not followed
    // by a delayed one.
    run_seconds(0.5);
    EXPECT_EQ(plain_runs, 1);
}

TEST_F(animated_button, a_disabled_button_neither_clicks_nor_acts) {
    animated->interactable = false;
    raise_counter<> click(Event_manager::click_button_event);
    // tap() reaches the components without a hit test, so it is the interactable flag that has to
    // stop both the event and the action.
    tap("Panel_Manager.Open_shop_panel");
    run_seconds(0.5);
    EXPECT_EQ(animated_runs, 0);
    EXPECT_EQ(click.count, 0);
}

TEST_F(animated_button, leaving_the_button_while_pressed_springs_it_back_without_acting) {
    rt.pointer_down(get("Panel_Manager.Open_shop_panel"));
    // The pointer leaves before any release, so no click follows. The wait below is well past the
    // usual delay and would reveal an action started by the press alone.
    rt.pointer_exit(get("Panel_Manager.Open_shop_panel"));
    EXPECT_EQ(anima->current(), "Normal");
    run_seconds(0.5);
    EXPECT_EQ(animated_runs, 0);
}

struct scroll_list : menu_test::menu_fixture {
    engine::game_object* view = nullptr;
    engine::ui::scroll_rect* scroll = nullptr;

    // Builds a list that scrolls along one axis only. The scroll bar and the opener sit on the
    // view itself, and both need to be pointed at their targets by hand.
    void build(bool horizontal) {
        open_scene([this, horizontal](engine::scene& s) {
            view = &s.create("view");
            view->is_interface = true;
            view->layout.size = {400, 400};
            scroll = &view->add_component<engine::ui::scroll_rect>();
            scroll->horizontal = horizontal;
            scroll->vertical = !horizontal;
            auto& content = view->add_child("content");
            // The content is larger than the 400-unit view in both directions, which leaves 1600
            // units to scroll whichever axis is chosen.
            content.layout.size = {2000, 2000};
            scroll->content = &content;
            auto& bar = view->add_component<engine::ui::scroll_bar>();
            bar.target = scroll;
            auto& opener = view->add_component<Scroll_open>();
            opener.scroll_bar = &bar;
            opener.horizontal = horizontal;
        });
    }
};

TEST_F(scroll_list, a_list_opens_at_its_start_each_time_it_is_shown) {
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        build(horizontal);
        // Lets the first opening settle, so that it cannot overwrite the position set next.
        run_frames(2);
        // The middle is the start of neither direction, so a return to the start is visible in
        // both cases.
        scroll->set_normalized_position(0.5f);
        view->set_active(false);
        view->set_active(true);
        EXPECT_FLOAT_EQ(scroll->normalized_position(), 0.5f);  // not yet: a moment later
        run_frames(2);
        // The start is 0 for a horizontal list but 1 for a vertical one, whose normalized position
        // counts from the bottom up.
        EXPECT_FLOAT_EQ(scroll->normalized_position(), horizontal ? 0.0f : 1.0f);
    }
}

}  // namespace
