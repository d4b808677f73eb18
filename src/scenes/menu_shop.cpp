// The shop screen: a sideways list of cards in three sections (the free gift and the chests, the
// packs, the bubble-gum offers), tabs that jump to each section, arrows that say there is more, and
// the way to the background shop. Shop_panel sits beside the panel on an object that is never hidden.
#include <string>

#include "data/resources_load.h"
#include "menu/scroll_window.h"
#include "platform/engine/ui/decode_on_press.h"
#include "platform/engine/ui/scroll.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"
#include "shop/shop_panel.h"

namespace game_scenes::menu_parts {

namespace {
namespace sc = shop_catalogue;

// Two columns fill the view exactly, so at each section's place no card is cut at the edge.
constexpr float column_width = 510;
// Eight columns hold slots 0 to 15. The gift and chests have slots 0 to 5 and the five packs 6 to
// 10, which leaves 11 to 15 for hero offers; a sixth offer would need another column.
constexpr int columns = 8;
constexpr float list_side = 30, list_top = 450, list_bottom = 250;
constexpr float view_width = 1080 - 2 * list_side;
// A column's two cards fill the content's height but for `card_gap` above, between and below them.
constexpr float card_gap = 10;
// The screen's 1920 less the margins leaves 1220, and the room for the scroll bar comes off that,
// so the bottom cards stay clear of the bar.
constexpr float content_height = 1920 - list_top - list_bottom - bottom_scroll_bar_room;
// A card of 490 in a column of 510 leaves 10 on either side, so neighbours stand 20 apart.
constexpr float card_width = 490, card_height = (content_height - 3 * card_gap) / 2;
constexpr float content_width = columns * column_width;
// Where each section starts, as the list's position: its first column at the view's left edge.
constexpr int section_columns[] = {0, 3, 5};

// The scroll position is a share of the distance the list can travel, 4080 - 1020 = 3060, and not
// of its whole width. Section 1 starts at 3 * 510 = 1530, which gives 0.5; section 2 starts at
// 2550, about 0.83. The content must stay wider than the view, or the divisor is no longer
// positive.
float section_position(int section) {
    const float x = column_width * static_cast<float>(section_columns[section]);
    const float p = x / (content_width - view_width);
    // A section starting in the last column would ask for more than the list can travel; it gets
    // the end position instead.
    return p > 1 ? 1 : p;
}

// For figures and other wording that the caller sets itself, in contrast to key_in, which passes a
// text key to scene_kit::label.
engine::ui::text& text_in(engine::game_object& parent, const std::string& name, engine::vec2 position,
                          engine::vec2 size, float font, engine::color tint = scene_kit::white) {
    engine::game_object& o = scene_kit::placed(parent, name, {0.5f, 0}, position, size);
    auto& t = scene_kit::plain_text(o, "", font, tint);
    t.bold = true;
    t.outline = true;
    return t;
}

engine::ui::text& key_in(engine::game_object& parent, const std::string& name, const std::string& key,
                         engine::vec2 position, engine::vec2 size, float font) {
    engine::game_object& o = scene_kit::placed(parent, name, {0.5f, 0}, position, size);
    auto& t = scene_kit::label(o, key, font);
    t.bold = true;
    t.outline = true;
    return t;
}

engine::ui::image& picture_in(engine::game_object& parent, const std::string& name, const std::string& path,
                              engine::vec2 position, engine::vec2 size) {
    engine::game_object& o = scene_kit::placed(parent, name, {0.5f, 0}, position, size);
    auto& img = scene_kit::image(o, path);
    img.preserve_aspect = true;
    // Pictures also sit on buttons, such as the currency icon on a price, and must not take the
    // tap from them.
    img.raycast_target = false;
    return img;
}

const char* currency_icon(currency kind) {
    // There is no default case, so a compiler that checks switches over enumerators can point here
    // when a currency is added.
    switch (kind) {
        case currency::coins:
            return "UI/Coin";
        case currency::cristals:
            return "UI/Crystal";
        case currency::bubble_gum:
            return "UI/Bubble_gum";
    }
    // Reached just for a value outside the cases above; the function still has to return
    // something.
    return "";
}

// One offer's card in column `slot / 2`, top or bottom.
engine::game_object& card(engine::game_object& content, int slot, const std::string& title_key) {
    // Even slots are the top card of a column and odd slots the bottom one. Slot 7, for example:
    // column 3, x = 3 * 510 + 255 = 1785, and y one card and one gap lower than slot 6.
    const float x = column_width * static_cast<float>(slot / 2) + column_width * 0.5f;
    const float y = card_gap + (slot % 2 == 0 ? 0 : card_height + card_gap) + card_height * 0.5f;
    engine::game_object& c =
        scene_kit::placed(content, "Card_" + std::to_string(slot), {0, 0}, {x, y}, {card_width, card_height});
    scene_kit::image(c, "UI/Panel_dark").raycast_target = false;
    if (!title_key.empty()) key_in(c, "Title", title_key, {0, 56}, {430, 80}, 40);
    return c;
}

// The buy button of a card with its price tag (the currency's icon and the figure in its colour).
engine::game_object& buy_button(Shop_panel& shop, engine::game_object& c, const std::string& name,
                                currency kind, int price, std::function<void()> action,
                                engine::game_object** price_holder = nullptr) {
    // Builds the button from its face to the price and registers both with the shop. The price
    // given here is for showing and for the tag: the action receives no price, so the amount the
    // purchase takes has to come from the same constants.
    engine::game_object& b = scene_kit::placed(c, name, {0.5f, 1}, {0, -80}, {400, 124});
    auto& face = scene_kit::image(b, "UI/Button_green");
    scene_kit::animated_button(b, std::move(action));
    // The price on a dark plate, where every currency's colour reads, dimmed or not.
    engine::game_object& tag = scene_kit::filled(b, "price", 34, 16, 34, 22);
    scene_kit::image(tag, "UI/Panel_night").raycast_target = false;
    // The tag is 332 by 86 after its margins, so y 43 is its middle; the icon stands left of the
    // centre and the figure right.
    picture_in(tag, "Icon", currency_icon(kind), {-100, 43}, {70, 70});
    auto& figure = text_in(tag, "Price", {34, 43}, {200, 76}, 50, price_tag::colour_of(kind));
    figure.set(std::to_string(price));
    // The tag keeps plain pointers to the face and the figure, so neither may be destroyed while
    // the shop still uses price_tags.
    shop.price_tags.push_back({kind, price, &face, &figure});
    // Optional: the hero cards ask for the price plate so they can rename and keep it, and the
    // other cards pass nothing.
    if (price_holder) *price_holder = &tag;
    return b;
}

// This slot is an index into buy_ok, not the card's slot in the list. Callers take it from the
// marker constants, adding the chest kind or the hero offer, so those ranges must not overlap, or
// one marker would replace another's pointer.
engine::game_object& marker(Shop_panel& shop, engine::game_object& c, int slot) {
    engine::game_object& m =
        scene_kit::placed(c, "buy_ok_" + std::to_string(slot), {1, 0}, {-34, 34}, {60, 60});
    scene_kit::image(m, "UI/Badge_dot").raycast_target = false;
    m.set_active(false);
    shop.buy_ok[static_cast<std::size_t>(slot)] = &m;
    return m;
}

void free_card(Shop_panel& shop, engine::game_object& content) {
    engine::game_object& c = card(content, 0, "UI.Shop_FreeGift");
    engine::game_object& icon_1 = scene_kit::placed(c, "icon_1", {0.5f, 0}, {0, 230}, {200, 200});
    scene_kit::image(icon_1, "UI/Coin").raycast_target = false;
    // In exactly the same place as icon_1, with the crystal hidden at first, so showing one and
    // hiding the other swaps the gift's picture without moving anything.
    engine::game_object& icon_2 = scene_kit::placed(c, "icon_2", {0.5f, 0}, {0, 230}, {200, 200});
    scene_kit::image(icon_2, "UI/Crystal").raycast_target = false;
    icon_2.set_active(false);
    shop.icon_1 = &icon_1;
    shop.icon_2 = &icon_2;
    shop.count_free_t = &text_in(c, "count_free_t", {0, 375}, {300, 80}, 64);

    engine::game_object& take = scene_kit::placed(c, "Shop_panel.Add_Free", {0.5f, 1}, {0, -80}, {400, 124});
    scene_kit::image(take, "UI/Button_orange");
    scene_kit::animated_button(take, [&shop] { shop.Add_Free(); });
    // Over the button's face while the gift is taken; the countdown reads on it. A tap still reaches
    // the button, which refuses a taken gift.
    engine::game_object& cover = scene_kit::filled(take, "block");
    scene_kit::image(cover, "UI/Button_disabled").raycast_target = false;
    engine::game_object& clock = scene_kit::placed(cover, "Clock", {0, 0.5f}, {52, 0}, {66, 66});
    scene_kit::image(clock, "UI/Clock").raycast_target = false;
    cover.set_active(false);
    shop.block = &cover;
    // A child of the button and not of the cover, so the words stay when the cover is hidden;
    // added after the cover, they also read on top of it.
    engine::game_object& timer = scene_kit::filled(take, "timer_t", 24, 8, 24, 8);
    auto& t = scene_kit::label(timer, "Shop.Free", 42, scene_kit::ink);
    t.bold = true;
    t.wrap = false;
    shop.timer_t = &t;
    marker(shop, c, sc::marker_free);
}

void chest_card(Shop_panel& shop, engine::game_object& content, int kind) {
    const std::string k = std::to_string(kind);
    // The free gift has slot 0, so chest kinds start at slot 1. Packs start at 6, so five kinds
    // fit before the two would overlap.
    engine::game_object& c = card(content, kind + 1, "Reward.Chest_" + k);
    picture_in(c, "Chest", "Chest/Chest_" + k, {0, 225}, {240, 220});
    key_in(c, "Heroes_label", "UI.Shop_HeroesInChest", {-60, 378}, {320, 56}, 30);
    shop.hero_count_t[static_cast<std::size_t>(kind)] =
        &text_in(c, "hero_count_t_" + k, {160, 378}, {130, 56}, 40);
    // All kinds cost the same chest_price. The kind is captured by value, since the action runs
    // long after the building loop has ended.
    buy_button(shop, c, "Shop_panel.Buy_chest_" + k, currency::coins, sc::chest_price,
               [&shop, kind] { shop.Buy_chest(kind); });
    marker(shop, c, sc::marker_chest + kind);
    // The chest's true odds, before it is bought: beside the chest, clear of the title.
    odds_button(c, "Shop_panel.Odds_" + k, {1, 0}, {-62, 170}, 76, [&shop, kind] { shop.Odds(kind); });
}

// What differs from one pack to the next, so one builder can serve all five. The member pointer
// says which purchase the button makes; grant and price are just what the card shows, as that
// method takes no arguments.
struct pack {
    const char* name;
    const char* title;
    const char* icon;
    int grant;
    currency kind;
    int price;
    int marker;
    void (Shop_panel::*buy)();
};

void pack_card(Shop_panel& shop, engine::game_object& content, int slot, const pack& p) {
    engine::game_object& c = card(content, slot, p.title);
    picture_in(c, "Icon", p.icon, {0, 225}, {210, 210});
    text_in(c, "Grant", {0, 378}, {360, 80}, 60).set("+" + std::to_string(p.grant));
    // Copied out of p before the capture: the packs are a local array of build_shop_panel, so a
    // reference to p would dangle by the time the button is pressed.
    auto buy = p.buy;
    buy_button(shop, c, p.name, p.kind, p.price, [&shop, buy] { (shop.*buy)(); });
    marker(shop, c, p.marker);
}

void hero_card(Shop_panel& shop, engine::game_object& content, int slot, int offer) {
    const auto i = static_cast<std::size_t>(offer);
    // The id and the price are read once, while the card is built, so a later change to idHero or
    // priceHero would not reach the title, the picture or the figure.
    const int id = shop.idHero[i];
    engine::game_object& c = card(content, slot, "Hero.Name_" + std::to_string(id));
    picture_in(c, "Plate", "UI/Rarity_plate", {0, 240}, {250, 250});
    picture_in(c, "hero_i", "Hero/Hero_" + std::to_string(id), {0, 240}, {226, 226});
    engine::game_object* tag = nullptr;
    engine::game_object& b = buy_button(
        shop, c, "Shop_panel.Buy_Hero_" + std::to_string(offer), currency::bubble_gum, shop.priceHero[i],
        [&shop, offer] { shop.Buy_Hero(offer); }, &tag);
    // buy_button names every plate "price"; the offer's number makes this one distinct. The
    // pointer is filled by the call above, so this can't come earlier.
    tag->set_name("price_skin_" + std::to_string(offer));
    shop.price_skin[i] = tag;
    shop.hero_button[i] = b.get_component<New_Button>();
    // On the button's face once the hero is the player's; the button is then disabled.
    engine::game_object& owned = scene_kit::filled(b, "block_skin_" + std::to_string(offer));
    scene_kit::image(owned, "UI/Button_disabled").raycast_target = false;
    picture_in(owned, "Check", "UI/Check", {-130, 62}, {70, 70});
    engine::game_object& caption = scene_kit::placed(owned, "Caption", {0.5f, 0}, {36, 62}, {270, 90});
    scene_kit::label(caption, "UI.Owned", 46, scene_kit::ink).bold = true;
    // Hidden at first, with the pointer kept in block_skin, so the shop can lay it over the price
    // once the hero is owned.
    owned.set_active(false);
    shop.block_skin[i] = &owned;
    marker(shop, c, sc::marker_hero + offer);
}

// field is a reference to the shop's own pointer, so one function can fill either left or right.
// The sign of x follows the anchor: 40 inwards from the left edge, -40 inwards from the right.
void arrow(engine::game_object& panel, const std::string& name, const std::string& picture, float anchor_x,
           float x, engine::game_object*& field) {
    engine::game_object& a = scene_kit::placed(panel, name, {anchor_x, 0}, {x, list_top + 560}, {70, 110});
    scene_kit::image(a, picture).raycast_target = false;
    field = &a;
}

}  // namespace

engine::game_object& build_shop_panel(menu_context& menu) {
    Panel_Manager& m = menu.manager;
    // full_screen_panel makes the visible screen and the manager keeps it; the shop's logic goes
    // on the separate holder below. The cards are built into the screen but keep references to
    // that component, so it must outlive their buttons.
    m.shop_panel = &full_screen_panel(menu, "shop_panel", "UI.Shop");
    engine::game_object& panel = *m.shop_panel;

    engine::game_object& holder = menu.canvas.add_child("Shop_panel");
    holder.is_interface = true;
    auto& shop = holder.add_component<Shop_panel>();

    const char* section_keys[] = {"UI.Shop_Chests", "UI.Shop_Resources", "UI.Shop_Exchange"};
    // The tabs are centred at -340, 0 and 340; at 320 wide they leave gaps of 20.
    for (int s = 0; s < 3; ++s) {
        engine::game_object& tab =
            scene_kit::placed(panel, "Shop_panel.Open_Panel_" + std::to_string(s), {0.5f, 0},
                              {-340.0f + 340.0f * static_cast<float>(s), 375}, {320, 100});
        scene_kit::image(tab, "UI/Button");
        // Worked out once and captured by value, so a tab depends on section_columns as it was at
        // build time.
        const float at = section_position(s);
        scene_kit::animated_button(tab, [&shop, at] { shop.Open_Panel(at); });
        scene_kit::caption(tab, section_keys[s], 38);
    }

    engine::game_object& view =
        scene_kit::filled(panel, "Shop_list", list_side, list_top, list_side, list_bottom);
    scene_kit::image(view, "UI/Panel_lilac", {1, 1, 1, 0.6f});
    const list_parts list = sideways_list(view, "Shop_content", content_width);
    engine::ui::scroll_rect& scroll = list.scroll;
    engine::game_object& content = list.content;

    free_card(shop, content);
    for (int kind = 0; kind < sc::chest_kinds; ++kind) chest_card(shop, content, kind);
    const pack packs[] = {
        {"Shop_panel.Buy_power", "UI.Shop_PowerPack", "UI/Power", sc::power_grant, currency::cristals,
         sc::power_price, sc::marker_power, &Shop_panel::Buy_power},
        {"Shop_panel.Buy_token", "UI.Shop_TokenPack", "UI/Token_x2", sc::token_grant, currency::cristals,
         sc::token_price, sc::marker_token, &Shop_panel::Buy_token},
        {"Shop_panel.Buy_coint", "UI.Shop_CoinPack", "UI/Coin", sc::coint_grant, currency::cristals,
         sc::coint_price, sc::marker_coint, &Shop_panel::Buy_coint},
        {"Shop_panel.Buy_cristal", "UI.Shop_CrystalPack", "UI/Crystal", sc::cristal_grant, currency::coins,
         sc::cristal_price, sc::marker_cristal, &Shop_panel::Buy_cristal},
        {"Shop_panel.Buy_CointBubbleGum", "UI.Shop_GumExchange", "UI/Coin", sc::gum_exchange_grant,
         currency::bubble_gum, sc::gum_exchange_price, sc::marker_gum, &Shop_panel::Buy_CointBubbleGum},
    };
    // Slot 6 is the top of column 3, where the second section starts. The number is fixed and
    // doesn't follow chest_kinds, so it must be changed together with section_columns.
    int slot = 6;
    for (const pack& p : packs) pack_card(shop, content, slot++, p);
    // Goes on from the packs at slot 11. The fifth pack, paid in bubble gum, has slot 10, the top
    // of column 5, so the third section opens with it and the heroes follow.
    for (int offer = 0; offer < sc::hero_offers; ++offer) hero_card(shop, content, slot++, offer);

    view.add_component<Scroll_window>().list = &scroll;
    shop.scrollbar = &list.bar;
    arrow(panel, "left", "UI/Arrow_left", 0, 40, shop.left);
    arrow(panel, "right", "UI/Arrow_right", 1, -40, shop.right);
    // The list opens at its first section, with nothing further left to point to. This has to
    // follow the arrow() call that sets the pointer.
    shop.left->set_active(false);

    engine::game_object& backgrounds =
        scene_kit::placed(panel, "Panel_Manager.Open_Shop_Backgound_panel", {0.5f, 1}, {0, -125}, {760, 140});
    scene_kit::image(backgrounds, "UI/Button");
    scene_kit::animated_button(backgrounds, [&m] { m.Open_Shop_Backgound_panel(); });
    // The panel is looked up when the button is pressed, not now, so the background shop may be
    // built after this screen.
    backgrounds.add_component<engine::ui::decode_on_press>().shows = [&m] { return m.shop_background_panel; };
    scene_kit::caption(backgrounds, "UI.Shop_Backgrounds", 48);
    // Copies the pointer as it is now, so menu.odds must be set before this builder runs. The odds
    // buttons above call shop.Odds later, so they don't need it yet.
    shop.odds = menu.odds;

    // The free gift's badge on the main panel's shop button.
    if (engine::game_object* button = find_below(*m.main_panel, "Panel_Manager.Open_shop_panel")) {
        // The main panel must exist before the shop is built, since the badge hangs on its button.
        // If the button isn't found, free and count_add_free_t are not set here, so code that uses
        // them has to allow for that.
        engine::game_object& badge = scene_kit::placed(*button, "free", {1, 0}, {-18, 18}, {64, 64});
        // A deep red, so the white count reads on it.
        scene_kit::image(badge, "UI/Badge_dot", {0.8f, 0.3f, 0.3f, 1}).raycast_target = false;
        badge.set_active(false);
        shop.free = &badge;
        engine::game_object& count =
            scene_kit::placed(badge, "count_add_free_t", {0.5f, 0.5f}, {0, 0}, {60, 50});
        auto& t = scene_kit::plain_text(count, "", 32);
        t.bold = t.outline = true;
        shop.count_add_free_t = &t;
    }
    // Returns the object that carries Shop_panel, not the screen, which the manager already has.
    return holder;
}

}  // namespace game_scenes::menu_parts
