#pragma once
// The menu's panels, as Panel_Manager remembers which one the player is on.
enum class panel {
    start = 0,
    main = 1,
    name_hero = 2,
    statistics = 3,
    hero = 4,
    rewards = 5,
    events = 6,
    shop = 7,
    hero_info = 8,
    ads = 9,
    pass = 10,
    addreward = 11,
    menu = 12,
    language = 13,
    rules = 14,
    send = 15,
    load_ads = 16,
    color_name = 17,
    shop_background = 18,
    manual = 19,
};
