// The background shop: every menu background as a cell of a list in rows of three, each with its
// picture, and its price until it is owned; the frame marks the chosen one.
#include <string>

#include "menu/scroll_window.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_kit.h"
#include "shop/shop_background.h"

namespace game_scenes::menu_parts {

namespace {
// Builds the panel in which menu backgrounds are bought and chosen. build_shop_background_panel
// makes the panel, a hint and a scrolling list, adds the Shop_Background component, and then calls
// cell() once per background. Each cell is a button that reports its number to the component and
// leaves pointers to itself and its price text there, so the component must exist before the first
// cell. The selection frame is added last.
constexpr int row_length = 3;
constexpr float cell_width = 310, cell_height = 470, gap = 20;
constexpr float list_side = 30;
// The rows centred in the list's content.
constexpr float first_column = (engine::ui::canvas_width - 2 * list_side - side_scroll_bar_room -
                                row_length * cell_width - (row_length - 1) * gap) /
                               2;

void cell(Shop_Background& shop, engine::game_object& content, int n) {
    // Cells are placed by their centres: n = 4 is column 1 of row 1, so x is first_column + 330 +
    // 155 and y is 20 + 490 + 235 = 745.
    const float x =
        first_column + (cell_width + gap) * static_cast<float>(n % row_length) + cell_width * 0.5f;
    const float y = gap + (cell_height + gap) * static_cast<float>(n / row_length) + cell_height * 0.5f;
    engine::game_object& c = scene_kit::placed(content, "Shop_Background.Buy_" + std::to_string(n), {0, 0},
                                               {x, y}, {cell_width, cell_height});
    scene_kit::image(c, "UI/Panel_dark");
    // n is captured by value because the parameter is gone by the time of a press; shop is
    // captured by reference, so the component must outlive the buttons.
    scene_kit::animated_button(c, [&shop, n] { shop.Click(n); });
    // Child 0 holds the picture as its own child 0; child 1 is the price.
    engine::game_object& frame = scene_kit::filled(c, "Frame", 18, 18, 18, 110);
    engine::game_object& picture = scene_kit::filled(frame, "Picture");
    auto& image = scene_kit::image(picture, "");
    image.raycast_target = false;
    image.sliced = false;
    const bool gum = n == Shop_Background::gum_background;
    // Centred 55 above the cell's lower edge and 80 high, the tag covers 15 to 95 there; the
    // frame's lower inset of 110 keeps the picture clear of it.
    engine::game_object& tag = scene_kit::placed(c, "price", {0.5f, 1}, {0, -55}, {260, 80});
    scene_kit::image(tag, "UI/Panel_night").raycast_target = false;
    engine::game_object& icon = scene_kit::placed(tag, "Icon", {0, 0.5f}, {40, 0}, {62, 62});
    scene_kit::image(icon, gum ? "UI/Bubble_gum" : "UI/Coin").raycast_target = false;
    engine::game_object& figure = scene_kit::placed(tag, "Price", {0, 0.5f}, {150, 0}, {170, 70});
    // The icon, the figure, its colour and the stored tag all follow the same flag; change them
    // together or the shown price and the stored one part ways.
    const currency kind = gum ? currency::bubble_gum : currency::coins;
    auto& t = scene_kit::plain_text(
        figure, std::to_string(gum ? Shop_Background::gum_price : Shop_Background::coin_price), 44,
        price_tag::colour_of(kind));
    t.bold = t.outline = true;
    shop.background[static_cast<std::size_t>(n)] = &c;
    shop.price_tags[static_cast<std::size_t>(n)] = {
        kind, gum ? Shop_Background::gum_price : Shop_Background::coin_price, nullptr, &t};
}
}  // namespace

void build_shop_background_panel(menu_context& menu) {
    Panel_Manager& m = menu.manager;
    m.shop_background_panel = &full_screen_panel(menu, "shop_background_panel", "UI.Shop_Backgrounds");
    engine::game_object& panel = *m.shop_background_panel;
    engine::game_object& hint = scene_kit::placed(panel, "Hint", {0.5f, 0}, {0, 345}, {960, 60});
    scene_kit::label(hint, "UI.Backgrounds_Hint", 38, scene_kit::ink);

    engine::game_object& view = scene_kit::filled(panel, "Background_list", list_side, 400, list_side, 40);
    scene_kit::image(view, "UI/Panel_lilac", {1, 1, 1, 0.6f});
    // Rounds up so that an unfinished last row still gets its height: 7 backgrounds would give (7
    // + 2) / 3 = 3 rows and a content height of 20 + 3 * 490 = 1490.
    const int rows = (Shop_Background::count + row_length - 1) / row_length;
    const list_parts list =
        upright_list(view, "Background_content", gap + (cell_height + gap) * static_cast<float>(rows));
    engine::game_object& content = list.content;

    // The component is created after its cells, which it gathers then.
    engine::game_object& holder = panel.add_child("Shop_Background");
    holder.is_interface = true;
    auto& shop = holder.add_component<Shop_Background>();
    for (int n = 0; n < Shop_Background::count; ++n) cell(shop, content, n);
    engine::game_object& marker = scene_kit::filled(content, "chose", -8, -8, -8, -8);
    scene_kit::image(marker, "UI/Selection_frame").raycast_target = false;
    shop.chose = &marker;
    view.add_component<Scroll_window>().list = &list.scroll;
}

}  // namespace game_scenes::menu_parts
