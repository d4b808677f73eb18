#pragma once
// Small helpers the scene builders share to author interface objects.
#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace scene_kit {

// The house colours: the menu's lilac, the dark outline ink, and the light panel face.
inline constexpr engine::color lilac{163 / 255.0f, 145 / 255.0f, 193 / 255.0f, 1};
inline constexpr engine::color ink{46 / 255.0f, 30 / 255.0f, 80 / 255.0f, 1};
inline constexpr engine::color white{1, 1, 1, 1};
inline constexpr engine::color dim{20 / 255.0f, 10 / 255.0f, 40 / 255.0f, 0.55f};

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

// A child at an anchor of its parent (0.5,0.5 the centre), offset by position, of a fixed size.
engine::game_object& placed(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                            engine::vec2 position, engine::vec2 size);
// A child filling its parent, with margins (left, top, right, bottom).
engine::game_object& filled(engine::game_object& parent, const std::string& name, float left = 0,
                            float top = 0, float right = 0, float bottom = 0);

// An animated menu button (New_Button): it shrinks while pressed, springs back on release, gives the
// click sound at the tap and runs `action` after the release.
engine::ui::button& animated_button(engine::game_object& object, std::function<void()> action);

// A caption inside `parent`, filling it with margins, bold, wrapping when long: in the ink on the kit's
// light buttons, or outlined white (pass `white`) on a dark plate.
engine::ui::text& caption(engine::game_object& parent, const std::string& key, float size,
                          engine::color tint = ink, float margin = 8);

// Texts, pictures and bars at a place in their parent (as `placed`), in the house style: texts bold and
// outlined white on the dark plates, in the ink without an outline on the lilac and the light buttons
// (white would not read there); pictures kept to their aspect and letting taps through; bars on a dark
// track.
engine::ui::text& text_at(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                          engine::vec2 position, engine::vec2 size, float font, engine::color tint = white);
engine::ui::text& key_at(engine::game_object& parent, const std::string& name, const std::string& key,
                         engine::vec2 anchor, engine::vec2 position, engine::vec2 size, float font,
                         engine::color tint = white);
engine::ui::image& picture_at(engine::game_object& parent, const std::string& name, const std::string& path,
                              engine::vec2 anchor, engine::vec2 position, engine::vec2 size);
engine::ui::slider& bar_at(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                           engine::vec2 position, engine::vec2 size, engine::color fill);

}  // namespace scene_kit
