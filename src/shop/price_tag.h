#pragma once
// A price as the shop shows it: the figure in its currency's colour on the button that pays it, and
// the button dimmed while the player cannot pay. The button still takes the tap, so the refusal's
// notice says why.
#include <cstdint>

#include "platform/engine/math.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

enum class currency { coins, cristals, bubble_gum };

struct price_tag {
    currency kind = currency::coins;
    std::int32_t price = 0;
    engine::ui::image* face = nullptr;  // the button's picture
    engine::ui::text* figure = nullptr;

    static engine::color colour_of(currency kind);
    static std::int32_t& purse(currency kind);  // the profile's count of it
    bool affordable() const { return purse(kind) >= price; }
    // Colours the figure and dims the button while the price cannot be paid.
    void refresh() const;
};
