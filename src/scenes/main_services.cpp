// The menu's services: advertising, consent, connectivity. None in the build yet.
#include "scenes/main_scene_parts.h"

namespace game_scenes {

void build_menu_services(engine::scene&, engine::game_object&, start_up_entries&) {}

}  // namespace game_scenes
