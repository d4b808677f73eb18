/*
 * Holds the panel objects and the two fields that steer navigation. Buttons and bus events call
 * the public methods, which change open_panel and the visible objects together, so showing a panel
 * object directly would leave the back key acting on the wrong panel.
 */
#pragma once
// Decides which menu panel is shown: the full-screen switches, the overlays, the back button and the
// device's back key, and the way back after the reward panel or a fetched advertisement.
#include "core/initialization.h"
#include "menu/panel.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

class Panel_Manager : public engine::component, public Initialization {
  public:
    // Any of these may be null, since set_shown checks before use.
    engine::game_object* name_panel = nullptr;
    engine::game_object* main_panel = nullptr;
    engine::game_object* statistics_panel = nullptr;
    engine::game_object* hero_panel = nullptr;
    engine::game_object* rewards_panel = nullptr;
    engine::game_object* event_panel = nullptr;
    engine::game_object* shop_panel = nullptr;
    engine::game_object* hero_info_panel = nullptr;
    engine::game_object* ads_panel = nullptr;
    engine::game_object* pass_panel = nullptr;
    engine::game_object* addreward_panel = nullptr;
    engine::game_object* rules_panel = nullptr;
    engine::game_object* menu_panel = nullptr;
    engine::game_object* language_panel_ = nullptr;
    engine::game_object* send_panel = nullptr;
    engine::game_object* color_name_panel = nullptr;
    engine::game_object* shop_background_panel = nullptr;
    engine::game_object* manual_panel = nullptr;

    engine::game_object* button = nullptr;  // the on-screen back button
    engine::game_object* score = nullptr;   // the currency bar

    // The panel that Back acts on. Overlays are recorded here too, although another panel is still
    // visible beneath them.
    panel open_panel = panel::start;
    // A single slot, not a stack: opening the shop background, the reward panel or an
    // advertisement load each overwrites it.
    panel close_panel = panel::start;

    void on_created() override;
    bool on_back_key() override;
    void Init() override;

    // Full-screen switches.
    void Open_main_panel();
    void Open_name_panel();
    void Open_statistics_panel();
    void Open_hero_panel();
    void Open_hero_info_panel();
    void Open_rewards_panel();
    void Open_event_panel();
    void Open_shop_panel();
    void Open_pass_panel();
    void Open_rules_panel();
    void Open_Send_panel();
    void Open_color_name_panel();
    void Open_Shop_Backgound_panel();
    void Open_Addreward_panel();

    // Overlays.
    void Open_ads_panel();
    void Open_menu_panel();
    void Open_language_panel();
    void Open_manual_panel();

    // Closing and returning.
    void Close_all();
    void Close_menu_panel();
    // The delayed second half of Close_menu_panel; it hides the object and leaves open_panel
    // alone.
    void CloseFullMenu();
    void Close_manual_panel();
    void Button(bool active);
    void Back();

    // Bus reactions.
    void Close_reward();
    void NoCristal();
    void New_Name();
    void New_language();
    // The id is not used here; the call only opens the hero info panel.
    void ChoseHero(int hero_id);
    void Open_ads_load();
    void Close_ads_load();

  private:
    void show_frame(bool back_button, bool currency_bar);
    // Raises no opening event of its own: each opener does that afterwards, when its panel is
    // active.
    void switch_to(panel which, engine::game_object* shown, bool back_button, bool currency_bar);
    static void set_shown(engine::game_object* object, bool shown);
};
