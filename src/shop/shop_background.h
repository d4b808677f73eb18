#pragma once
// The background shop: the 17 menu backgrounds. One tap chooses an owned background, or buys and
// chooses one that is not owned (520 coins, 30000 bubble gum for the last); choosing raises
// chose_background_event, which takes the player back to the main panel on the new background.
#include <array>

#include "core/save_json.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "shop/price_tag.h"

class Shop_Background : public engine::component {
  public:
    static constexpr int count = 17;
    static constexpr int coin_price = 520;
    static constexpr int gum_background = 16;
    static constexpr int gum_price = 30000;
    static constexpr float click_lock_seconds = 1.0f;

    engine::game_object* chose = nullptr;  // the marker, moved into the chosen cell
    std::array<engine::game_object*, count> background{};
    std::array<engine::game_object*, count> price{};  // child 1 of each cell
    bool block_click = false;
    // The price tags of the cells, dimmed while out of reach.
    std::array<price_tag, count> price_tags{};

    void on_created() override;

    void Show();
    void Click(int n);

  private:
    static bool owned(int n);
};
