// The players on a real SDL2_mixer device (SDL's dummy driver, which mixes like a sound card but plays
// nowhere), and the silent run when no device can be opened.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/engine/audio.h"
#include "platform/sdl/sdl_audio.h"
#include "support/engine_fixture.h"

namespace {

engine::clip_ref tone(double seconds) {
    auto clip = std::make_shared<engine::sound_clip>();
    clip->sample_rate = 22050;
    clip->channels = 1;
    const auto n = static_cast<std::size_t>(seconds * clip->sample_rate);
    for (std::size_t i = 0; i < n; ++i)
        clip->samples.push_back(static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.05)));
    return clip;
}

// Sets an environment variable for one test.
struct scoped_env {
    std::string name;
    std::string old;
    bool had;
    scoped_env(const char* n, const char* value) : name(n), had(std::getenv(n) != nullptr) {
        if (had) old = std::getenv(n);
        setenv(n, value, 1);
    }
    ~scoped_env() {
        if (had)
            setenv(name.c_str(), old.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

struct sdl_audio_test : test_support::engine_fixture {
    scoped_env driver{"SDL_AUDIODRIVER", "dummy"};
    engine::audio_source* music = nullptr;
    engine::audio_source* effects = nullptr;

    void SetUp() override {
        auto device = platform::sdl_audio_device::open();
        ASSERT_TRUE(device);
        rt.set_audio(std::move(device));
        open_scene([this](engine::scene& s) {
            auto& holder = s.create("Music_manager");
            music = &holder.add_child("main_").add_component<engine::audio_source>();
            effects = &holder.add_child("audio_effect").add_component<engine::audio_source>();
        });
        music->loop = true;
    }
    // The fixture's scene ends before the device does.
    void TearDown() override { rt.scenes().shut_down(); }
};

TEST_F(sdl_audio_test, music_loops_and_effects_layer_over_it_on_their_own_channels) {
    music->clip = tone(0.5);
    music->play();
    EXPECT_TRUE(music->is_playing());
    EXPECT_EQ(Mix_Playing(-1), 1);
    const auto click = tone(10.0);
    effects->play_one_shot(click);
    effects->play_one_shot(click);
    EXPECT_EQ(Mix_Playing(-1), 3);
    // Stopping the effects leaves the music alone.
    effects->stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(music->is_playing());
    music->stop();
    EXPECT_FALSE(music->is_playing());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(sdl_audio_test, pause_holds_the_music_where_it_was_and_resume_goes_on) {
    music->clip = tone(0.5);
    music->play();
    music->pause();
    EXPECT_TRUE(music->is_paused());
    EXPECT_FALSE(music->is_playing());
    EXPECT_EQ(Mix_Paused(-1), 1);
    music->resume();
    EXPECT_TRUE(music->is_playing());
    EXPECT_EQ(Mix_Paused(-1), 0);
    // A new clip replaces the old one on the player instead of adding to it.
    music->clip = tone(0.7);
    music->play();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(sdl_audio, without_a_device_the_game_runs_silent_and_the_players_keep_their_state) {
    // A driver name SDL does not know: no device can be opened.
    scoped_env driver("SDL_AUDIODRIVER", "no-such-driver");
    test_support::log_capture log;
    EXPECT_FALSE(platform::sdl_audio_device::open());
    EXPECT_TRUE(log.contains("log", "runs silent"));
    engine::runtime rt;
    rt.scenes().register_scene(
        "Quiet", [](engine::scene& s) { s.create("main_").add_component<engine::audio_source>(); });
    rt.scenes().open("Quiet");
    rt.frame(1.0f / 60);
    auto* player = rt.scenes().current()->roots()[0]->get_component<engine::audio_source>();
    player->clip = tone(0.1);
    player->loop = true;
    player->play();
    EXPECT_TRUE(player->is_playing());
    EXPECT_EQ(player->playing_clip(), player->clip);
}

}  // namespace
