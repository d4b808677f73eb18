#pragma once
// Turns the packaged files into the engine's pictures and sounds, for the window and headless alike:
// PNG through SDL2_image into straight RGBA8, WAV through SDL into 16-bit samples.
//
// A picture's nine-slice borders come from a sidecar beside it, "Name.slice.json" next to
// "Name.png", holding {"border": [left, top, right, bottom]} in pixels. Without one, the interface
// kit's frames (UI/Panel*, UI/Button*, UI/Input_field*, UI/Key*, UI/Language_button*, UI/Progress_*)
// get 32-pixel borders (less on a picture too small for them), and every other picture stretches whole.
#include <memory>
#include <string>

#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"

namespace platform {

std::shared_ptr<engine::sprite> decode_picture(const std::string& file);
// The same, for worker threads: it logs nothing, answers null for a picture it would log about, and
// leaves SDL no per-thread state behind.
std::shared_ptr<engine::sprite> decode_picture_quietly(const std::string& file);
std::shared_ptr<engine::sound_clip> decode_sound(const std::string& file);

// Installs both decoders into the runtime's resources (the picture decoder with its quiet twin, for
// pictures decoded ahead).
void install_media_decoders(engine::resources& resources);

}  // namespace platform
