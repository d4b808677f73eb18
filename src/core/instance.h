#pragma once
// The one kept holder: its object, with everything below it, survives scene changes. A second holder
// destroys itself at once, so the whole-run components never exist twice.
#include "platform/engine/component.h"

class Instance : public engine::component {
  public:
    static inline Instance* instance = nullptr;

    void on_created() override;
    void on_destroyed() override;
};
