#pragma once
// Turns the packaged files into the engine's pictures and sounds, for the window and headless alike:
// PNG through SDL2_image into straight RGBA8, WAV through SDL into 16-bit samples.
//
// A picture's size comes from its PNG header and its nine-slice borders from a sidecar beside it,
// "Name.slice.json" next to "Name.png", holding {"border": [left, top, right, bottom]} in pixels;
// both are read without decoding its pixels, which come later (engine::sprite). Without a sidecar,
// the interface kit's frames (UI/Panel*, UI/Button*, UI/Input_field*, UI/Key*, UI/Language_button*,
// UI/Progress_*) get 32-pixel borders (less on a picture too small for them), and every other
// picture stretches whole.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"

namespace platform {

// Null, with an error logged, when the file is no PNG or says it has no size; a damaged sidecar is
// logged as a warning and leaves the picture unsliced.
std::optional<engine::picture_header> read_picture_header(const std::string& file);
// The pixels of a PNG whose header said width x height, decoded once into the buffer kept. Safe on
// any thread; it logs nothing.
engine::pixel_data decode_picture_pixels(const std::string& file, int width, int height, std::string& error);
// Both, as the resources take them, with what a worker thread does as it ends.
engine::resources::picture_codec picture_codec();
std::shared_ptr<engine::sound_clip> decode_sound(const std::string& file);

// Installs the picture codec and the sound decoder into the runtime's resources.
void install_media_decoders(engine::resources& resources);

}  // namespace platform
