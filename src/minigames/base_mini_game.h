#pragma once
// The session every mini-game scene shares: it starts the game once the scene is built, runs the
// 60-second clock, keeps the score, ends the game in a win or a loss, pays the rewards into the
// profile (with the multiplier and double-token bonuses), offers the doubled reward for a watched ad,
// and leads back to the menu. The games talk to it only through the bus.
#include <array>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/text.h"

class Base_miniGame : public engine::component {
  public:
    static constexpr int game_seconds = 60;
    static constexpr float hide_text_delay = 0.5f;
    static constexpr int reward_sound = 7;
    static constexpr int doubled_steps = 5;

    // Set per scene.
    int max_score = 50;
    bool end_time_win = false;

    engine::ui::text* score_t = nullptr;
    engine::ui::text* timer_t = nullptr;
    engine::ui::text* add_score_t = nullptr;
    engine::ui::text* add_token_t = nullptr;
    engine::ui::text* add_MainBooty_t = nullptr;
    engine::ui::text* add_booty_t = nullptr;
    engine::ui::text* add_cristal_t = nullptr;
    engine::ui::text* add_coint_t = nullptr;
    engine::ui::text* add_bubbleGum_t = nullptr;
    engine::ui::text* endGame_t = nullptr;
    engine::ui::text* chest_t = nullptr;
    engine::ui::text* add_bootyBonus_t = nullptr;
    engine::ui::text* add_tokenBonus_t = nullptr;
    engine::ui::text* add_cristalBonus_t = nullptr;
    engine::ui::text* add_cointBonus_t = nullptr;
    engine::ui::text* add_bubbleGumBonus_t = nullptr;
    std::array<engine::ui::text*, doubled_steps> rewardAds_t{};
    engine::game_object* close_b = nullptr;
    engine::game_object* pause_panel = nullptr;
    engine::game_object* stop_icon = nullptr;
    engine::game_object* play_icon = nullptr;
    engine::game_object* pause_b = nullptr;
    engine::game_object* endGame_panel = nullptr;
    engine::game_object* score_panel = nullptr;
    engine::game_object* question_panel = nullptr;
    engine::game_object* rewardAds_panel = nullptr;
    std::array<engine::game_object*, doubled_steps> rewardAds{};
    std::array<engine::game_object*, 6> rewardBonus{};  // booty, tokens, crystals, coins, gum, chest
    engine::camera* game_camera = nullptr;              // where scored points float, if the game has a world

    // Run state.
    int score = 0;
    int move = 0;
    int addBooty = 0, addToken = 0, addCristal = 0, addCoint = 0, addBubbleGum = 0;
    int token_x2 = 0;
    int reward_n = 0;
    int chest = 0;
    bool win = false;

    // The clock in whole seconds, shared with every game component of the scene.
    static inline int timer = 0;

    void on_created() override;
    void on_start() override { Start_Game(); }

    void Start_Game();
    void Timer();
    void Add_score(int points);
    void Progress(int percent);
    void Add_time(int seconds);
    void Move_add_score(engine::vec3 position);
    void Hiden_text();
    void Color_add_score(int n, bool sec);
    void Win();
    void Los();
    void AddChest();
    void EndGame();
    void AddScore();
    void AddReward();
    void EndAddBooty();
    void Ads_Reward();

    // Bound to the scene's buttons.
    void Close_game();
    void No_Close_game();
    void Button();
    void Stop();
    void Play();
    void Click_Ads();
    void ClickNextReward();
    void Exit();

    bool ended() const { return ended_; }
    // The survival score for a clock value, in single precision as the payout rules want.
    static int survival_score(int seconds_left);

  private:
    static void show(engine::game_object* o, bool shown);
    static void set(engine::ui::text* t, const std::string& value);
    bool ended_ = false;
    bool doubled_ = false;
    bool leaving_ = false;
};
