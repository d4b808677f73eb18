#pragma once
// Where mail goes: the relay and the account that signs in there, from the settings of the build.
#include <string>

#include "platform/engine/settings.h"

namespace platform::net {

struct smtp_relay {
    std::string host;
    int port = 587;
    std::string account;   // user name at the relay, and the sender address
    std::string password;  // secret: never logged
    std::string ca_file;   // a CA bundle to trust instead of the system's (a test's own CA)
    double timeout_seconds = 30;

    static smtp_relay from_settings(const engine::settings& s);
};

}  // namespace platform::net
