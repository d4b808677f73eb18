#pragma once
// Plays all music and sound effects, for the whole run, from the holder. The music player is on its
// first child and the effects player on its second. Every other component asks for sound on the bus.
#include "core/initialization.h"
#include "platform/engine/audio.h"
#include "platform/engine/component.h"

class Music_manager : public engine::component, public Initialization {
  public:
    // Cues: 0 menu music, 1 mini-game music, the rest effects.
    static constexpr int menu_music_cue = 0;
    static constexpr int mini_game_music_cue = 1;

    engine::audio_source* main_ = nullptr;         // the music player
    engine::audio_source* audio_effect = nullptr;  // the effects player

    void on_created() override;
    void on_destroyed() override;
    void Init() override;

    void Effect_music(int n);
    void Check_music();
    void Menu_music();
    void Start_MiniGame();
    void End_MiniGame() { Effect_music(4); }
    void Off_music();
    void On_music();

    void ClickButton() { Effect_music(2); }
    void Back() { Effect_music(3); }
    void LvUp() { Effect_music(5); }
    void OpenChest() { Effect_music(6); }
    void EndAddReward() { Effect_music(6); }
    void AddCoint(int) { Effect_music(7); }
    void AddCristal(int) { Effect_music(7); }
    void AddHero(int) { Effect_music(7); }
    void AddPass() { Effect_music(7); }
    void AddMulti() { Effect_music(7); }
    void AddToken() { Effect_music(7); }
    void BuyLvPass() { Effect_music(7); }
    void Show_power() { Effect_music(8); }
    void Show_booty() { Effect_music(8); }
    void AddPower(int, int) { Effect_music(8); }
    void Chose_Hero() { Effect_music(12); }

  private:
    template <bool Subscribe>
    void wire();
    void play_music(int cue);
};
