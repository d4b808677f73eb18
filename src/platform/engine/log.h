#pragma once
// The engine's diagnostic log. Every line has a kind; listeners (the error-report mail) hear each one.
#include <string>
#include <string_view>

#include "platform/engine/event.h"

namespace engine {

enum class log_kind { error, assert_, warning, log, exception };

std::string_view log_kind_name(log_kind kind);

class log {
  public:
    // Heard for every line written, after it has gone to the sink.
    static Event<log_kind, const std::string&>& listeners();

    static void write(log_kind kind, const std::string& text);
    static void error(const std::string& text) { write(log_kind::error, text); }
    static void warning(const std::string& text) { write(log_kind::warning, text); }
    static void info(const std::string& text) { write(log_kind::log, text); }
    static void exception(const std::string& text) { write(log_kind::exception, text); }

    // Lines go to standard error unless muted (benchmarks mute them).
    static void set_muted(bool muted);
};

}  // namespace engine
