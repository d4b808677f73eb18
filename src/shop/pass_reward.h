#pragma once
// One cell of the season pass: a level's free or paid reward, its caption and icon, the lock of a
// paid cell while the pass is not bought, the claimed mark, and the claim.
#include <array>
#include <functional>

#include "core/type_reward.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

class Pass_reward : public engine::component {
  public:
    // Icons by index: 0 chest, 1 coins, 2 crystals, 3 power, 4 hero, then 5 x2 tokens, 6 multiplier,
    // 7 bubble gum, which the track also gives.
    static constexpr int icon_count = 8;

    bool pass_active = false;  // the paid row
    int reward_count = 0;      // the amount; a chest's kind, a hero's id
    Type_Reward type_Reward = Type_Reward::coins;
    engine::game_object* block = nullptr;
    engine::game_object* add = nullptr;
    engine::ui::image* panel = nullptr;
    engine::ui::image* chest_i = nullptr;
    engine::ui::text* name_t = nullptr;
    std::array<engine::game_object*, icon_count> reward_icon{};
    std::array<engine::sprite_ref, 5> chest_s{};
    bool block_click = false;
    int id = 0;
    std::function<void(int kind)> show_odds;  // opens the odds card of a chest kind

    void on_created() override;
    void on_visible() override;

    void Init();
    void Show();
    void Add_reward();
    // The true odds of the cell's chest, before it is claimed.
    void Odds();
    void Block() { block_click = true; }
    void No_Block() { block_click = false; }
};
