#pragma once
// The hero detail panel: stats, rarity, unlock text, chest-game chance, and the level-up control with
// its gate. It sits on an object that stays enabled for the whole menu (it must hear the request that
// opens its panel); `panel` is the part that is shown and hidden.
#include <array>
#include <vector>

#include "heroes/hero_info_panel.h"
#include "platform/engine/ui/button.h"

class Hero_full_info : public Hero_info_panel {
  public:
    static constexpr float flash_seconds = 1.0f;
    static constexpr int pips_per_stat = 5;
    static constexpr int chest_pips = 11;

    engine::ui::text* description_t = nullptr;
    engine::ui::text* class_t = nullptr;
    engine::ui::text* price_t = nullptr;
    engine::ui::text* rarity_t = nullptr;
    engine::ui::text* block_t = nullptr;
    engine::ui::text* chanceChestGame_t = nullptr;
    engine::game_object* block = nullptr;
    engine::game_object* no_block = nullptr;
    engine::game_object* chose_b = nullptr;
    engine::game_object* up_b = nullptr;
    engine::game_object* lv_up_sun = nullptr;
    engine::game_object* icon_price_10lv = nullptr;
    engine::game_object* max_lv = nullptr;
    std::array<std::vector<engine::game_object*>, 4> stats;  // stat_1 .. stat_4, five pips each
    std::vector<engine::game_object*> stat_chest;            // eleven pips
    engine::ui::button* lvUp_b = nullptr;
    engine::ui::image* lvUp_i = nullptr;  // the button's face, greyed while the level-up cannot be paid
    int orden = 0;
    bool add = false;

    void on_created() override;

    void Open_panel(int hero_id);
    void Up_LV();
    void Hero_lv_up();
    void Chose();
    void Up_lv_false();

    // The hero whose level-up waits for the gate's answer (-1: none).
    int pending_level_up() const { return pending_id_; }

  private:
    void Price();
    bool Check_Price() const;
    void ShowChanceChestGame();
    void Stat();
    void Rarity_text();
    void Block_text();
    void refresh_owned();
    int pending_id_ = -1;
};
