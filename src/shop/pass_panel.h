#pragma once
// The season pass: tokens from the mini-games buy levels at a price that grows along the track,
// levels and the paid track can be bought for crystals, and each level's free and paid reward is
// claimed from its cell (Pass_reward). It sits on an object that stays visible for the whole menu, so
// it also drives the pass's progress and badge on the main panel.
#include <vector>

#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "shop/price_tag.h"

class Pass_panel : public engine::component, public Initialization {
  public:
    static constexpr float click_lock_seconds = 1.0f;
    static constexpr float window_step = 0.0139f;  // the scroll distance the visible window counts in
    static constexpr int window_levels = 7;        // levels kept alive on each side of the view

    engine::ui::text* pass_t = nullptr;
    engine::ui::text* lv_pass_t = nullptr;
    engine::ui::text* pass_t_2 = nullptr;
    engine::ui::text* lv_pass_t_2 = nullptr;
    engine::ui::text* reward_main_count_t = nullptr;
    engine::ui::slider* slider = nullptr;
    engine::ui::slider* slider_2 = nullptr;
    engine::game_object* buy_pass = nullptr;
    engine::game_object* no_buy_pass = nullptr;
    engine::game_object* reward_panel = nullptr;
    engine::game_object* reward_main_count = nullptr;
    engine::game_object* add_token_panel = nullptr;
    engine::game_object* line_active_mass = nullptr;
    engine::game_object* n_line_active_mass = nullptr;
    engine::game_object* buy_lv = nullptr;
    engine::game_object* free_reward = nullptr;
    engine::game_object* pass_reward = nullptr;
    engine::ui::scroll_bar* scrollbar = nullptr;
    std::vector<engine::game_object*> free_reward_mass;
    std::vector<engine::game_object*> pass_reward_mass;
    std::vector<engine::ui::image*> line_mass;
    std::vector<engine::ui::image*> n_line_mass;
    int reward_pass = 0;
    bool open = false;
    float scrollSize = 0;
    bool block_click = false;  // Buy_pass's lock
    // The price tags of the level and of the pass, looked disabled while their price cannot be paid.
    std::vector<price_tag> price_tags;

    void on_created() override;
    void on_destroyed() override;
    void Init() override;

    void Check_pass();
    void Show_Pass_Reward();
    void Show_Main_Reward();
    void New_token();
    void Show_Progres_pass();
    void Open_Reward();
    void Show_panel();
    void Scroll();
    void Close_Reward();
    void Buy_lv();
    void Buy_pass();

  private:
    void scrolled(float) { Scroll(); }
    // The track scrolled to the player's level, with its window of cells filled in.
    void Place_track();
    float position() const;
    bool checking_ = false;  // inside Check_pass: the levels it raises are its own loop's
};
