#pragma once
// A mini-game scene built on the stepped runtime with the game's real picture decoder, as the binary
// has it: the scenes that check their pictures at the start find them, or not, as a player's would.
#include "menu/menu_fixture.h"
#include "platform/sdl/media_decoders.h"

namespace minigame_test {

struct scene_fixture : menu_test::menu_fixture {
    scene_fixture() { platform::install_media_decoders(rt.resources()); }
};

}  // namespace minigame_test
