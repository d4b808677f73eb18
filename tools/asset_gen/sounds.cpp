/*
 * Hands the sink two composed tunes as Music_0 and Music_1, then effects 2 to 22, each named after
 * its cue number.
 */
#include "sounds.h"

#include <string>

#include "music_composer.h"
#include "sound_effects.h"

namespace asset_gen {

void make_sounds(Asset_sink& sink) {
    sink.sound("Music/Music_0", compose_menu_music());
    sink.sound("Music/Music_1", compose_game_music());
    for (int cue = 2; cue <= 22; ++cue) {
        sink.sound("Music/Music_" + std::to_string(cue), sound_effect(cue));
    }
}

}  // namespace asset_gen
