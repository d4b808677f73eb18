// Music_manager: which cue each event plays, the two switches, silence during an ad, the mini-game
// music, and cues whose clip is missing.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "menu/music_manager.h"
#include "platform/engine/audio.h"
#include "support/engine_fixture.h"

namespace {

// The sound card, as far as a test can hear it: every call a player makes, in order.
struct heard_call {
    // Ids count up from 0 in the order the voices are made, which is what music_voice and
    // effect_voice rely on.
    int voice;
    std::string what;  // "play", "once", "stop", "pause", "resume"
    std::string clip;  // "Music_7" for play and once
};

// Its voices make no sound; they append to calls, so one list keeps the order across both players.
// Each voice holds a reference to the device, so the device must outlive the voices it made.
class listening_device : public engine::audio_device {
  public:
    std::vector<heard_call> calls;

    std::unique_ptr<engine::audio_voice> make_voice() override {
        return std::make_unique<voice>(*this, voices_++);
    }
    // Returns copies, so a result stays valid after calls.clear().
    std::vector<heard_call> of(int v, const std::string& what) const {
        std::vector<heard_call> out;
        for (const auto& c : calls)
            if (c.voice == v && c.what == what) out.push_back(c);
        return out;
    }

  private:
    // Only play and stop change playing_. A paused voice still reports true here, so the false
    // that the ad test expects from is_playing() has to come from the player, not from this flag.
    class voice : public engine::audio_voice {
      public:
        voice(listening_device& d, int id) : device_(d), id_(id) {}
        void play(const engine::sound_clip& clip, bool) override {
            playing_ = true;
            note("play", clip.path);
        }
        // Leaves playing_ alone: a one-shot doesn't make the voice count as playing.
        void play_once(const engine::sound_clip& clip) override { note("once", clip.path); }
        void stop() override {
            playing_ = false;
            note("stop", "");
        }
        void pause() override { note("pause", ""); }
        void resume() override { note("resume", ""); }
        bool playing() const override { return playing_; }

      private:
        void note(const std::string& what, const std::string& path) {
            // The stem drops folder and extension, so ".../Music/Music_7.wav" is noted as
            // "Music_7". Calls without a clip pass an empty path and get an empty name.
            device_.calls.push_back({id_, what, std::filesystem::path(path).stem().string()});
        }
        listening_device& device_;
        int id_;
        bool playing_ = false;
    };
    int voices_ = 0;
};

// These ids hold because SetUp makes the first call on main_ and the second on audio_effect;
// swapping those two lines would swap the voices.
constexpr int music_voice = 0;
constexpr int effect_voice = 1;
// Cues without a clip in the test's asset folder.
constexpr int missing_effect_cue = 9;
// SetUp does write this clip, unlike the one above; the test that needs it missing deletes the
// file itself.
constexpr int missing_music_cue = 1;

class music_manager_test : public test_support::engine_fixture {
  protected:
    // Not owned: SetUp moves the device into the runtime and keeps this pointer to read the calls.
    listening_device* device = nullptr;
    Music_manager* music = nullptr;
    // Copied when the fixture is constructed, before SetUp overwrites Save::save, so TearDown can
    // put the old state back.
    Save_json saved = Save::save;
    std::string assets;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelk-music-XXXXXX").string();
        // mkdtemp replaces the six X in place, hence the writable string. If it fails, the ASSERT
        // leaves SetUp and the test body doesn't run, but TearDown still does.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        assets = pattern;
        std::filesystem::create_directories(assets + "/Music");
        // Four bytes per file are enough, because the decoder set below looks at the path and
        // doesn't read the file.
        for (int cue = 0; cue < Resources_load::clip_limit; ++cue)
            if (cue != missing_effect_cue)
                std::ofstream(assets + "/Music/Music_" + std::to_string(cue) + ".wav") << "RIFF";
        rt.resources().set_root(assets);
        // Decoding is the backend's business; the players only need to know which clip they hold.
        rt.resources().set_sound_decoder([](const std::string& file) {
            auto clip = std::make_shared<engine::sound_clip>();
            clip->path = file;
            return clip;
        });
        auto owned = std::make_unique<listening_device>();
        // The raw pointer is taken before the move, which leaves owned null.
        device = owned.get();
        rt.set_audio(std::move(owned));
        Resources_load::unload();
        // A default save with both switches on, in place before the scene opens and Music_manager
        // is added, so every test starts from the same state.
        Save::save = Save_json{};
        Save::save.music = true;
        Save::save.sound = true;

