#pragma once
// The ad components of a scene and their overlays. Every scene that grants rewards, starts a
// mini-game, levels a hero up or offers a rewarded ad carries the matching components; the menu adds
// them through build_menu_services, a mini-game scene through add_mini_game_ad_components. The ad
// service itself is the run's (platform::ads::service()), installed by the app, never by a scene.
#include <vector>

#include "platform/ads/mediation_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace game_scenes {

struct ad_component_set {
    bool interstitials = false;  // ADS_Game (mini-game starts, reward grants) and ADS_LvUp (level-ups)
    bool rewarded = false;       // ADS_Reward
    bool chest_banner = false;   // ADS_Banner_Chest, on the reward panel
    bool game_banners = false;   // ADS_BannerGame and ADS_BannerGameResult
};

// Adds the chosen components as root objects named after them, and their notice, input cover and
// loading view as the last children of `canvas`, so those lie over everything. Answers the objects
// whose Init a start-up list must run, in order; the banners start themselves.
std::vector<engine::game_object*> add_ad_components(engine::scene& scene, engine::game_object& canvas,
                                                    const ad_component_set& set);

// A mini-game scene's ads: its two banners and the rewarded ad of the doubled reward, with a start-up
// list of their own ("Ads_StartScene").
void add_mini_game_ad_components(engine::scene& scene, engine::game_object& canvas);

}  // namespace game_scenes
