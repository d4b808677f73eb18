#pragma once
// The hero the player plays the mini-games with: its id (the starter's, 0, when the profile's choice
// points nowhere) and its portrait.
#include "core/save.h"
#include "data/resources_load.h"

inline int active_hero_id() {
    const auto& list = Save::save.list_hero;
    const int n = Save::save.hero_active_n;
    return n >= 0 && n < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n)].id : 0;
}

inline engine::sprite_ref active_hero_picture() {
    return Resources_load::Show_Hero(active_hero_id());
}
