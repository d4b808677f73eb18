#pragma once
// Device behaviour the game asks for; the backend applies it.
namespace engine {

struct device_flags {
    bool keep_screen_awake = false;
    bool multi_touch = true;
};

}  // namespace engine
