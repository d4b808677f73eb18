#pragma once
// Device and application information for reports: what the player runs and on what. The app installs
// the platform's source; without one every answer is "unknown".
#include <string>

#include "platform/engine/platform_service.h"
#include "platform/engine/runtime.h"

namespace platform {

class device_info : public engine::platform_service {
  public:
    virtual std::string application_version() const = 0;
    virtual std::string device_model() const = 0;
    virtual std::string operating_system() const = 0;
    // The name of the device's language in English ("Russian"), or its code when not one we know.
    virtual std::string system_language() const = 0;
};

inline const device_info* device() {
    if (!engine::runtime::has_current()) return nullptr;
    return engine::runtime::current().services().get<device_info>();
}

}  // namespace platform
