#include "minigames/game_panel.h"

#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "services/ads_game.h"

// The pictures are gathered at creation: the start-up's language entry raises new_language_event
// before this component's own Init runs, and must find them there.
void Game_Panel::on_created() {
    listen_while_visible<&Game_Panel::New_event>(Event_manager::new_language_event);
    if (scrollbar) scrollbar->on_value_changed.connect<&Game_Panel::Scroll>(this);
    icon.clear();
    if (mass_icon)
        for (const auto& child : mass_icon->children()) icon.push_back(child.get());
}

void Game_Panel::Init() {
    New_event();
}

void Game_Panel::New_event() {
    if (icon.empty()) return;  // nothing authored to show
    const int n = Save::save.miniGame_n;
    if (n < 0 || n >= static_cast<int>(icon.size())) {
        Chose(0);
        return;
    }
    for (engine::game_object* i : icon) i->set_active(false);
    icon[static_cast<std::size_t>(n)]->set_active(true);
    if (name_event_t) name_event_t->set_key("MiniGame.Name_" + std::to_string(n));
}

void Game_Panel::Chose(int n) {
    Save::save.miniGame_n = n;
    New_event();
    Event_manager::chose_gameEvent_event.raise();
}

// One game at a time: a second tap while the gate is open, or the scene is loading, loads nothing more.
void Game_Panel::PlayMiniGame() {
    if (loading_) return;
    loading_ = true;
    ADS_Game::requests.ask<&Game_Panel::LoadMiniGame>(this);
}

void Game_Panel::LoadMiniGame() {
    Event_manager::openMiniGame_event.raise();
    Event_manager::load_scene_event.raise("Mini_game_" + std::to_string(Save::save.miniGame_n));
}

void Game_Panel::Scroll(float value) {
    const bool second = value > 0.5f;
    engine::ui::image* current = second ? scrollbar_2_b : scrollbar_1_b;
    engine::ui::image* other = second ? scrollbar_1_b : scrollbar_2_b;
    if (current) {
        current->picture = active_button;
        current->object().scale = {1, 1};
    }
    if (other) {
        other->picture = noActive_button;
        other->object().scale = {0.6f, 0.6f};
    }
}

void Game_Panel::ClickScroll(float value) {
    if (scrollbar) scrollbar->set_value(value);
}
