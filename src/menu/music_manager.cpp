#include "menu/music_manager.h"

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "platform/engine/game_object.h"

namespace {

template <bool Subscribe, auto Method, typename... Args>
void connect(engine::Event<Args...>& event, Music_manager* self) {
    if constexpr (Subscribe)
        event.template subscribe<Method>(self);
    else
        event.template unsubscribe<Method>(self);
}

}  // namespace

// One list for both directions, so what is let go at the end is exactly what was taken at the start.
template <bool S>
void Music_manager::wire() {
    using M = Music_manager;
    using E = Event_manager;
    connect<S, &M::Effect_music>(E::sound_event, this);
    connect<S, &M::Check_music>(E::check_music_event, this);
    connect<S, &M::Menu_music>(E::endStartGame_event, this);
    connect<S, &M::Start_MiniGame>(E::openMiniGame_event, this);
    connect<S, &M::End_MiniGame>(E::end_game_event, this);
    connect<S, &M::Off_music>(E::open_ads_event, this);
    connect<S, &M::On_music>(E::close_ads_event, this);
    connect<S, &M::ClickButton>(E::click_button_event, this);
    connect<S, &M::Back>(E::back_event, this);
    connect<S, &M::LvUp>(E::hero_lv_up_event, this);
    connect<S, &M::OpenChest>(E::open_chest_event, this);
    connect<S, &M::EndAddReward>(E::end_Addreward_event, this);
    connect<S, &M::AddCoint>(E::new_coint_event, this);
    connect<S, &M::AddCristal>(E::new_cristal_event, this);
    connect<S, &M::AddHero>(E::add_hero_event, this);
    connect<S, &M::AddPass>(E::add_pass_event, this);
    connect<S, &M::AddMulti>(E::add_multi_reward_event, this);
    connect<S, &M::AddToken>(E::add_tokenX2_reward_event, this);
    connect<S, &M::BuyLvPass>(E::buy_lv_pass_event, this);
    connect<S, &M::Show_power>(E::show_power_event, this);
    connect<S, &M::Show_booty>(E::show_booty_event, this);
    connect<S, &M::AddPower>(E::add_power_event, this);
    connect<S, &M::Chose_Hero>(E::chose_hero_event, this);
}

void Music_manager::on_created() {
    if (engine::game_object* first = object().child(0)) main_ = first->get_component<engine::audio_source>();
    if (engine::game_object* second = object().child(1))
        audio_effect = second->get_component<engine::audio_source>();
    wire<true>();
}

// The holder lives until the process ends; letting go here keeps the bus sound if it ever does not.
void Music_manager::on_destroyed() {
    wire<false>();
}

void Music_manager::Init() {
    Check_music();
}

void Music_manager::Effect_music(int n) {
    if (!audio_effect || !audio_effect->enabled || !Save::save.sound) return;
    if (engine::clip_ref clip = Resources_load::Check_Clip(n)) audio_effect->play_one_shot(clip);
}

void Music_manager::Check_music() {
    if (!main_) return;
    if (!Save::save.music)
        main_->stop();
    else if (!main_->is_playing())
        Menu_music();
}

void Music_manager::Menu_music() {
    if (!main_ || !main_->enabled || !Save::save.music) return;
    // A menu music that already plays goes on undisturbed (every return to the menu asks again).
    if (main_->is_playing() && main_->clip && main_->clip == Resources_load::Check_Clip(menu_music_cue))
        return;
    play_music(menu_music_cue);
}

void Music_manager::Start_MiniGame() {
    if (!main_ || !main_->enabled || !Save::save.music) return;
    play_music(mini_game_music_cue);
}

void Music_manager::Off_music() {
    if (audio_effect) audio_effect->stop();
    if (main_) main_->pause();
}

void Music_manager::On_music() {
    if (main_ && Save::save.music) main_->resume();
}

// A cue without a clip plays nothing, so the music that played before must not go on in its place.
void Music_manager::play_music(int cue) {
    main_->clip = Resources_load::Check_Clip(cue);
    if (main_->clip)
        main_->play();
    else
        main_->stop();
}
