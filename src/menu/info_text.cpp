/*
 * Turns events into short on-screen notices. Each event is bound to a method that hands its key to
 * Show, which switches the text object on and starts a timer; Hiden switches it off again. The
 * object's own active flag is the only record that a notice is showing.
 */
#include "menu/info_text.h"

#include "core/event_manager.h"
#include "platform/engine/game_object.h"
#include "services/send_panel.h"

void Info_text::on_created() {
    listen_while_visible<&Info_text::NoClistal>(Event_manager::no_cristal_event);
    listen_while_visible<&Info_text::NoCoint>(Event_manager::no_coint_event);
    listen_while_visible<&Info_text::NoBubbleGum>(Event_manager::no_bubbleGum_event);
    listen_while_visible<&Info_text::NoPower>(Event_manager::no_power_event);
    listen_while_visible<&Info_text::NoToken>(Event_manager::no_token_event);
    listen_while_visible<&Info_text::NoPass>(Event_manager::no_pass_event);
    listen_while_visible<&Info_text::NoBooty>(Event_manager::no_booty_event);
    listen_while_visible<&Info_text::NoName>(Event_manager::no_name_event);
    listen_while_visible<&Info_text::NoChest>(Event_manager::noChest_event);
    listen_while_visible<&Info_text::Send>(Event_manager::send_event);
    listen_while_visible<&Info_text::NoSend>(Event_manager::no_send_event);
    listen_while_visible<&Info_text::SendFailed>(Send_panel::send_failed_event);
    listen_while_visible<&Info_text::NoConnect>(Event_manager::no_connect_event);
}

// `info` is the notice's localization key, so a notice follows a language change while it shows.
void Info_text::Show(const std::string& info) {
    // The text object has to start inactive, or notices are dropped until Hiden runs. Returning
    // here also leaves the running timer alone, so the current notice keeps its full time.
    if (!info_t || info_t->object().active_self()) return;
    info_t->set_key(info);
    info_t->object().set_active(true);
    invoke("Hiden", show_seconds, [this] { Hiden(); });
}

void Info_text::Hiden() {
    if (info_t) info_t->object().set_active(false);
}
