#pragma once
// The mail client over libcurl's multi interface, polled by the registry's pump: SMTP to the relay,
// STARTTLS required (a relay that does not offer it gets no mail), the relay's certificate and name
// verified, signing in with the account. The password goes to curl only, never to the log.
#include "platform/mail/mail_service.h"
#include "platform/net/curl_multi.h"
#include "platform/net/smtp_relay.h"

namespace platform::net {

class curl_smtp_mail final : public mail_service {
  public:
    explicit curl_smtp_mail(smtp_relay relay) : relay_(std::move(relay)) {}

    void send(const mail_message& message, completion done) override;
    std::size_t in_flight() const override { return multi_.running(); }
    void pump(double) override { multi_.step(); }

  private:
    smtp_relay relay_;
    curl_multi multi_;
};

}  // namespace platform::net
