/*
 * Walks the roster once and hands the sink a portrait and an icon per creature, both named by its
 * id.
 */
#include "heroes.h"

#include <string>

#include "creature_genome.h"
#include "creature_painter.h"

namespace asset_gen {

void make_heroes(Asset_sink& sink) {
    for (const Creature& c : make_roster()) {
        const std::string n = std::to_string(c.id);
        sink.image("Hero/Hero_" + n, hero_portrait(c));
        sink.image("Hero_icon/Icon_hero_" + n, hero_icon(c));
    }
}

}  // namespace asset_gen
