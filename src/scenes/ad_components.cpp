/*
 * Creates the ad components a scene asks for and connects them to shared overlays on its canvas.
 * The components come first, because the loading view's cancel button needs the rewarded
 * component; the cover, notice and loading view follow, and their pointers are then handed to the
 * components. The overlays start hidden. The returned objects still have to go into a StartScene
 * list, as add_mini_game_ad_components does for its own scene.
 */
#include "scenes/ad_components.h"

#include "core/start_scene.h"
#include "platform/engine/ui/pointer_target.h"
#include "scenes/scene_kit.h"
#include "services/ads_banner_chest.h"
#include "services/ads_banner_game.h"
#include "services/ads_banner_game_result.h"
#include "services/ads_game.h"
#include "services/ads_lv_up.h"
#include "services/ads_reward.h"

namespace game_scenes {

namespace {

const engine::color ink = scene_kit::ink;

// One object with two users: both interstitials receive it as startAds.
engine::game_object& notice_before_ad(engine::game_object& canvas) {
    engine::game_object& notice = scene_kit::placed(canvas, "startAds", {0.5f, 0.5f}, {0, 0}, {900, 220});
    notice.set_active(false);
    scene_kit::image(notice, "UI/Panel_dark");
    scene_kit::caption(notice, "UI.Ads_Starting", 58, scene_kit::white, 24);
    return notice;
}

// Takes every tap over the whole canvas while an ad is announced or up; it reacts to none of them.
engine::game_object& input_cover(engine::game_object& canvas) {
    engine::game_object& cover = scene_kit::filled(canvas, "blockAds");
    cover.set_active(false);
    scene_kit::image(cover, "", scene_kit::dim);
    cover.add_component<engine::ui::pointer_target>();
    return cover;
}

// The dim layer, the card and the cancel button all hang under one object, so switching that
// object shows or hides them together.
engine::game_object& loading_view(engine::game_object& canvas, ADS_Reward& rewarded) {
    engine::game_object& view = scene_kit::filled(canvas, "loadAds");
    view.set_active(false);
    scene_kit::image(view, "", scene_kit::dim);
    engine::game_object& card = scene_kit::placed(view, "load_card", {0.5f, 0.5f}, {0, 0}, {880, 620});
    scene_kit::image(card, "UI/Panel");
    engine::game_object& icon = scene_kit::placed(card, "load_icon_i", {0.5f, 0}, {0, 150}, {170, 170});
    scene_kit::image(icon, "UI/Ad_video").preserve_aspect = true;
    engine::game_object& text = scene_kit::placed(card, "load_t", {0.5f, 0.5f}, {0, 10}, {800, 120});
    scene_kit::label(text, "UI.Ads_Loading", 60, ink).bold = true;
    engine::game_object& cancel =
        scene_kit::placed(card, "ADS_Reward.StopLoad", {0.5f, 1}, {0, -110}, {460, 130});
    scene_kit::image(cancel, "UI/Button_orange");
    scene_kit::caption(cancel, "UI.Cancel", 54);
    // The handler holds a reference to the component, which must therefore exist for as long as
    // this button can be pressed.
    scene_kit::animated_button(cancel, [&rewarded] { rewarded.StopLoad(); });
    return view;
}

}  // namespace

std::vector<engine::game_object*> add_ad_components(engine::scene& scene, engine::game_object& canvas,
                                                    const ad_component_set& set) {
    std::vector<engine::game_object*> to_init;

    // These pointers stay null for parts that were not chosen, and the overlay wiring below tests
    // them. lv_up is set together with game, so testing game covers both.
    ADS_Game* game = nullptr;
    ADS_LvUp* lv_up = nullptr;
    if (set.interstitials) {
        engine::game_object& game_object = scene.create("ADS_Game");
        game = &game_object.add_component<ADS_Game>();
        engine::game_object& lv_up_object = scene.create("ADS_LvUp");
        lv_up = &lv_up_object.add_component<ADS_LvUp>();
        to_init.push_back(&game_object);
        to_init.push_back(&lv_up_object);
    }
    ADS_Reward* rewarded = nullptr;
    if (set.rewarded) {
        engine::game_object& rewarded_object = scene.create("ADS_Reward");
        rewarded = &rewarded_object.add_component<ADS_Reward>();
        to_init.push_back(&rewarded_object);
    }
    // A banner gets just its screen edge here: it goes into no start-up list and uses no overlay.
    if (set.chest_banner) {
        auto& chest = scene.create("ADS_Banner_Chest").add_component<ADS_Banner_Chest>();
        chest.position = platform::ads::banner_position::bottom;
    }
    if (set.game_banners) {
        auto& playing = scene.create("ADS_BannerGame").add_component<ADS_BannerGame>();
        playing.position = platform::ads::banner_position::top;
        auto& result = scene.create("ADS_BannerGameResult").add_component<ADS_BannerGameResult>();
        result.position = platform::ads::banner_position::bottom;
    }

    // One ad is up at a time, so the interstitials and the rewarded ad share one notice and one cover.
    // The cover lies under the notice, which it keeps live taps away from, and over everything else.
    if (game || rewarded) {
        // The cover has to be added before the notice and the loading view, because later children
        // lie on top. In the reverse order it would cover the cancel button and take its taps.
        engine::game_object& cover = input_cover(canvas);
        engine::game_object* notice = game ? &notice_before_ad(canvas) : nullptr;
        engine::game_object* load = rewarded ? &loading_view(canvas, *rewarded) : nullptr;
        // The casts give both pointers one type, which the braced list needs. A null pointer stays
        // null through the cast and is skipped.
        for (ADS_Interstitial* interstitial :
             {static_cast<ADS_Interstitial*>(game), static_cast<ADS_Interstitial*>(lv_up)}) {
            if (!interstitial) continue;
            interstitial->startAds = notice;
            interstitial->blockAds = &cover;
        }
        if (rewarded) {
            // The rewarded ad uses the loading view in place of the notice, but the same cover as
            // the interstitials.
            rewarded->loadAds = load;
            rewarded->blockAds = &cover;
        }
    }
    return to_init;
}

void add_mini_game_ad_components(engine::scene& scene, engine::game_object& canvas) {
    // Call this once the canvas has its other children, since anything added later would lie over
    // the overlays. Interstitials keep their default of false, so the list holds the ADS_Reward
    // object alone.
    const auto to_init = add_ad_components(scene, canvas, {.rewarded = true, .game_banners = true});
    auto& list = scene.create("Ads_StartScene").add_component<StartScene>();
    list.list_init = to_init;
}

}  // namespace game_scenes
