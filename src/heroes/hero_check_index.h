#pragma once
// The hero list: every hero of the table as an entry, owned heroes first, with the owned count and a
// badge counting heroes ready to level up. Entries appear in rows of three as the player scrolls, and
// all of them are hidden again when the list closes, so only what is seen is alive. The first rows of
// an opening come one a frame, so that no one frame draws every new entry's texts and pictures for
// the first time. It sits on an object that stays enabled for the whole menu, so the badge follows
// every power gain.
#include <array>
#include <vector>

#include "core/initialization.h"
#include "heroes/hero_info_chose.h"
#include "platform/engine/ui/scroll.h"

class Hero_check_index : public engine::component, public Initialization {
  public:
    static constexpr int first_shown = 9;
    static constexpr int row_length = 3;

    engine::game_object* mass_hero = nullptr;
    engine::ui::text* count_hero_t = nullptr;
    engine::ui::text* count_hero_up_lv_t = nullptr;
    engine::game_object* count_hero_up_lv = nullptr;
    engine::ui::scroll_bar* scrollbar = nullptr;
    std::vector<Hero_info_chose*> hero;
    // Power needed at levels 1..10 for the badge; level 10 reads 0 and is never counted.
    std::array<int, 10> up_lv_power{20, 30, 40, 50, 80, 130, 210, 340, 550, 0};
    bool open = false;
    float scroll_value = 0;
    int count_scrooll_hero = 0;
    int opening_rows = 0;       // of the first_shown / row_length rows of an opening, those shown so far
    bool opening_wait = false;  // the frame of the opening itself adds no row

    void on_created() override;
    void update() override;
    void Init() override;

    void Show();
    void Close_Hero();
    void Check_up_lv();
    void Scroll(float value);

  private:
    void decode_opening_icons();
    void show_opening_row();
};
