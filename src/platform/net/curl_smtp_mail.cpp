/*
 * Sends a mail by building its whole text first, then handing a configured easy handle to multi_,
 * which pump drives. A refusal before that point calls done at once, inside send; otherwise done
 * runs from a later pump. The text and the recipient list live in a shared outgoing, which the
 * completion callback keeps alive for as long as curl reads from it.
 */
#include "platform/net/curl_smtp_mail.h"

#include <curl/curl.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "platform/net/mail_text.h"

namespace platform::net {

namespace {
// What one transfer keeps alive until curl is done with it.
struct outgoing {
    std::string text;
    std::size_t sent = 0;
    curl_slist* recipients = nullptr;
    ~outgoing() { curl_slist_free_all(recipients); }
};

// Curl calls this repeatedly for the upload, and sent remembers the position. With 5000 bytes of
// text and room for 2000, it hands over 2000, 2000 and 1000, then 0, which tells curl the mail is
// complete.
std::size_t read_out(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* o = static_cast<outgoing*>(user);
    const std::size_t n = std::min(size * count, o->text.size() - o->sent);
    o->text.copy(buffer, n, o->sent);
    o->sent += n;
    return n;
}

std::string rfc5322_now() {
    const std::time_t now = std::time(nullptr);
    // UTC is used so that the fixed +0000 in the format is true.
    std::tm utc{};
    gmtime_r(&now, &utc);
    char out[64];
    std::strftime(out, sizeof out, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return out;
}
}  // namespace

void curl_smtp_mail::send(const mail_message& message, completion done) {
    if (relay_.host.empty()) {
        if (done) done("no mail relay is set");
        return;
    }
    auto o = std::make_shared<outgoing>();
    std::string why;
    o->text = mail_text(message, rfc5322_now(), why);
    if (o->text.empty()) {
        if (done) done(why);
        return;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        if (done) done("could not start the mail");
        return;
    }
    const std::string url = "smtp://" + relay_.host + ":" + std::to_string(relay_.port);
    o->recipients = curl_slist_append(nullptr, ("<" + message.to + ">").c_str());
    // Held between 1 and 120 seconds: the default 30 becomes 30000 ms, while 0.2 is raised to 1000
    // ms.
    const long timeout_ms = std::clamp(static_cast<long>(relay_.timeout_seconds * 1000), 1000L, 120000L);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS or nothing: the password and the player's words never cross the network in the clear.
    curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!relay_.ca_file.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, relay_.ca_file.c_str());
    if (!relay_.account.empty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, relay_.account.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, relay_.password.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, ("<" + message.from + ">").c_str());
    // Curl copies string options but not this list, so outgoing owns it and frees it afterwards.
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, o->recipients);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &read_out);
    curl_easy_setopt(easy, CURLOPT_READDATA, o.get());
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout_ms, 10000L));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Capturing o ties its life to the stored transfer; curl itself holds only raw pointers to it.
    const std::uint64_t id = multi_.add(easy, [o, done](CURL*, const std::string& error) {
        if (done) done(error);
    });
    // On 0 the handle is already freed and the callback will never run, so the failure is reported
    // here.
    if (id == 0 && done) done("could not start the mail");
}

}  // namespace platform::net
