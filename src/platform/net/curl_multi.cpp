/*
 * Drives libcurl transfers without blocking. An easy handle given to add is filed in transfers_
 * under a fresh id and owned here until it finishes, is removed or the object dies. Each step lets
 * curl work, gathers the finished transfers and then runs their callbacks.
 */
#include "platform/net/curl_multi.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>
#include <vector>

namespace platform::net {

namespace {
void global_init_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

curl_multi::curl_multi() {
    global_init_once();
    multi_ = curl_multi_init();
}

// Transfers still open are dropped without a callback. Each easy handle leaves the multi handle
// before either is freed, the order curl asks for.
curl_multi::~curl_multi() {
    for (auto& [id, t] : transfers_) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
    }
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

std::uint64_t curl_multi::add(CURL* easy, finished done) {
    // A refused handle is freed here too, so the caller must not touch it after a 0; its callback
    // is never called.
    if (!multi_ || !easy || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        if (easy) curl_easy_cleanup(easy);
        return 0;
    }
    const std::uint64_t id = next_id_++;
    transfers_.emplace(id, transfer{easy, std::move(done)});
    return id;
}

void curl_multi::remove(std::uint64_t id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(multi_, it->second.easy);
    curl_easy_cleanup(it->second.easy);
    transfers_.erase(it);
}

void curl_multi::step() {
    if (!multi_ || transfers_.empty()) return;
    int still_running = 0;
    curl_multi_perform(multi_, &still_running);

    // Collected first: a callback may add or remove transfers.
    std::vector<std::pair<std::uint64_t, std::string>> done;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        std::string error;
        if (msg->data.result != CURLE_OK) {
            error = curl_easy_strerror(msg->data.result);
        } else {
            // For curl a 404 page is a completed transfer, so web statuses from 400 up are turned
            // into an error such as "HTTP 404". Other schemes keep curl's own verdict.
            long status = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            const char* scheme = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_SCHEME, &scheme);
            std::string name = scheme ? scheme : "";
            // Curl may report the scheme in upper case.
            for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            const bool web = name == "http" || name == "https";
            if (web && status >= 400) error = "HTTP " + std::to_string(status);
        }
        for (const auto& [id, t] : transfers_)
            if (t.easy == msg->easy_handle) {
                done.emplace_back(id, std::move(error));
                break;
            }
    }
    for (auto& [id, error] : done) {
        const auto it = transfers_.find(id);
        // An earlier callback in this loop may have removed this transfer.
        if (it == transfers_.end()) continue;
        // Taken out of the map before the callback, which may then add or remove freely; the easy
        // handle stays valid until the callback returns.
        transfer t = std::move(it->second);
        transfers_.erase(it);
        curl_multi_remove_handle(multi_, t.easy);
        if (t.done) t.done(t.easy, error);
        curl_easy_cleanup(t.easy);
    }
}

}  // namespace platform::net
