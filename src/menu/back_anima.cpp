#include "menu/back_anima.h"

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"

void Back_anima::on_created() {
    listen_while_visible<&Back_anima::Show_Background>(Event_manager::open_main_panel_event);
    listen_while_visible<&Back_anima::Background_Normal>(Event_manager::close_all_Panel_event);
    // The profile is read long before the menu is built: showing its background now (Init shows it
    // again) lets the menu be built as it is first drawn, so its pictures are decoded before it opens.
    Show_Background();
}

void Back_anima::Init() {
    Show_Background();
}

void Back_anima::Show_Background() {
    normal = false;
    const int n = Save::save.background_n;
    if (back_i) {
        back_i->picture = Resources_load::Show_Background(n);
        back_i->tint = Resources_load::Show_Background_Color(n).to_color();
    }
    if (anima_back) anima_back->set_active(n >= 0 && n <= 3);
}

void Back_anima::Background_Normal() {
    if (normal) return;
    normal = true;
    if (back_i) {
        back_i->picture = nullptr;
        back_i->tint = {0.6392157f, 0.5686275f, 0.75686276f, 1};
    }
    if (anima_back) anima_back->set_active(true);
}
