/*
 * Copies the relay's values out of the settings, keeping the default port when the configured one
 * is unusable.
 */
#include "platform/net/smtp_relay.h"

#include <charconv>

namespace platform::net {

smtp_relay smtp_relay::from_settings(const engine::settings& s) {
    smtp_relay r;
    r.host = s.get("mail_relay_host");
    const std::string port = s.get("mail_relay_port");
    int value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The entire text must be a number from 1 to 65535: "465" is taken, "25x" is not.
    if (ec == std::errc() && end == port.data() + port.size() && value > 0 && value < 65536) r.port = value;
    r.account = s.get("mail_account");
    r.password = s.get("mail_password");
    r.ca_file = s.get("mail_ca_file");
    return r;
}

}  // namespace platform::net
