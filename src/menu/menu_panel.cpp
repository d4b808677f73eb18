#include "menu/menu_panel.h"

#include "core/event_manager.h"
#include "core/save.h"
#include "platform/engine/runtime.h"
#include "platform/engine/web_page.h"

void Menu_panel::on_created() {
    listen_while_visible<&Menu_panel::Show>(Event_manager::open_menu_panel_event);
    listen_while_visible<&Menu_panel::No_show>(Event_manager::close_menu_panel_event);
}

void Menu_panel::Show() {
    if (open_) return;
    open_ = true;
    if (anima) anima->play("Open");
    Show_b();
}

void Menu_panel::No_show() {
    if (!open_) return;
    open_ = false;
    if (anima) anima->play("Close");
}

void Menu_panel::Show_b() {
    if (music_i) music_i->picture = Save::save.music ? on_s : off_s;
    if (sound_i) sound_i->picture = Save::save.sound ? on_s : off_s;
}

void Menu_panel::Music() {
    Save::save.music = !Save::save.music;
    Show_b();
    Event_manager::check_music_event.raise();
}

// Effects read the switch each time they play, so the sound switch needs no event.
void Menu_panel::Sound() {
    Save::save.sound = !Save::save.sound;
    Show_b();
}

// The address is a setting of the build; an empty one turns the link off.
void Menu_panel::Rules() {
    const auto& settings = engine::runtime::current().settings();
    if (!settings.feature_on("privacy_policy_url")) return;
    engine::open_web_page(settings.get("privacy_policy_url"));
}
