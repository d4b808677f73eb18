#pragma once
// A real SMTP relay for a test (tests/support/smtp_peer.py over aiosmtpd): STARTTLS required with a
// certificate for localhost and 127.0.0.1 signed by a CA the test makes, sign-in required. The mails it
// accepts are read back as parsed messages. Started by the test, stopped with it.
#include <memory>
#include <string>
#include <vector>

#include "core/temp_dir.h"
#include "support/peer_process.h"

namespace test_support {

struct received_mail {
    std::string mail_from;
    std::vector<std::string> rcpt_tos;
    std::string from, to, reply_to, subject;  // decoded headers
    std::string body;                         // decoded UTF-8 text
    std::string login;                        // the account that signed in
};

class mail_peer {
  public:
    static constexpr const char* user = "reports@zelk.test";
    static constexpr const char* password = "s3cret-relay-pass";

    struct options {
        bool refuse = false;
        double delay = 0;
    };
    mail_peer() : mail_peer(options{}) {}
    explicit mail_peer(options o);

    bool up() const { return up_; }
    int port() const { return port_; }
    std::string ca_file() const { return dir_.file("ca.pem"); }
    // A CA that signed nothing the relay shows: trusting only it, the relay's certificate is refused.
    std::string other_ca_file() const { return dir_.file("other_ca.pem"); }
    std::vector<received_mail> mails() const;

  private:
    temp_dir dir_;
    int port_ = 0;
    bool up_ = false;
    std::unique_ptr<peer_process> process_;
};

}  // namespace test_support
