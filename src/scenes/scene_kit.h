#pragma once
// Small helpers the scene builders share to author interface objects.
#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/text.h"

namespace scene_kit {

// The scene's interface root, filling the canvas.
engine::game_object& canvas(engine::scene& scene, const std::string& name = "Canvas");

engine::ui::image& image(engine::game_object& object, const std::string& picture_path,
                         engine::color tint = {1, 1, 1, 1});
// A text bound to a localization key.
engine::ui::text& label(engine::game_object& object, const std::string& key, float size = 48,
                        engine::color tint = {1, 1, 1, 1});
// A plain text that the game sets itself.
engine::ui::text& plain_text(engine::game_object& object, const std::string& value, float size = 48,
                             engine::color tint = {1, 1, 1, 1});
engine::ui::button& button(engine::game_object& object, std::function<void()> action);

}  // namespace scene_kit
