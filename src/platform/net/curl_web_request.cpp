/*
 * Starts a GET whose only result is success or an error text. The request is configured here and
 * handed to multi_, whose step, called from pump, finishes it and calls done. The returned id is
 * the one cancel takes.
 */
#include "platform/net/curl_web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace platform::net {

namespace {
// Claims every byte as handled; a smaller count would make curl abort the transfer, and with no
// callback curl would print the body to standard output.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}
}  // namespace

web_request::request_id curl_web_request::get(const std::string& url, double timeout_seconds,
                                              completion done) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        if (done) done("could not start the request");
        return 0;
    }
    // A timeout always: a server that accepts and never answers must not keep a request forever.
    const long timeout_ms = std::clamp(
        std::isfinite(timeout_seconds) ? static_cast<long>(timeout_seconds * 1000) : 0L, 1L, 60000L);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    // 2.5 seconds becomes 2500 ms; zero, negative or non-finite values become 1 ms, and anything
    // above a minute 60000 ms.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const request_id id = multi_.add(easy, [done](CURL*, const std::string& error) {
        if (done) done(error);
    });
    // Nothing was started, so no pump will report it.
    if (id == 0 && done) done("could not start the request");
    return id;
}

}  // namespace platform::net
