#pragma once
// The shop: currency packs, chests, five fixed heroes and the exchange, all for the game's own
// currencies, and one free pack of coins or crystals renewed on a 30-minute timer. The price is taken
// here; the grant goes to the reward panel through addReward_event. It sits on an object that stays
// visible for the whole menu, so its once-a-second tick goes on while the panel is hidden.
#include <array>
#include <cstdint>
#include <vector>

#include "core/initialization.h"
#include "menu/new_button.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/text.h"
#include "shop/price_tag.h"
#include "shop/shop_catalogue.h"

class Chest_odds;

class Shop_panel : public engine::component, public Initialization {
  public:
    engine::ui::text* timer_t = nullptr;
    engine::ui::text* count_free_t = nullptr;
    engine::ui::text* count_add_free_t = nullptr;
    engine::game_object* block = nullptr;
    engine::game_object* icon_1 = nullptr;
    engine::game_object* icon_2 = nullptr;
    engine::game_object* free = nullptr;
    engine::game_object* left = nullptr;
    engine::game_object* right = nullptr;
    engine::ui::scroll_bar* scrollbar = nullptr;
    std::array<engine::ui::text*, shop_catalogue::chest_kinds> hero_count_t{};
    std::array<engine::game_object*, shop_catalogue::marker_count> buy_ok{};
    std::array<engine::game_object*, shop_catalogue::hero_offers> block_skin{};
    std::array<engine::game_object*, shop_catalogue::hero_offers> price_skin{};
    std::array<New_Button*, shop_catalogue::hero_offers> hero_button{};
    std::array<std::int32_t, shop_catalogue::hero_offers> idHero = shop_catalogue::hero_ids;
    std::array<std::int32_t, shop_catalogue::hero_offers> priceHero = shop_catalogue::hero_prices;
    bool show = false;
    bool block_click = false;

    // The price tags, looked disabled while their price cannot be paid.
    std::vector<price_tag> price_tags;
    Chest_odds* odds = nullptr;  // the odds card of the chests

    void on_created() override;
    void on_destroyed() override;
    void Init() override;

    void New_Free();
    void Check_free();
    void Add_Free();
    void Timer();
    void Show();
    void Close_Shop();
    static int Count_Hero(int n);
    void Check_Buy();
    void CheckBuy_Skin(int id, int block_n, int buy_ok_n, int price);
    bool Check_Block();
    void NoBlock();

    void Buy_power();
    void Buy_token();
    void Buy_coint();
    void Buy_cristal();
    void Buy_CointBubbleGum();
    void Buy_chest(int n);
    void Buy_Hero(int n);
    // The true odds of the next chest of kind n, before it is bought.
    void Odds(int n);

    void ShowScroll(float value);
    void Open_Panel(float n);

  private:
    void start_hidden_tick();
    void start_shown_tick();
    void set_marker(int slot, bool shown);
};
