#pragma once
// The feedback panel: the player's reply address and message, mailed to the studio's feedback mailbox.
// Unlike the first design, which said "sent" while nothing was sent (and whose mail routine would have
// mailed any text to any address the player typed), the mail always goes to the `feedback_recipient`
// setting; the player's address is only its Reply-To and must be one plain address; the message is
// capped; one mail a minute at most, for the whole run (services/feedback_quota.h); "sent" (send_event) is raised only once the relay accepted the
// mail. A field left empty or not one plain address raises no_send_event ("fill in"); a mail that could
// not go (the relay refused or was unreachable, no relay set, a second one within the minute) raises
// send_failed_event, the "not sent, try later" notice, and the panel stays open.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ui/input_field.h"

class Send_panel : public engine::component {
  public:
    engine::ui::input_field* input_mail = nullptr;
    engine::ui::input_field* input_text = nullptr;

    static constexpr std::size_t message_limit = 2000;  // bytes of UTF-8, cut at a character
    static constexpr double seconds_between_mails = 60;
    // The menu's notice hears it; a list of the feedback panel's own, beside the bus's no_send_event.
    static inline engine::Event<> send_failed_event;

    void on_created() override;

    void Show();
    void Send_start();
    bool sending() const;

  private:
    void ISend(const std::string& reply_to, const std::string& message);
    void sent(const std::string& error);
};
