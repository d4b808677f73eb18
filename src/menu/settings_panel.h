#pragma once
// The first run's interface language, taken from the device when the menu is created. On later runs
// language_panel Init applies the stored language afterwards.
#include "platform/engine/component.h"

class Settings_panel : public engine::component {
  public:
    void on_created() override;

    // "Russian" for a Russian device, "German" for a German one, "English" for any other.
    static const char* Device_language();
};
