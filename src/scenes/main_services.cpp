// The menu's services: the ad settings and ads, the connectivity check, the consent panel of the
// first run and the review prompt.
#include "platform/engine/runtime.h"
#include "scenes/ad_components.h"
#include "scenes/main_scene_parts.h"
#include "scenes/scene_kit.h"
#include "services/ads_setting.h"
#include "services/gdrp.h"

namespace game_scenes {

namespace {

const engine::color ink = scene_kit::ink;

// Places one full-width choice on the consent card, hung from the middle of its top edge. Objects
// are placed by their centre, so `top` is where the button's middle goes: at 800 with a height of
// 130 it covers 735 to 865, and the next one at 960 starts at 895, which leaves 30 between them.
engine::game_object& consent_button(engine::game_object& card, const std::string& name,
                                    const std::string& key, const std::string& picture, float top,
                                    std::function<void()> action) {
    engine::game_object& b = scene_kit::placed(card, name, {0.5f, 0}, {0, top}, {640, 130});
    scene_kit::image(b, picture);
    scene_kit::caption(b, key, 52);
    scene_kit::animated_button(b, std::move(action));
    return b;
}

// Built as a child of the consent panel, so it can be seen only while that panel is shown. Both
// buttons hold `gdrp` by reference; the component sits on an ancestor of theirs and has to live as
// long as they do.
engine::game_object& quit_question(engine::game_object& parent, GDRP& gdrp) {
    engine::game_object& panel = scene_kit::filled(parent, "close_game_panel");
    panel.set_active(false);
    scene_kit::image(panel, "", scene_kit::dim);
    engine::game_object& card = scene_kit::placed(panel, "quit_card", {0.5f, 0.5f}, {0, 0}, {860, 560});
    scene_kit::image(card, "UI/Panel");
    engine::game_object& question = scene_kit::placed(card, "quit_t", {0.5f, 0}, {0, 150}, {780, 180});
    scene_kit::label(question, "UI.Quit_Question", 64, ink).bold = true;
    engine::game_object& yes = scene_kit::placed(card, "GDRP.QuitGame", {0.25f, 1}, {30, -110}, {340, 130});
    scene_kit::image(yes, "UI/Button_orange");
    scene_kit::caption(yes, "UI.Yes", 54);
    scene_kit::animated_button(yes, [&gdrp] { gdrp.QuitGame(); });
    engine::game_object& no =
        scene_kit::placed(card, "GDRP.NoCloseGame", {0.75f, 1}, {-30, -110}, {340, 130});
    scene_kit::image(no, "UI/Button_green");
    scene_kit::caption(no, "UI.No", 54);
    scene_kit::animated_button(no, [&gdrp] { gdrp.NoCloseGame(); });
    return panel;
}

// Drawn over the whole menu (the language panel of the first run included).
engine::game_object& build_consent_panel(engine::game_object& canvas) {
    // The component goes on a holder that stays active, while the panel below it starts hidden; on
    // the panel itself it would be switched off together with what it has to open.
    engine::game_object& holder = scene_kit::filled(canvas, "GDRP");
    auto& gdrp = holder.add_component<GDRP>();

    engine::game_object& panel = scene_kit::filled(holder, "gdrp_panel");
    panel.set_active(false);
    scene_kit::image(panel, "", scene_kit::dim);
    engine::game_object& card = scene_kit::placed(panel, "gdrp_card", {0.5f, 0.5f}, {0, 0}, {960, 1320});
    scene_kit::image(card, "UI/Panel");
    engine::game_object& title = scene_kit::placed(card, "gdrp_title_t", {0.5f, 0}, {0, 110}, {900, 130});
    auto& title_t = scene_kit::label(title, "UI.Consent_Title", 70, ink);
    title_t.bold = true;
    engine::game_object& text = scene_kit::placed(card, "gdrp_text_t", {0.5f, 0}, {0, 420}, {860, 460});
    scene_kit::label(text, "UI.Consent_Text", 42, ink);
    consent_button(card, "GDRP.Close_GDRP", "UI.Consent_Accept", "UI/Button_green", 800,
                   [&gdrp] { gdrp.Close_GDRP(); });
    consent_button(card, "GDRP.Private", "UI.PrivacyPolicy", "UI/Button", 960, [&gdrp] { gdrp.Private(); });
    consent_button(card, "GDRP.CloseGame", "UI.Consent_Quit", "UI/Button_orange", 1120,
                   [&gdrp] { gdrp.CloseGame(); });

    gdrp.gdrp_panel = &panel;
    // Added after the consent card, so the question and its shade are drawn over the card and its
    // three buttons.
    gdrp.close_game_panel = &quit_question(panel, gdrp);
    return holder;
}

}  // namespace

void build_menu_services(engine::scene& scene, engine::game_object& canvas, start_up_entries& entries) {
    // The settings before the ads they configure; the consent panel's one-shot subscription before
    // EndStartGame.
    engine::game_object& setting = scene.create("ADS_Setting");
    setting.add_component<ADS_Setting>();
    entries.services_first.push_back(&setting);

    // Call order here is drawing order on the canvas, later over earlier: consent panel, review
    // question, then whatever the ads add, then the no-connection panel. The start-up order is
    // separate and comes from the `entries` groups.
    engine::game_object& consent = build_consent_panel(canvas);
    build_rate_question(canvas);
    const auto ads =
        add_ad_components(scene, canvas, {.interstitials = true, .rewarded = true, .chest_banner = true});
    // The ads keep the order in which they were returned, directly behind ADS_Setting, so the
    // settings are initialised before any of them.
    entries.services_first.insert(entries.services_first.end(), ads.begin(), ads.end());
    // Last on the canvas, so the no-connection panel covers the consent panel too.
    entries.services_first.push_back(&build_connection_check(canvas));
    // Built early for its place on the canvas but started late: this group is appended after the
    // panels, just ahead of EndStartGame.
    entries.services_last.push_back(&consent);
}

}  // namespace game_scenes
