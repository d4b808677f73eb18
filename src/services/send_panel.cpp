/*
 * Checks the typed feedback and mails it. Send_start goes through the refusals in order and calls
 * ISend when none applies; the completion built there updates the shared quota first and then
 * posts the result to sent, which raises the success or failure event.
 */
#include "services/send_panel.h"

#include "core/event_manager.h"
#include "platform/engine/localization.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/mail/mail_address.h"
#include "platform/mail/mail_service.h"
#include "services/feedback_quota.h"

namespace {
// Cut at a UTF-8 character boundary, never inside one.
std::string capped(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // The byte at end is the first one left out; if it continues a character, the cut moves back
    // to that character's first byte. With a limit of 2000 and a three-byte character at 1999 to
    // 2001, end becomes 1999 and the whole character goes.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    // Blank input ends here, so the search from the back below is sure to find a character.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}
}  // namespace

void Send_panel::on_created() {
    listen_while_visible<&Send_panel::Show>(Event_manager::open_send_panel_event);
}

void Send_panel::Show() {
    if (input_mail) input_mail->set_value("");
    if (input_text) input_text->set_value("");
}

bool Send_panel::sending() const {
    return feedback_quota::of(engine::runtime::current())->in_flight;
}

void Send_panel::Send_start() {
    // A tap while a mail is on its way is ignored without raising an event.
    if (sending()) return;
    const std::string mail = input_mail ? trimmed(input_mail->value()) : std::string();
    const std::string text = input_text ? input_text->value() : std::string();
    // The message is trimmed just for this test; its own spaces are kept in the mail.
    if (mail.empty() || trimmed(text).empty()) {
        Event_manager::no_send_event.raise();
        return;
    }
    if (!platform::is_plain_mail_address(mail)) {
        engine::log::info("Send_panel: the reply address is not one plain address");
        Event_manager::no_send_event.raise();
        return;
    }
    engine::runtime& rt = engine::runtime::current();
    const auto quota = feedback_quota::of(rt);
    // The last_sent field starts at 0, so without sent_once a first mail 20 seconds into the run
    // would be refused, 20 being less than 60. Only an accepted mail sets the two, so a failed one
    // can be tried again at once.
    if (quota->sent_once && rt.time().unscaled_time - quota->last_sent < seconds_between_mails) {
        engine::log::info("Send_panel: one message a minute");
        send_failed_event.raise();
        return;
    }
    const engine::settings& s = rt.settings();
    if (!s.feature_on("feedback_recipient") || !s.feature_on("mail_relay_host") ||
        !s.feature_on("mail_account")) {
        send_failed_event.raise();
        return;
    }
    ISend(mail, capped(text, message_limit));
}

void Send_panel::ISend(const std::string& reply_to, const std::string& message) {
    engine::runtime& rt = engine::runtime::current();
    const engine::settings& s = rt.settings();
    platform::mail_message m;
    m.from = s.get("mail_account");
    m.to = s.get("feedback_recipient");
    m.reply_to = reply_to;
    m.subject = rt.localization().text("Send.Head");
    m.body = rt.localization().text("Send.Info_body") + " " + message;
    // The quota hears the answer even when this panel is gone by then; the notice only when it is not.
    const auto quota = feedback_quota::of(rt);
    quota->in_flight = true;
    const engine::handle<Send_panel> to(*this);
    // Holds the quota and a handle by value and not the panel itself, since the menu may be torn
    // down before the relay answers.
    auto done = [&rt, quota, to](const std::string& error) {
        quota->in_flight = false;
        if (error.empty()) {
            quota->sent_once = true;
            quota->last_sent = rt.time().unscaled_time;
        }
        rt.services().post<Send_panel>(to, [error](Send_panel& p) { p.sent(error); });
    };
    // The completion is moved away only on the path that returns, so the call below still has it.
    if (platform::mail_service* mail = platform::mail()) return mail->send(m, std::move(done));
    // Running the completion by hand clears in_flight, which would otherwise block feedback for
    // the rest of the run, and brings the player the failure notice.
    done("no mail service");
}

void Send_panel::sent(const std::string& error) {
    if (!error.empty()) {
        engine::log::warning("Send_panel: the message was not sent: " + error);
        send_failed_event.raise();
        return;
    }
    Event_manager::send_event.raise();
}
