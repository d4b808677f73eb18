/*
 * Checks an address and passes it to the installed opener, or logs it when there is none. The
 * opener is one value shared by the whole process, and open_web_page runs the check before it
 * looks at the opener, so refusals are the same with or without one.
 */
#include "platform/engine/web_page.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/log.h"

namespace engine {

namespace {
web_page_opener& current_opener() {
    static web_page_opener opener;
    return opener;
}

bool starts_with_ignoring_case(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // The casts matter: tolower is undefined for a negative char other than EOF.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}
}  // namespace

void set_web_page_opener(web_page_opener opener) {
    current_opener() = std::move(opener);
}

bool is_openable_web_address(const std::string& url) {
    std::size_t host_start = 0;
    if (starts_with_ignoring_case(url, "https://"))
        host_start = 8;
    else if (starts_with_ignoring_case(url, "http://"))
        host_start = 7;
    else
        return false;
    if (url.size() == host_start || url[host_start] == '/') return false;  // no host
    // Spaces and control characters have no place in an address; they only ever smuggle something in.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // As a signed char, a byte from 0x80 up would be negative and count as a control
        // character.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool open_web_page(const std::string& url) {
    if (!is_openable_web_address(url)) {
        log::warning("Web page refused: only http and https addresses are opened");
        return false;
    }
    if (auto& opener = current_opener())
        opener(url);
    else
        log::info("Open web page " + url);
    // True means the address was accepted, not that a page was shown.
    return true;
}

}  // namespace engine
