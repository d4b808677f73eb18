/*
 * Fills the background cells, then sells or selects them against the saved profile. on_created
 * sets the pictures and finds the price labels that Show later hides. Click changes the profile
 * first, raises the matching event, and ends in Show so that labels, price tags and marker follow
 * the new state.
 */
#include "shop/shop_background.h"

#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "platform/engine/ui/image.h"

// Relies on the cell layout: child 0 is the frame with the picture as its own child 0, and child 1
// is the price.
void Shop_Background::on_created() {
    listen_while_visible<&Shop_Background::Show>(Event_manager::open_shop_background_event);
    for (int j = 0; j < count; ++j) {
        engine::game_object* cell = background[static_cast<std::size_t>(j)];
        if (!cell) continue;
        price[static_cast<std::size_t>(j)] = cell->child(1);
        engine::game_object* frame = cell->child(0);
        engine::game_object* picture = frame ? frame->child(0) : nullptr;
        if (auto* image = picture ? picture->get_component<engine::ui::image>() : nullptr) {
            image->picture = Resources_load::Show_Background(j);
            image->tint = Resources_load::Show_Background_Color(j).to_color();
        }
    }
}

// An index outside the saved list counts as not owned, so a short list from a profile reads
// without trouble.
bool Shop_Background::owned(int n) {
    const auto& bought = Save::save.buyBackground;
    return n >= 0 && static_cast<std::size_t>(n) < bought.size() && bought[static_cast<std::size_t>(n)];
}

void Shop_Background::Show() {
    for (int i = 0; i < count; ++i) {
        if (auto* label = price[static_cast<std::size_t>(i)]; label && owned(i)) label->set_active(false);
        price_tags[static_cast<std::size_t>(i)].refresh();
    }
    const int n = Save::save.background_n;
    // With no valid choice the marker stays where it was.
    if (!chose || n < 0 || n >= count || !background[static_cast<std::size_t>(n)]) return;
    chose->set_parent(background[static_cast<std::size_t>(n)]);
    // Position and scale are reset so the marker sits at the new cell's origin at normal size.
    chose->layout.position = {0, 0};
    chose->scale = {1, 1};
}

void Shop_Background::Click(int n) {
    if (block_click || n < 0 || n >= count) return;
    // Taken before the outcome is known, so a refused tap also holds the lock for a second.
    block_click = true;
    invoke("NoBlock", click_lock_seconds, [this] { block_click = false; });
    Save_json& s = Save::save;
    // Must come before the writes to buyBackground[i]: a list of 10 grows to 17, the added entries
    // unowned.
    if (s.buyBackground.size() < static_cast<std::size_t>(count)) s.buyBackground.resize(count, false);
    const auto i = static_cast<std::size_t>(n);
    if (owned(n)) {
        s.background_n = n;
        // Raised after background_n is set, so listeners read the new choice.
        Event_manager::chose_background_event.raise();
    } else if (n == gum_background) {
        if (s.food_count < gum_price) {
            Event_manager::no_bubbleGum_event.raise();
        } else {
            s.food_count -= gum_price;
            s.background_n = n;
            s.buyBackground[i] = true;
            Event_manager::chose_background_event.raise();
        }
    } else if (s.coint_count < coin_price) {
        Event_manager::no_coint_event.raise();
    } else {
        s.coint_count -= coin_price;
        s.background_n = n;
        s.buyBackground[i] = true;
        Event_manager::chose_background_event.raise();
    }
    Show();
}
