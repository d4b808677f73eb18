/*
 * Connects components that do not know each other: one raises a slot, and the methods subscribed
 * to it receive its arguments. The slots are static inline members, so the whole process shares
 * one set, no instance is needed and subscriptions are not tied to a scene. A component therefore
 * has to pair each subscribe with an unsubscribe before it goes away, as Load does in on_created
 * and on_destroyed.
 */
#pragma once
// The game's event bus: every component talks through these slots. A panel listens while it is
// visible; Save, Music_manager and Load listen for the whole run. Raising an empty slot does nothing.
#include <string>

#include "core/type_reward.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"

class Event_manager {
  public:
    // The type arguments are the values a raise passes on: slot<> carries none, slot<int, int>
    // two. Changing a slot's arguments means changing its raisers and subscribed methods with it.
    template <typename... Args>
    using slot = engine::Event<Args...>;

    // Menu navigation.
    static inline slot<> open_main_panel_event;
    static inline slot<> open_name_panel_event;
    static inline slot<> open_statistics_panel_event;
    static inline slot<> open_hero_panel_event;
    static inline slot<> open_send_panel_event;
    static inline slot<> open_rules_panel_event;
    static inline slot<> open_menu_panel_event;
    static inline slot<> open_language_panel_event;
    static inline slot<> close_menu_panel_event;
    static inline slot<> open_rewards_panel_event;
    static inline slot<> open_event_panel_event;
    static inline slot<> open_shop_panel_event;
    static inline slot<> open_hero_info_panel_event;
    static inline slot<> open_ads_panel_event;
    static inline slot<> open_pass_panel_event;
    static inline slot<> open_color_name_panel_event;
    static inline slot<> open_panel_addreward_event;
    static inline slot<> open_shop_background_event;
    static inline slot<> close_all_Panel_event;
    static inline slot<> back_event;
    static inline slot<> click_button_event;

    // Profile, heroes and settings.
    static inline slot<> new_name_event;
    static inline slot<> new_color_name_event;
    static inline slot<> new_language_event;
    static inline slot<int> chose_icon_event;
    static inline slot<> chose_background_event;
    static inline slot<> check_music_event;
    static inline slot<> chose_hero_event;
    static inline slot<int> chose_full_info_event;
    static inline slot<> hero_lv_up_event;
    static inline slot<> new_hero_power_event;
    static inline slot<> chose_gameEvent_event;
    // Raised by EndStartGame::Init after GlobalData::start_game is set, so a listener can rely on
    // that flag.
    static inline slot<> endStartGame_event;
    // Carries the name of the scene wanted. Load stores it and opens the loading scene, which then
    // opens the named scene in the background; raising this does not open the target directly.
    static inline slot<std::string> load_scene_event;

    // Rewards, shop and season pass.
    static inline slot<Type_Reward, int> addReward_event;
    static inline slot<> openReward_event;
    static inline slot<> close_addReward_event;
    static inline slot<> end_Addreward_event;
    static inline slot<> open_chest_event;
    static inline slot<int> add_hero_event;
    static inline slot<> add_New_hero_event;
    static inline slot<int> new_cristal_event;
    static inline slot<int> new_coint_event;
    static inline slot<> add_tokenX2_reward_event;
    static inline slot<> add_multi_reward_event;
    static inline slot<> add_pass_event;
    static inline slot<> chose_hero_add_power_event;
    static inline slot<int> chose_add_power_event;
    static inline slot<> endChosePower_event;
    static inline slot<int, int> add_power_event;
    static inline slot<> show_power_event;
    static inline slot<> show_booty_event;
    static inline slot<> end_addBooty_event;
    // Raised by CheckTime::Shop_free on every call that finds less than one whole second left, not
    // once per expiry. A display that polls the timer repeats it until a later moment is stored,
    // so listeners must tolerate repeats.
    static inline slot<> new_shop_free_event;
    static inline slot<int> buyChest_event;
    static inline slot<> add_pass_lv_event;
    static inline slot<> buy_lv_pass_event;
    static inline slot<bool, int> addPassReward;
    static inline slot<> no_cristal_event;

    // Shortfall and outcome notices.
    static inline slot<> no_coint_event;
    static inline slot<> no_bubbleGum_event;
    static inline slot<> no_power_event;
    static inline slot<> no_token_event;
    static inline slot<> no_pass_event;
    static inline slot<> no_booty_event;
    static inline slot<> no_name_event;
    static inline slot<> noChest_event;
    static inline slot<> send_event;
    static inline slot<> no_send_event;
    static inline slot<> open_ads_event;

    // Advertising.
    static inline slot<> close_ads_event;
    static inline slot<> open_connect_ads_event;
    static inline slot<> stop_connect_ads;
    static inline slot<> clickAdsReward_event;
    static inline slot<> showAdsReward_event;
    static inline slot<int> showAdsPrize_event;
    // Raised by CheckTime::Ads_reward under the same rule: again on each call while the stored
    // moment has passed, is under a second away or cannot be read.
    static inline slot<> new_ads_reward_event;
    static inline slot<> clickAdsInterstitial_event;
    static inline slot<> showAdsInterstitial_event;
    static inline slot<> clickAdslvUp_event;
    static inline slot<> showAdsMiniGame_event;
    static inline slot<> openMiniGame_event;
    static inline slot<> openChestMiniGame_event;

    // Mini-games.
    static inline slot<> start_game_event;
    static inline slot<> end_game_event;
    static inline slot<> close_game_event;
    static inline slot<> win_event;
    static inline slot<> los_event;
    static inline slot<int> add_score_event;
    static inline slot<int> add_time_event;
    static inline slot<int> progress_event;
    static inline slot<engine::vec3> move_add_score_event;
    static inline slot<int> addReward_Booty_event;
    static inline slot<int> sound_event;

    // Declared for the protocol; nothing raises them.
    static inline slot<> click_event;
    static inline slot<> no_show_rewarded_event;
    static inline slot<> new_reward_event;
    static inline slot<> rate_event;
    static inline slot<> add_rang_event;
    static inline slot<> init_ads_event;
    static inline slot<> no_connect_event;
    static inline slot<> check_ads_event;
    static inline slot<> ignore_ads_event;
    static inline slot<bool> check_ads_game_event;
    static inline slot<> reward_ads_MiniGane_event;

    // Kept by hand, so adding or removing a slot means changing it too. By section, in order: 21 +
    // 13 + 25 + 11 + 13 + 11 + 11 = 105.
    static constexpr int slot_count = 105;
};
