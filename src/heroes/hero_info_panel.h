#pragma once
// The common base of every hero display: name, picture, power and level, rank and booty, the rarity
// colour. `active` = true shows the active hero, false the hero whose id is `id`. Every field is
// optional: a display authors only the parts it shows.
#include "core/hero.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/turntable.h"

class Hero_info_panel : public engine::component {
  public:
    int id = 0;
    engine::ui::text* name_t = nullptr;
    engine::ui::text* power_t = nullptr;
    engine::ui::text* power_lv_t = nullptr;
    engine::ui::text* booty_t = nullptr;
    engine::ui::text* rank_t = nullptr;
    engine::ui::image* hero_i = nullptr;
    engine::ui::turntable* hero_turn = nullptr;  // the picture the player can turn, where there is one
    engine::ui::slider* slider_rank = nullptr;
    engine::ui::slider* slider_power = nullptr;  // its fill is the bar's colour (`slider_i`)
    engine::game_object* icon_up_power_lv = nullptr;
    engine::game_object* anima_power = nullptr;
    engine::game_object* chrom = nullptr;
    engine::ui::image* rarity_i = nullptr;
    bool new_lv = false;
    int max = 10;
    int rang = 0;

    static constexpr engine::color ready_colour{1, 0.69803923f, 0, 1};
    static constexpr engine::color normal_colour{0.28627452f, 0.6862745f, 0.31764707f, 1};

    int Check_order(bool active, int hero_id) const;
    int Check_id(bool active, int hero_id) const;
    static bool Check_add(int hero_id);

    void Show_name(bool active);
    void Show_Hero(bool active);
    void Show_power(bool active);
    void Show_lv_power(bool active);
    void Show_booty(bool active);
    void Show_rank(bool active);
    void Show_booty_progress(bool active);
    void Color_rarity();
    void ShowPowerTrue();
    void ShowPowerFalse();

  protected:
    // The owned record of the hero shown, to change it; null when the profile has none there.
    Hero* owned_record(bool active);
    Hero* active_hero_record() { return owned_record(true); }
    // The profile record shown: the owned hero at Check_order, or the table's template when the
    // profile has none there (a hero not owned, or an empty list).
    const Hero& shown_record(bool active) const;
    // The hero table's row of an id (a level-1 template), or a blank one for an id outside the table.
    static const Hero& table_row(int hero_id);
};
