// Price tags in the real menu scene: every button that takes a price shows it in its currency's
// colour, and looks disabled (a dimmed face, a greyed figure) while the player holds one short of it.
#include <gtest/gtest.h>

#include "shop/price_tag.h"
#include "shop_fixture.h"

namespace {

struct price_tags : shop_test::shop_fixture {
    // The figure on the button's price plate.
    static engine::ui::text* figure_in(engine::game_object& o) {
        if (o.name() == "Price") return o.get_component<engine::ui::text>();
        for (const auto& c : o.children())
            if (auto* found = figure_in(*c)) return found;
        return nullptr;
    }
};

bool same(engine::color a, engine::color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(price_tags, a_price_one_short_of_the_purse_looks_disabled_and_the_exact_one_does_not) {
    struct button_case {
        const char* name;
        currency kind;
        int price;
        // A background cell and the pass's button (its caption stands on the face) grey the figure only.
        bool face_dims;
        engine::Event<>* refresh;
    };
    const button_case cases[] = {
        {"Shop_panel.Buy_power", currency::cristals, 95, true, &Event_manager::open_shop_panel_event},
        {"Shop_panel.Buy_chest_2", currency::coins, 150, true, &Event_manager::open_shop_panel_event},
        {"Shop_panel.Buy_Hero_1", currency::bubble_gum, 10000, true, &Event_manager::open_shop_panel_event},
        {"Shop_Background.Buy_4", currency::coins, 520, false, &Event_manager::open_shop_background_event},
        {"Shop_Background.Buy_16", currency::bubble_gum, 30000, false,
         &Event_manager::open_shop_background_event},
        {"Pass_panel.Buy_lv", currency::cristals, 50, true, &Event_manager::open_pass_panel_event},
        {"Pass_panel.Buy_pass", currency::cristals, 400, false, &Event_manager::open_pass_panel_event},
    };
    player(0, 0, 0);
    Save::save.buyBackground.assign(17, false);
    open_main();
    // The background shop serves its event only while it is open; the shop and the pass always do.
    tap("Panel_Manager.Open_shop_panel");
    run_frames(10);
    tap("Panel_Manager.Open_Shop_Backgound_panel");
    run_frames(10);
    for (const button_case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::game_object& button = get(c.name);
        const engine::ui::image* face = button.get_component<engine::ui::image>();
        const engine::ui::text* found = figure_in(button);
        ASSERT_NE(found, nullptr);
        const engine::ui::text& figure = *found;
        ASSERT_EQ(figure.value(), std::to_string(c.price));
        for (int held : {c.price - 1, c.price}) {
            SCOPED_TRACE("holding " + std::to_string(held));
            Save::save.cristals_count = Save::save.coint_count = Save::save.food_count = 100000;
            price_tag::purse(c.kind) = held;
            c.refresh->raise();
            const bool can_pay = held >= c.price;
            EXPECT_EQ(same(figure.tint, price_tag::colour_of(c.kind)), can_pay);
            if (c.face_dims) {
                ASSERT_NE(face, nullptr);
                EXPECT_EQ(same(face->tint, {1, 1, 1, 1}), can_pay);
            }
        }
    }
}

}  // namespace
