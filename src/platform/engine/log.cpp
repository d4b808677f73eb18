/*
 * Writes each log line to standard error unless muted, then raises it to the listeners, which hear
 * it even when muted. The mute flag and the listener event are shared by the whole process.
 */
#include "platform/engine/log.h"

#include <cstdio>

namespace engine {

namespace {
bool muted_sink = false;
}

std::string_view log_kind_name(log_kind kind) {
    switch (kind) {
        case log_kind::error:
            return "error";
        case log_kind::assert_:
            return "assert";
        case log_kind::warning:
            return "warning";
        case log_kind::log:
            return "log";
        case log_kind::exception:
            return "exception";
    }
    return "log";
}

Event<log_kind, const std::string&>& log::listeners() {
    // Built on first use, so other static initialisers can already subscribe.
    static Event<log_kind, const std::string&> event;
    return event;
}

void log::write(log_kind kind, const std::string& text) {
    if (!muted_sink) {
        // A string_view need not end in a null, so its length is passed along.
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(log_kind_name(kind).size()),
                     log_kind_name(kind).data(), text.c_str());
    }
    listeners().raise(kind, text);
}

void log::set_muted(bool muted) {
    muted_sink = muted;
}

}  // namespace engine
