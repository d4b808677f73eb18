/*
 * Decides how a price looks from what the profile holds. refresh asks affordable, which compares
 * the price with the purse of its currency, then tints the button and the figure. The tints follow
 * a balance change at the next refresh.
 */
#include "shop/price_tag.h"

#include "core/save.h"

namespace {
constexpr engine::color lit{1, 1, 1, 1};
constexpr engine::color dimmed{0.55f, 0.55f, 0.6f, 1};
constexpr engine::color out_of_reach{0.78f, 0.78f, 0.8f, 1};
}  // namespace

engine::color price_tag::colour_of(currency kind) {
    switch (kind) {
        case currency::coins:
            return {1, 0.84f, 0.25f, 1};
        case currency::cristals:
            return {0.45f, 0.88f, 1, 1};
        case currency::bubble_gum:
            return {1, 0.55f, 0.85f, 1};
    }
    return lit;
}

// Returns a reference into the live profile, so writing through it changes the player's balance.
std::int32_t& price_tag::purse(currency kind) {
    switch (kind) {
        case currency::cristals:
            return Save::save.cristals_count;
        case currency::bubble_gum:
            return Save::save.food_count;
        case currency::coins:
            break;
    }
    return Save::save.coint_count;
}

// Either pointer may be null; that part is skipped.
void price_tag::refresh() const {
    const bool can = affordable();
    if (face) face->tint = can ? lit : dimmed;
    if (figure) figure->tint = can ? colour_of(kind) : out_of_reach;
}
