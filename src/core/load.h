#pragma once
// Opens scenes through the loading scene. Lives on the holder and listens for the whole run.
#include <string>

#include "core/initialization.h"
#include "platform/engine/component.h"

class Load : public engine::component, public Initialization {
  public:
    static inline std::string load_scene;

    void on_created() override;
    void on_destroyed() override;
    void Init() override;
    void Load_scene(std::string scene_name);
};
