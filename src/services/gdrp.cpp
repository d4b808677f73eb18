#include "services/gdrp.h"

#include "core/event_manager.h"
#include "core/save.h"
#include "platform/engine/runtime.h"
#include "platform/engine/web_page.h"

namespace {
void set_shown(engine::game_object* object, bool shown) {
    if (object) object->set_active(shown);
}
}  // namespace

// The one-shot subscription must not outlive the menu scene if the event never came.
void GDRP::on_destroyed() {
    if (waiting_) Event_manager::endStartGame_event.unsubscribe<&GDRP::ShowGDRP>(this);
    waiting_ = false;
}

void GDRP::Init() {
    if (Save::save.new_game || waiting_) return;
    Event_manager::endStartGame_event.subscribe<&GDRP::ShowGDRP>(this);
    waiting_ = true;
}

void GDRP::ShowGDRP() {
    set_shown(gdrp_panel, true);
    Event_manager::endStartGame_event.unsubscribe<&GDRP::ShowGDRP>(this);
    waiting_ = false;
}

void GDRP::Close_GDRP() {
    set_shown(gdrp_panel, false);
}

void GDRP::Private() {
    engine::runtime& rt = engine::runtime::current();
    if (rt.settings().feature_on("privacy_policy_url"))
        engine::open_web_page(rt.settings().get("privacy_policy_url"));
}

void GDRP::CloseGame() {
    set_shown(close_game_panel, true);
}

void GDRP::NoCloseGame() {
    set_shown(close_game_panel, false);
}

// Quitting as the device would close the game, so the profile is written on the way out.
void GDRP::QuitGame() {
    engine::runtime::current().application_quit();
}
