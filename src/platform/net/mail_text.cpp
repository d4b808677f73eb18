/*
 * Builds a complete mail as one string. Every address and the subject are checked before anything
 * is written, then come the headers, a blank line and the encoded body. Accepted mail always has
 * headers, even with an empty body, so an empty result can only mean refusal.
 */
#include "platform/net/mail_text.h"

#include <string_view>

namespace platform::net {

namespace {
// Turns each three bytes into four characters, padding a short last group with "=": "Hi" gives
// "SGk=". A line of 0 turns line breaks off.
std::string base64(std::string_view in, std::size_t line = 76) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t column = 0;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        // Past the end the missing bytes count as zero.
        const auto b = [&](std::size_t k) { return k < in.size() ? static_cast<unsigned char>(in[k]) : 0u; };
        const unsigned n = (b(i) << 16) | (b(i + 1) << 8) | b(i + 2);
        const char quad[4] = {digits[(n >> 18) & 63], digits[(n >> 12) & 63],
                              i + 1 < in.size() ? digits[(n >> 6) & 63] : '=',
                              i + 2 < in.size() ? digits[n & 63] : '='};
        out.append(quad, 4);
        column += 4;
        // 76 characters hold 57 input bytes, so 100 bytes give lines of 76 and 60.
        if (line && column >= line) {
            out += "\r\n";
            column = 0;
        }
    }
    // Ends a partly filled last line; a full one already has its break.
    if (line && column) out += "\r\n";
    return out;
}

// RFC 2047: a UTF-8 subject as an encoded word, so any language passes every relay.
std::string encoded_word(const std::string& text) {
    // No breaks here, as one would split the header line.
    std::string b = base64(text, 0);
    return "=?UTF-8?B?" + b + "?=";
}
}  // namespace

std::string mail_text(const mail_message& m, const std::string& date, std::string& why) {
    if (!is_plain_mail_address(m.from)) {
        why = "the sender address is not one plain address";
        return {};
    }
    if (!is_plain_mail_address(m.to)) {
        why = "the recipient address is not one plain address";
        return {};
    }
    // The reply address may be missing, but a given one must pass the same check.
    if (!m.reply_to.empty() && !is_plain_mail_address(m.reply_to)) {
        why = "the reply address is not one plain address";
        return {};
    }
    if (!is_one_line(m.subject)) {
        why = "the subject holds a control character";
        return {};
    }
    std::string out;
    out += "Date: " + date + "\r\n";
    out += "From: <" + m.from + ">\r\n";
    out += "To: <" + m.to + ">\r\n";
    if (!m.reply_to.empty()) out += "Reply-To: <" + m.reply_to + ">\r\n";
    out += "Subject: " + encoded_word(m.subject) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    out += base64(m.body);
    return out;
}

}  // namespace platform::net
