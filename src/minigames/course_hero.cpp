#include "minigames/course_hero.h"

#include <algorithm>

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "platform/engine/game_object.h"

void Course_hero::on_created() {
    listen_while_visible<&Course_hero::EndGame>(Event_manager::end_game_event);
    rgb = object().get_component<engine::physics::rigid_body>();
    if (engine::game_object* picture = object().child(0)) {
        hero = picture->get_component<engine::sprite_renderer>();
        const auto& heroes = Save::save.list_hero;
        const int n = Save::save.hero_active_n;
        if (hero && n >= 0 && n < static_cast<int>(heroes.size()))
            hero->picture = Resources_load::Show_Hero(heroes[static_cast<std::size_t>(n)].id);
    }
}

void Course_hero::on_visible() {
    finish = false;
    save_pos.clear();
    start_place_ = object().world_position();
    stop = true;
    if (started_) invoke("Speed_norm", start_delay, [this] { Speed_norm(); });
}

// The scene may be built in the background while the loading screen shows: the hero's second of rest
// begins with its first frame, the same frame the session starts its clock.
void Course_hero::on_start() {
    started_ = true;
    // The score bar reads the course in percent from the start.
    Event_manager::progress_event.raise(std::max(0, progress()));
    invoke("Speed_norm", start_delay, [this] { Speed_norm(); });
}

void Course_hero::Speed_norm() {
    if (!finish) stop = false;
}

void Course_hero::Stop() {
    stop = true;
}

void Course_hero::EndGame() {
    if (finish) return;
    finish = true;
    Stop();
}

void Course_hero::on_trigger_enter(engine::game_object& other) {
    if (other.tag == "Save")
        take_save_point(other);
    else if (other.tag == "Finish")
        reach_finish();
    else if (other.tag == "Death" || other.tag == "Platform")
        Death();
}

void Course_hero::take_save_point(engine::game_object& area) {
    if (finish) return;
    if (debounced_saves()) {
        if (timerSave) return;
        timerSave = true;
        invoke("timerSave", save_debounce, [this] { timerSave = false; });
    }
    const engine::vec2 at = area.world_position();
    const engine::vec3 place{at.x, at.y, area.position.z};
    // A save point already on the way counts once: coming back to it (a respawn inside its band, a
    // flap through it again) must not push the progress past the course.
    if (std::find(save_pos.begin(), save_pos.end(), place) != save_pos.end()) return;
    save_pos.push_back(place);
    Event_manager::progress_event.raise(progress());
    juice.saved(area);
}

void Course_hero::reach_finish() {
    if (finish) return;
    finish = true;
    stop = true;
    Event_manager::progress_event.raise(100);
    Event_manager::win_event.raise();
}

void Course_hero::Death() {
    if (stop || finish) {
        if (sounds_ignored_death()) Event_manager::sound_event.raise(death_sound);
        return;
    }
    stop = true;
    halt_for_death();
    if (save_pos.size() > 1) save_pos.pop_back();
    // Before any save point there is nowhere to go back to but the start.
    const engine::vec2 back =
        save_pos.empty() ? start_place_ : engine::vec2{save_pos.back().x + 1, save_pos.back().y};
    juice.died(object().world_position());
    if (auto* b = body())
        b->move_to(back);
    else
        object().set_world_position(back);
    Event_manager::progress_event.raise(std::max(0, progress()));
    invoke("Speed_norm", start_delay, [this] { Speed_norm(); });
    Event_manager::sound_event.raise(death_sound);
}
