#pragma once
// The reward panel: the one place where the shop, the season pass, the trophy road, the ad offers and
// the chest game hand a reward to the player. Requests are kept in order and each is granted exactly
// once, after its interstitial gate answers and the previous reward's panel has closed. A grant shows
// one of eleven views, writes the reward into the profile and raises the events sounds and panels hear;
// a chest is rolled whole at once and revealed tap by tap (add_reward_chest.cpp).
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/save_json.h"
#include "core/type_reward.h"
#include "heroes/hero_info_chose.h"
#include "platform/engine/animation.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "rewards/chest_roll.h"

class Add_reward : public engine::component {
  public:
    // The views, by index.
    enum view : int {
        chest_view = 0,
        hero_view = 1,
        coins_view = 2,
        cristal_view = 3,
        token_view = 4,
        multi_view = 5,
        power_view = 6,
        chose_power_view = 7,
        pass_view = 8,
        summary_view = 9,
        bubble_gum_view = 10,
    };
    static constexpr int view_count = 11;
    static constexpr int cell_count = 12;
    static constexpr int summary_icon_count = 8;
    // The largest count a single request may carry; more is a fault of the requester, not a reward.
    static constexpr int max_reward_count = 1000000;
    static constexpr engine::color main_marker{1, 0, 0, 1};
    static constexpr engine::color bonus_marker{1, 0.92156863f, 0.015686275f, 1};

    engine::animator* chest_anima = nullptr;
    std::array<engine::game_object*, view_count> reward{};
    std::array<engine::game_object*, cell_count> reward_add{};
    std::vector<Hero_info_chose*> hero;  // one entry per hero of the table, in id order
    std::array<engine::ui::text*, cell_count> reward_add_t{};
    std::array<engine::ui::image*, summary_icon_count> icon_hero_end{};
    engine::game_object* count_item = nullptr;
    engine::game_object* main_mass = nullptr;
    engine::game_object* bonus_mass = nullptr;
    engine::ui::text* count_t = nullptr;
    engine::ui::text* item_count_t = nullptr;
    engine::ui::text* count_power_t = nullptr;
    engine::ui::text* count_power_add_panel_t = nullptr;
    engine::ui::text* count_coint_t = nullptr;
    engine::ui::text* count_cristal_t = nullptr;
    engine::ui::text* count_multi_t = nullptr;
    engine::ui::text* count_tokenX2_t = nullptr;
    engine::ui::text* info_add_hero_t = nullptr;
    engine::ui::text* bubbleGum_t = nullptr;
    std::array<engine::sprite_ref, chest_roll::chest_kinds> chest_s{};
    engine::ui::image* item_coint_i = nullptr;
    engine::ui::image* chest_i = nullptr;
    // Played as each item arrives: the burst round the chest and the item's flight in.
    std::vector<engine::animator*> burst;
    engine::animator* tap_ripple = nullptr;

    int show_power = 0, show_power_bonus = 0, item_count = 0, item_show_count = 0, item_bonus_count = 0,
        count_bonus = 0, item_n = 0;
    int multi_add = 0;
    int power_min = chest_roll::power_min, power_max = chest_roll::power_max + 1;
    int power_count = 0;
    int chest_n = 0;
    int hero_id = 0;
    int coint_count = 0, cristal_count = 0, token_count = 0;
    bool chest_active = false;
    bool hero_add = false, token_add = false, cristal_add = false, cristal_bonus_add = false;
    bool no_click = false;
    bool cristal = false;
    Type_Reward type_reward = Type_Reward::coins;
    int count_reward = 0;

    // The last chest rolled in this run, for `dump chest`.
    static inline std::optional<chest_roll::content> last_chest;

    void on_created() override;
    void on_destroyed() override;

    // Requests.
    void CheckAddReward(Type_Reward kind, int count);
    void AddPrize(int n);
    void Add_Reward(Type_Reward kind, int count);

    // The branches.
    void Add_hero(int id);
    void Add_Cristal(int count);
    void Add_Coint(int count);
    void Add_Token(int count);
    void Add_multiplier(int count);
    void Add_power_chose(int count);
    void Check_hero();
    void Chose_hero_add_power(int id);
    void Show_add_power(int id, int points);

    // Taps.
    void No_Click(float seconds);
    void Click_active() { no_click = false; }
    void Show_open_chest();
    void Close_addReward();
    void Close_all_reward();

    // Chests.
    void Open_chest();
    void Show_item();
    void Show_bonus_item();
    void End_panel();

    // Requests waiting for their turn (their gate, or the panel to close), oldest first.
    std::size_t waiting() const { return requests_.size(); }
    bool showing() const { return showing_; }
    bool view_shown(int v) const;
    // Writes into `profile` what the chest being revealed still holds (the save store calls it, so a
    // stop mid-reveal loses nothing already paid for).
    void add_unrevealed(Save_json& profile) const;

  private:
    struct request {
        Type_Reward kind;
        int count;
        bool answered;
        std::uint64_t id;
    };
    void Interstitial_answered(std::uint64_t id);
    void Next_request();
    void Reset_grant();
    bool Refused(Type_Reward kind, int count) const;
    void Show_view(int v);
    void Count_up(engine::ui::text* t, const std::string& prefix, int target);
    void Reveal_step();
    void Grant_step(std::size_t step, Save_json& profile) const;
    void Grant_unrevealed();
    void Start_chest(int kind);
    void Arrange_summary();

    std::optional<chest_roll::content> chest_;  // the chest being revealed
    std::deque<request> requests_;
    bool showing_ = false;
    std::uint64_t last_request_ = 0;
    std::vector<bool> step_granted_;
    std::size_t next_hero_ = 0;
    std::string count_up_prefix_;
    engine::ui::text* count_up_text_ = nullptr;
    int count_up_target_ = 0;
    double count_up_started_ = 0;
};