        // The two children exist before the component is added. Nothing here assigns main_ or
        // audio_effect, so Music_manager has to find its players itself.
        open_scene([this](engine::scene& s) {
            auto& holder = s.create("Music_manager");
            holder.add_child("main_").add_component<engine::audio_source>().loop = true;
            holder.add_child("audio_effect").add_component<engine::audio_source>();
            music = &holder.add_component<Music_manager>();
        });
        // Voices are made on a player's first call: make them in a known order.
        music->main_->stop();
        music->audio_effect->stop();
        // Drops what opening the scene and the two stops recorded, so a test sees just its own
        // calls.
        device->calls.clear();
    }

    void TearDown() override {
        Save::save = saved;
        Resources_load::unload();
        std::error_code ec;
        // The error_code form reports a failed removal through ec instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(assets, ec);
    }

    std::vector<std::string> effects_played() const {
        std::vector<std::string> out;
        for (const auto& c : device->of(effect_voice, "once")) out.push_back(c.clip);
        return out;
    }
    // Names the clip the music player holds, whether or not it is sounding, so tests check
    // is_playing() separately. No clip gives "".
    std::string music_clip() const {
        const auto& clip = music->main_->playing_clip();
        return clip ? std::filesystem::path(clip->path).stem().string() : "";
    }
};

struct cue_case {
    const char* event;
    std::function<void()> raise;
    int cue;
};

TEST_F(music_manager_test, every_event_of_the_table_plays_its_cue_once_on_the_effects_player) {
    using E = Event_manager;
    // Several events share a cue: seven rows expect 7, three expect 8 and two expect 6. The
    // arguments of new_coint_event, add_hero_event and the like must not affect the choice; for
    // sound_event the argument is the cue.
    const std::vector<cue_case> table = {
        {"sound_event 13", [] { E::sound_event.raise(13); }, 13},
        {"sound_event 22", [] { E::sound_event.raise(22); }, 22},
        {"end_game_event", [] { E::end_game_event.raise(); }, 4},
        {"click_button_event", [] { E::click_button_event.raise(); }, 2},
        {"back_event", [] { E::back_event.raise(); }, 3},
        {"hero_lv_up_event", [] { E::hero_lv_up_event.raise(); }, 5},
        {"open_chest_event", [] { E::open_chest_event.raise(); }, 6},
        {"end_Addreward_event", [] { E::end_Addreward_event.raise(); }, 6},
        {"new_coint_event", [] { E::new_coint_event.raise(250); }, 7},
        {"new_cristal_event", [] { E::new_cristal_event.raise(30); }, 7},
        {"add_hero_event", [] { E::add_hero_event.raise(17); }, 7},
        {"add_pass_event", [] { E::add_pass_event.raise(); }, 7},
        {"add_multi_reward_event", [] { E::add_multi_reward_event.raise(); }, 7},
        {"add_tokenX2_reward_event", [] { E::add_tokenX2_reward_event.raise(); }, 7},
        {"buy_lv_pass_event", [] { E::buy_lv_pass_event.raise(); }, 7},
        {"show_power_event", [] { E::show_power_event.raise(); }, 8},
        {"show_booty_event", [] { E::show_booty_event.raise(); }, 8},
        {"add_power_event", [] { E::add_power_event.raise(3, 40); }, 8},
        {"chose_hero_event", [] { E::chose_hero_event.raise(); }, 12},
    };
    for (const cue_case& row : table) {
        // Without this, the effects of earlier rows would still be in the list compared below.
        device->calls.clear();
        row.raise();
        // Comparing the whole list with a single entry catches a cue played twice as well as a
        // wrong one.
        EXPECT_EQ(effects_played(), std::vector<std::string>{"Music_" + std::to_string(row.cue)})
            << row.event;
        EXPECT_TRUE(device->of(music_voice, "once").empty()) << row.event;
    }
}

TEST_F(music_manager_test, with_sound_off_no_effect_plays_but_the_music_follows_its_own_switch) {
    // No event announces the change, so the switch has to be read when each cue is raised.
    Save::save.sound = false;
    Event_manager::sound_event.raise(13);
    Event_manager::click_button_event.raise();
    Event_manager::new_coint_event.raise(5);
    EXPECT_TRUE(effects_played().empty());

    music->Init();
    EXPECT_TRUE(music->main_->is_playing());
    EXPECT_EQ(music_clip(), "Music_0");
}

TEST_F(music_manager_test, music_off_stops_at_once_and_on_restarts_the_menu_music_from_the_start) {
    // Starts from the mini-game clip, so that Music_0 further down shows a return to the menu
    // music and not a replay of the last clip.
    Event_manager::openMiniGame_event.raise();
    ASSERT_EQ(music_clip(), "Music_1");

    Save::save.music = false;
    Event_manager::check_music_event.raise();
    EXPECT_FALSE(music->main_->is_playing());
    EXPECT_EQ(device->of(music_voice, "stop").size(), 1u);

    device->calls.clear();
    Save::save.music = true;
    Event_manager::check_music_event.raise();
    const auto plays = device->of(music_voice, "play");
    // Guards plays[0], which would be out of range if nothing had played.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Music_0");
    EXPECT_TRUE(music->main_->is_playing());
}

