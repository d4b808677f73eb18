#pragma once
// The bytes of a mail as the relay receives them: headers, then the UTF-8 body in base64 (so no line
// of it can end the message early or run too long). Addresses and the subject are refused when they
// hold line breaks or other control characters, which would let a text forge headers.
#include <string>

#include "platform/mail/mail_address.h"
#include "platform/mail/mail_service.h"

namespace platform::net {

// Answers the message's text, or empty when it is refused (`why` says why). `date` is an RFC 5322 date.
std::string mail_text(const mail_message& m, const std::string& date, std::string& why);

}  // namespace platform::net
