#pragma once
// The odds card: for the next chest of a kind, before it is bought, the chance of each bonus outcome
// and of at least one new hero, from the player's own weights (chest_odds). Worked out when it opens,
// never per frame. It goes when the player goes back to the main panel.
#include <array>

#include "platform/engine/component.h"
#include "platform/engine/ui/text.h"
#include "shop/chest_odds.h"

class Chest_odds : public engine::component {
  public:
    // Rows: nothing, rarities 1..6, x2 tokens, bonus crystals, bonus power, at least one new hero.
    static constexpr int row_count = 11;

    engine::ui::text* name_t = nullptr;  // the chest's name
    std::array<engine::ui::text*, row_count> odds_t{};
    engine::ui::text* margin_t = nullptr;  // under the table: how far the figures may fall short at most
    chest_odds::odds shown;

    void on_created() override;

    void Show(int kind);
    void Close();

    // "12.34%", "<0.01%" for a chance too small to read, "0%" for none.
    static std::string percent(double chance);
    // A row's figure: `chance` as `percent` says, or, where it may be short by `open` enough to move
    // its digits, the range it lies in, "53.78-56.50%" (rounded outwards).
    static std::string row(double chance, double open);
    // "±0.03%": `open`, the most a figure may be short by, as a percent rounded up to the two
    // decimals shown, or "" while it is too small to move them.
    static std::string margin(double open);
};
