#pragma once
// The game's fixed data and its pictures and sounds. Init turns the hero table into the process-wide
// list of hero templates (index = hero id) and publishes the trophy-road table and the season pass's
// cells, once per process.
// Pictures and clips are looked up by path on first use and kept for the rest of the run; a missing
// one leaves its entry empty, and the next lookup tries again. Every lookup is static.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/hero.h"
#include "core/initialization.h"
#include "data/hero_excel.h"
#include "data/reward_excel.h"
#include "data/rgba8.h"
#include "data/table_check.h"
#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "shop/pass_season.h"

class Resources_load : public engine::component, public Initialization {
  public:
    static constexpr int hero_limit = table_limits::hero_rows;  // ids 0..118
    static constexpr int badge_limit = profile_limits::badge_count;
    static constexpr int background_limit =
        profile_limits::background_count;  // 0..16; 0..3 are plain colours
    static constexpr int clip_limit = 23;  // sound cues 0..22
    // The exit code of a start stopped by a damaged table.
    static constexpr int bad_table_exit_code = 3;

    // The tables, handed in when the scene is authored. Left empty, Init reads them from the data
    // files "data/heroes", "data/trophy_road" and "data/season_pass" of the assets.
    Hero_excel_list hero_Excel_List;
    Reward_Excel_List reward_Excel_List;
    std::optional<pass_season> season_table;

    static inline std::vector<Hero> list_hero;  // the hero templates, index = hero id
    static inline Reward_Excel_List reward_List;
    static inline pass_season season;  // the rewards of the season pass's 142 cells
    static inline std::array<engine::sprite_ref, hero_limit> icon_hero_sprite;
    static inline std::array<engine::sprite_ref, badge_limit> icon_box_sprite;
    static inline std::array<engine::sprite_ref, background_limit> background;
    static inline std::array<engine::clip_ref, clip_limit> clip;

    // Reads and checks the three tables; a table that fails its check is logged as an error naming
    // the row and stops the start (the program exits with bad_table_exit_code). Runs once per process:
    // a second Init leaves the built list as it is, so ids keep matching positions.
    void Init() override;
    void Load_Hero();
    void New_hero(int n);

    static engine::sprite_ref Show_Hero(int id);        // "Hero/Hero_<id>"
    static std::string hero_picture_path(int id);       // "Hero/Hero_<id>"
    static engine::sprite_ref Check_Hero_Icon(int id);  // "Hero_icon/Icon_hero_<id>"
    static engine::sprite_ref Show_Icon_box(int id);    // "User_badges/Box_icon_<id>"
    static engine::clip_ref Check_Clip(int id);         // "Music/Music_<id>"
    static engine::sprite_ref Show_Background(int n);   // none for 0..3, else "Background/Background_<n>"
    static rgba8 Show_Background_Color(int n);
    // The trophy-road row at position id; past the table's end a blank row (and an error line).
    static const Reward_Excel& Show_Reward(int id);
    static int Count_Rarity_Hero(int rarity_n);
    static int Count_Chest_Hero(int n);

    // Forgets the tables and every cached picture and clip: for a run that starts over (tests).
    static void unload();

  private:
    bool read_tables();
    void stop_start(const std::string& problem);
};
