#pragma once
// The desktop's device information: the machine's product name, the kernel's name and release, the
// locale's language.
#include "platform/device_info.h"

namespace platform {

class desktop_device_info final : public device_info {
  public:
    explicit desktop_device_info(std::string version) : version_(std::move(version)) {}
    std::string application_version() const override { return version_; }
    std::string device_model() const override;
    std::string operating_system() const override;
    std::string system_language() const override;

  private:
    std::string version_;
};

}  // namespace platform
