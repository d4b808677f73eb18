/*
 * Records each engine log line as a kind and text pair from construction to destruction, with the
 * log muted meanwhile, so a test can search them afterwards.
 */
#include "support/engine_fixture.h"

#include "platform/engine/log.h"

namespace test_support {

log_capture::log_capture() {
    engine::log::set_muted(true);
    engine::log::listeners().subscribe<&log_capture::on_line>(this);
}

log_capture::~log_capture() {
    engine::log::listeners().unsubscribe<&log_capture::on_line>(this);
    engine::log::set_muted(false);
}

void log_capture::on_line(engine::log_kind kind, const std::string& text) {
    lines_.emplace_back(std::string(engine::log_kind_name(kind)), text);
}

int log_capture::count(const std::string& kind, const std::string& fragment) const {
    int n = 0;
    // The match adds 0 or 1. The kind must be equal, while an empty fragment fits any text.
    for (auto& [k, t] : lines_) n += k == kind && t.find(fragment) != std::string::npos;
    return n;
}

std::string log_capture::all() const {
    std::string out;
    for (auto& [k, t] : lines_) out += "[" + k + "] " + t + "\n";
    return out;
}

}  // namespace test_support
