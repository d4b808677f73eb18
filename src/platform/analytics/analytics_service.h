#pragma once
// The run's analytics service: named events with optional parameters, never read back. Only
// AnalyticsEvent talks to it, and it sends no personal data (no name, nothing the player typed).
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/platform_service.h"
#include "platform/engine/runtime.h"

namespace platform {

class analytics_service : public engine::platform_service {
  public:
    using parameters = std::vector<std::pair<std::string, std::string>>;
    // Cheap on the main thread: the event is recorded at once and written out later.
    virtual void log_event(const std::string& name, const parameters& params = {}) = 0;
};

inline analytics_service* analytics() {
    if (!engine::runtime::has_current()) return nullptr;
    return engine::runtime::current().services().get<analytics_service>();
}

}  // namespace platform
