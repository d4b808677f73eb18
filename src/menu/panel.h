/*
 * Numbers the menu's panels and turns each number back into its spelling for text output.
 */
#pragma once
// The menu's panels, as Panel_Manager remembers which one the player is on.
enum class panel {
    // The state before anything has opened: both panel fields of Panel_Manager begin with it.
    // Neither Back nor Close_reward has a case for it, so from here both lead to the main panel.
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

// The panel's name as the enumeration spells it ("main", "shop_background"), for the tree dump.
inline const char* panel_name(panel p) {
    // Without a default case the compiler can warn when a new panel is missing here. The results
    // are string literals, valid for the whole run, so a caller need not copy them.
    switch (p) {
        case panel::start:
            return "start";
        case panel::main:
            return "main";
        case panel::name_hero:
            return "name_hero";
        case panel::statistics:
            return "statistics";
        case panel::hero:
            return "hero";
        case panel::rewards:
            return "rewards";
        case panel::events:
            return "events";
        case panel::shop:
            return "shop";
        case panel::hero_info:
            return "hero_info";
        case panel::ads:
            return "ads";
        case panel::pass:
            return "pass";
        case panel::addreward:
            return "addreward";
        case panel::menu:
            return "menu";
        case panel::language:
            return "language";
        case panel::rules:
            return "rules";
        case panel::send:
            return "send";
        case panel::load_ads:
            return "load_ads";
        case panel::color_name:
            return "color_name";
        case panel::shop_background:
            return "shop_background";
        case panel::manual:
            return "manual";
    }
    // Reached only by a value outside the enumeration, such as 20 cast to panel.
    return "unknown";
}
