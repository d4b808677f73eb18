#pragma once
// What the shop sells, for what, and what the player gets: one place for every price and grant, so
// the panel, its markers and its tests read the same figures.
#include <array>
#include <cstdint>

namespace shop_catalogue {

inline constexpr int power_price = 95;  // crystals
inline constexpr int power_grant = 220;
inline constexpr int token_price = 50;  // crystals
inline constexpr int token_grant = 1000;
inline constexpr int coint_price = 100;  // crystals
inline constexpr int coint_grant = 500;
inline constexpr int cristal_price = 600;  // coins
inline constexpr int cristal_grant = 100;
inline constexpr int chest_price = 150;  // coins, every chest kind
inline constexpr int chest_kinds = 5;
inline constexpr int gum_exchange_price = 5000;  // bubble gum
inline constexpr int gum_exchange_grant = 4000;  // coins

inline constexpr int hero_offers = 5;
inline constexpr std::array<std::int32_t, hero_offers> hero_ids{117, 115, 118, 113, 114};
inline constexpr std::array<std::int32_t, hero_offers> hero_prices{5000, 10000, 15000, 20000, 25000};

// The free offer: coins or crystals, equal odds, renewed 30 minutes after it was drawn or taken.
inline constexpr int free_minutes = 30;
inline constexpr int free_coins_min = 15, free_coins_max = 55;
inline constexpr int free_cristals_min = 5, free_cristals_max = 15;

// Marker slots: 0 the free offer, 1..4 the packs, 5..9 the chests, 10..14 the heroes, 15 the exchange.
inline constexpr int marker_count = 16;
inline constexpr int marker_free = 0, marker_power = 1, marker_token = 2, marker_coint = 3,
                     marker_cristal = 4;
inline constexpr int marker_chest = 5, marker_hero = 10, marker_gum = 15;

// A purchase tapped again within this many seconds is refused.
inline constexpr float click_lock_seconds = 1.0f;

}  // namespace shop_catalogue