TEST_F(music_manager_test, the_menu_music_that_already_plays_goes_on_undisturbed) {
    music->Init();
    // The start made by Init is forgotten, so any "play" found below is a restart.
    device->calls.clear();
    Event_manager::endStartGame_event.raise();
    Event_manager::check_music_event.raise();
    EXPECT_TRUE(device->of(music_voice, "play").empty());
    EXPECT_TRUE(music->main_->is_playing());
}

TEST_F(music_manager_test, an_ad_pauses_the_music_and_cuts_the_effects_and_resumes_only_when_music_is_on) {
    // The false round comes last because it leaves the music paused; no later round has to start
    // from there.
    for (const bool music_on_after : {true, false}) {
        Save::save.music = true;
        Event_manager::endStartGame_event.raise();
        // Clears the "play" that starting the menu music may have caused, which would otherwise
        // fail the check for a restart.
        device->calls.clear();

        Event_manager::open_ads_event.raise();
        EXPECT_EQ(device->of(effect_voice, "stop").size(), 1u);
        EXPECT_EQ(device->of(music_voice, "pause").size(), 1u);
        EXPECT_FALSE(music->main_->is_playing());

        Save::save.music = music_on_after;
        Event_manager::close_ads_event.raise();
        EXPECT_EQ(device->of(music_voice, "resume").size(), music_on_after ? 1u : 0u) << music_on_after;
        EXPECT_EQ(music->main_->is_playing(), music_on_after);
        EXPECT_TRUE(device->of(music_voice, "play").empty()) << "resumed, not restarted";
    }
}

TEST_F(music_manager_test, a_finished_mini_game_plays_cue_4_and_keeps_its_music_until_the_menu_starts) {
    music->Init();
    Event_manager::openMiniGame_event.raise();
    EXPECT_EQ(music_clip(), "Music_1");

    device->calls.clear();
    Event_manager::end_game_event.raise();
    EXPECT_EQ(effects_played(), std::vector<std::string>{"Music_4"});
    EXPECT_EQ(music_clip(), "Music_1");
    EXPECT_TRUE(music->main_->is_playing());
    // Holding the right clip isn't enough: a "play" here would mean the same clip had begun again.
    EXPECT_TRUE(device->of(music_voice, "play").empty());

    Event_manager::endStartGame_event.raise();
    EXPECT_EQ(music_clip(), "Music_0");
}

TEST_F(music_manager_test, a_cue_without_its_clip_plays_nothing) {
    Event_manager::sound_event.raise(missing_effect_cue);
    Event_manager::sound_event.raise(99);
    // Below the range SetUp writes files for, which starts at 0; an index out of range must be as
    // silent as a missing file.
    Event_manager::sound_event.raise(-1);
    EXPECT_TRUE(effects_played().empty());

    // The mini-game music missing: the menu music must not go on in its place.
    std::filesystem::remove(assets + "/Music/Music_" + std::to_string(missing_music_cue) + ".wav");
    // Comes after the file is deleted, so whatever is loaded from here on is loaded without it.
    Resources_load::unload();
    music->Init();
    // The music must be running first, or the silence expected at the end would prove nothing.
    ASSERT_TRUE(music->main_->is_playing());
    Event_manager::openMiniGame_event.raise();
    EXPECT_FALSE(music->main_->is_playing());
}

TEST_F(music_manager_test, a_disabled_player_plays_nothing) {
    music->audio_effect->enabled = false;
    music->main_->enabled = false;
    Event_manager::sound_event.raise(13);
    Event_manager::endStartGame_event.raise();
    Event_manager::openMiniGame_event.raise();
    // Stricter than checking for "play" and "once": not even a stop or pause may reach a voice.
    EXPECT_TRUE(device->calls.empty());
}

TEST_F(music_manager_test, it_lets_go_of_every_slot_when_destroyed) {
    // Other listeners may be subscribed too, so the test compares the counts before and after
    // instead of expecting zero.
    const std::size_t with = Event_manager::sound_event.count() + Event_manager::add_power_event.count() +
                             Event_manager::close_ads_event.count() + Event_manager::chose_hero_event.count();
    ASSERT_GE(with, 4u);
    music->object().destroy();
    // The counts are read again one frame after destroy(). From here on music points to a
    // destroyed component and must not be used.
    run_frames(1);
    const std::size_t without = Event_manager::sound_event.count() + Event_manager::add_power_event.count() +
                                Event_manager::close_ads_event.count() +
                                Event_manager::chose_hero_event.count();
    EXPECT_EQ(with - without, 4u);
}

}  // namespace
