/*
 * Runs the free offer and the shop's purchases on the saved profile. Init settles the stored offer
 * and starts the hidden tick; Show swaps that for the shown tick, and Close_Shop swaps back.
 * New_Free and Add_Free write the offer's fields first and then redraw through Show and
 * Check_free. Each purchase takes the shared tap lock, checks the balance, charges it, and then
 * raises addReward_event with the grant.
 */
#include "shop/shop_panel.h"

#include <string>

#include "core/check_time.h"
#include "core/event_manager.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "heroes/check_add_hero.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "shop/chest_odds_view.h"
#include "shop/countdown_text.h"

namespace sc = shop_catalogue;

namespace {
// Routines are started and stopped by these names, so both calls must use the same one.
constexpr const char* hidden_tick = "ITimer";
constexpr const char* shown_tick = "IShow";
constexpr const char* unlock = "NoBlock";
constexpr float tick_seconds = 1.0f;

bool has(std::int32_t held, int price) {
    return held >= price;
}

// Whether the gift on offer is one the shop could have drawn: a damaged or made-up profile may hold
// any amount, which the reward panel would refuse after the gift was marked taken.
bool drawable(const Save_json& s) {
    // The kind decides the range: a count of 40 fits coins, 15 to 55, but not crystals, 5 to 15.
    if (s.shop_free != 0)
        return s.shop_free_count >= sc::free_cristals_min && s.shop_free_count <= sc::free_cristals_max;
    return s.shop_free_count >= sc::free_coins_min && s.shop_free_count <= sc::free_coins_max;
}
}  // namespace

void Shop_panel::on_created() {
    listen_while_visible<&Shop_panel::New_Free>(Event_manager::new_shop_free_event);
    listen_while_visible<&Shop_panel::Close_Shop>(Event_manager::open_main_panel_event);
    listen_while_visible<&Shop_panel::Show>(Event_manager::open_shop_panel_event);
    if (scrollbar) scrollbar->on_value_changed.connect<&Shop_panel::ShowScroll>(this);
}

// Undoes the connection made in on_created, so the scrollbar does not keep calling a destroyed
// panel.
void Shop_panel::on_destroyed() {
    if (scrollbar) scrollbar->on_value_changed.disconnect<&Shop_panel::ShowScroll>(this);
}

void Shop_panel::Init() {
    // When new_game is set the stored offer is kept if it still holds good; when it is not, an
    // offer is drawn at once.
    if (Save::save.new_game) {
        // A taken offer whose half hour ran out while the game was closed is drawn anew here.
        CheckTime::Shop_free();
        // Tested after the clock call above, which may have replaced the offer. A taken offer is
        // not tested, since its count will not be paid again.
        if (!Save::save.shop_free_add && !drawable(Save::save)) {
            engine::log::warning("Shop_panel: free gift of " + std::to_string(Save::save.shop_free_count) +
                                 (Save::save.shop_free != 0 ? " crystals" : " coins") +
                                 " is out of its range; a new one is drawn");
            New_Free();
        }
        Check_free();
    } else {
        New_Free();
    }
    start_hidden_tick();
}

void Shop_panel::start_hidden_tick() {
    // Stopped first, so a repeated call does not leave two ticks running.
    stop_routine(hidden_tick);
    start_routine(hidden_tick, tick_seconds, []() -> std::optional<float> {
        // An offer that is not taken renews when its time runs out; a taken one is looked at only
        // when the panel shows it, or at the next start.
        if (!Save::save.shop_free_add) CheckTime::Shop_free();
        return tick_seconds;
    });
}

void Shop_panel::start_shown_tick() {
    stop_routine(shown_tick);
    start_routine(shown_tick, tick_seconds, [this]() -> std::optional<float> {
        Timer();
        return tick_seconds;
    });
}

// Draws an offer, stores it with its deadline, then redraws. The fields must be complete before
// Show, which reads them.
void Shop_panel::New_Free() {
    auto& random = engine::runtime::current().random();
    Save_json& s = Save::save;
    // Cleared before Show: the Timer call in there then writes the free text and returns without
    // asking the clock again, which would otherwise lead back here.
    s.shop_free_add = false;
    // 0 stands for coins and 1 for crystals; the readers of this field treat any value other than
    // 0 as crystals.
    s.shop_free = random.range(0, 1);
    s.shop_free_count = s.shop_free == 1 ? random.range(sc::free_cristals_min, sc::free_cristals_max)
                                         : random.range(sc::free_coins_min, sc::free_coins_max);
    // The half hour runs from the draw; Add_Free starts it afresh when the gift is taken.
    s.dateTime_shop_free = CheckTime::NewTimerDateTimeString(sc::free_minutes, 0, 0);
    Show();
    Check_free();
}

void Shop_panel::Check_free() {
    if (!free) return;
    if (!Save::save.shop_free_add) {
        free->set_active(true);
        if (count_add_free_t) count_add_free_t->set("1");
    } else {
        free->set_active(false);
    }
}

void Shop_panel::Add_Free() {
    // The lock comes before the taken test, so tapping a taken offer also uses up the second.
    if (!Check_Block()) return;
    Save_json& s = Save::save;
    if (s.shop_free_add) return;
    // Marked taken before the reward is raised, so a repeated call cannot pay the same gift twice.
    s.shop_free_add = true;
    // Must precede Show: its Timer asks the clock about a taken offer, and an old deadline already
    // past would draw a new gift and change the kind and count paid below.
    s.dateTime_shop_free = CheckTime::NewTimerDateTimeString(sc::free_minutes, 0, 0);
    Show();
    Check_free();
    const Type_Reward kind = s.shop_free != 0 ? Type_Reward::cristal : Type_Reward::coins;
    Event_manager::addReward_event.raise(kind, s.shop_free_count);
}

void Shop_panel::Timer() {
    if (!timer_t) return;
    if (!Save::save.shop_free_add) {
        timer_t->set_key("Shop.Free");
        return;
    }
    // More than a query: this call can replace the offer, so the flag is read again after it.
    const CheckTime::time_left left = CheckTime::Shop_free();
    // A run-out timer drew a new offer inside that call, which already wrote the text; the time
    // measured before it must not overwrite it.
    if (!Save::save.shop_free_add) {
        timer_t->set_key("Shop.Free");
        return;
    }
    timer_t->set(countdown_text(left));
}

void Shop_panel::Show() {
    // Show also runs as a plain redraw, from New_Free and Add_Free; the flag keeps those calls
    // from restarting the tick.
    if (!show) {
        show = true;
        start_shown_tick();
        stop_routine(hidden_tick);
    }
    // Runs before the count and icons are set, because it may draw a new offer that they must
    // show.
    Timer();
    const Save_json& s = Save::save;
    if (count_free_t) count_free_t->set(std::to_string(s.shop_free_count));
    if (icon_1) icon_1->set_active(s.shop_free == 0);
    if (icon_2) icon_2->set_active(s.shop_free != 0);
    Check_Buy();
    if (block) block->set_active(s.shop_free_add);
    // Heroes owned from each chest kind against the number that kind holds, as in "3/12".
    for (int i = 0; i < static_cast<int>(hero_count_t.size()); ++i)
        if (auto* t = hero_count_t[static_cast<std::size_t>(i)])
            t->set(std::to_string(Count_Hero(i)) + "/" + std::to_string(Resources_load::Count_Chest_Hero(i)));
}

void Shop_panel::Close_Shop() {
    // The main panel can open while the shop is not shown; the ticks are then left alone.
    if (!show) return;
    show = false;
    stop_routine(shown_tick);
    start_hidden_tick();
}

int Shop_panel::Count_Hero(int n) {
    int count = 0;
    for (const Hero& h : Save::save.list_hero)
        if (h.chest_n == n) ++count;
    return count;
}

// An unset marker is skipped, but the slot itself is not checked: callers must stay within 0 to
// 15.
void Shop_panel::set_marker(int slot, bool shown) {
    if (auto* marker = buy_ok[static_cast<std::size_t>(slot)]) marker->set_active(shown);
}

void Shop_panel::Check_Buy() {
    const Save_json& s = Save::save;
    set_marker(sc::marker_free, !s.shop_free_add);
    set_marker(sc::marker_power, has(s.cristals_count, sc::power_price));
    set_marker(sc::marker_token, has(s.cristals_count, sc::token_price));
    set_marker(sc::marker_coint, has(s.cristals_count, sc::coint_price));
    set_marker(sc::marker_cristal, has(s.coint_count, sc::cristal_price));
    // All chest kinds cost the same, so slots 5 to 9 switch together.
    for (int k = 0; k < sc::chest_kinds; ++k)
        set_marker(sc::marker_chest + k, has(s.coint_count, sc::chest_price));
    // With the catalogue's figures, i = 2 is hero 118 at 15000 gum, marked in slot 12.
    for (int i = 0; i < sc::hero_offers; ++i)
        CheckBuy_Skin(idHero[static_cast<std::size_t>(i)], i, sc::marker_hero + i,
                      priceHero[static_cast<std::size_t>(i)]);
    set_marker(sc::marker_gum, has(s.food_count, sc::gum_exchange_price));
    for (const price_tag& tag : price_tags) tag.refresh();
}

// Ownership swaps the cover for the price and disables the button. The marker needs both: the hero
// not owned and enough gum for the price.
void Shop_panel::CheckBuy_Skin(int id, int block_n, int buy_ok_n, int price) {
    const auto i = static_cast<std::size_t>(block_n);
    const bool owned = Check_Add_Hero::Check_Hero(id);
    if (block_skin[i]) block_skin[i]->set_active(owned);
    if (price_skin[i]) price_skin[i]->set_active(!owned);
    if (hero_button[i] && hero_button[i]->button) hero_button[i]->button->interactable = !owned;
    set_marker(buy_ok_n, !owned && has(Save::save.food_count, price));
}

// Tests and takes the lock in one call: true for the first tap, then false for a second. The lock
// is shared, so buying power also holds back a chest tapped right after it, without a notice.
bool Shop_panel::Check_Block() {
    if (block_click) return false;
    block_click = true;
    invoke(unlock, sc::click_lock_seconds, [this] { NoBlock(); });
    return true;
}

void Shop_panel::NoBlock() {
    block_click = false;
}

// The pattern of the other purchases. With 100 crystals, 95 are taken and 5 remain before the 220
// power is raised, so listeners see the balance already charged. A refusal charges nothing but
// still uses the lock.
void Shop_panel::Buy_power() {
    if (!Check_Block()) return;
    if (!has(Save::save.cristals_count, sc::power_price)) {
        Event_manager::no_cristal_event.raise();
        return;
    }
    Save::save.cristals_count -= sc::power_price;
    Event_manager::addReward_event.raise(Type_Reward::power, sc::power_grant);
}

void Shop_panel::Buy_token() {
    if (!Check_Block()) return;
    // Holding exactly the price is enough: 50 crystals buy the tokens and leave 0.
    if (!has(Save::save.cristals_count, sc::token_price)) {
        Event_manager::no_cristal_event.raise();
        return;
    }
    Save::save.cristals_count -= sc::token_price;
    Event_manager::addReward_event.raise(Type_Reward::token, sc::token_grant);
}

void Shop_panel::Buy_coint() {
    if (!Check_Block()) return;
    if (!has(Save::save.cristals_count, sc::coint_price)) {
        Event_manager::no_cristal_event.raise();
        return;
    }
    Save::save.cristals_count -= sc::coint_price;
    Event_manager::addReward_event.raise(Type_Reward::coins, sc::coint_grant);
}

// Not the mirror of Buy_coint: 100 crystals give 500 coins, but 600 coins are needed to get 100
// crystals back, so a round trip costs 100 coins.
void Shop_panel::Buy_cristal() {
    if (!Check_Block()) return;
    if (!has(Save::save.coint_count, sc::cristal_price)) {
        Event_manager::no_coint_event.raise();
        return;
    }
    Save::save.coint_count -= sc::cristal_price;
    Event_manager::addReward_event.raise(Type_Reward::cristal, sc::cristal_grant);
}

// Charges 5000 gum and raises 4000 coins as an ordinary coin reward.
void Shop_panel::Buy_CointBubbleGum() {
    if (!Check_Block()) return;
    if (!has(Save::save.food_count, sc::gum_exchange_price)) {
        Event_manager::no_bubbleGum_event.raise();
        return;
    }
    Save::save.food_count -= sc::gum_exchange_price;
    Event_manager::addReward_event.raise(Type_Reward::coins, sc::gum_exchange_grant);
}

void Shop_panel::Buy_chest(int n) {
    if (!Check_Block()) return;
    if (!has(Save::save.coint_count, sc::chest_price)) {
        Event_manager::no_coint_event.raise();
        return;
    }
    // The kind is checked before the charge, so a wrong index costs nothing.
    if (n < 0 || n >= sc::chest_kinds) {
        engine::log::warning("Shop_panel: no chest of kind " + std::to_string(n) + "; nothing charged");
        return;
    }
    Save::save.coint_count -= sc::chest_price;
    // For a chest the second argument is its kind, not an amount; one chest is granted per call.
    Event_manager::addReward_event.raise(Type_Reward::chest, n);
    Event_manager::buyChest_event.raise(n);
}

void Shop_panel::Buy_Hero(int n) {
    if (!Check_Block()) return;
    // Comes before the price test, since n indexes both offer arrays.
    if (n < 0 || n >= sc::hero_offers) return;
    const auto i = static_cast<std::size_t>(n);
    // The price is tested first: a player short of gum hears so even for a hero already owned.
    if (!has(Save::save.food_count, priceHero[i])) {
        Event_manager::no_bubbleGum_event.raise();
        return;
    }
    if (Check_Add_Hero::Check_Hero(idHero[i])) return;
    // The offer ids are public fields that can be changed after construction, so the id is checked
    // against the hero table before gum is taken.
    if (idHero[i] < 0 || idHero[i] >= static_cast<int>(Resources_load::list_hero.size())) {
        engine::log::warning("Shop_panel: hero offer " + std::to_string(n) + " names hero " +
                             std::to_string(idHero[i]) + ", who is not in the hero table; nothing charged");
        return;
    }
    // With the default offers, n = 0 takes 5000 gum and grants hero 117.
    Save::save.food_count -= priceHero[i];
    Event_manager::addReward_event.raise(Type_Reward::hero, idHero[i]);
}

void Shop_panel::Odds(int n) {
    if (odds) odds->Show(n);
}

// Each arrow hides near its own end: at 0.5 both show, at exactly 0.15 the left one is hidden, and
// at exactly 0.85 the right one still shows.
void Shop_panel::ShowScroll(float value) {
    if (left) left->set_active(value > 0.15f);
    if (right) right->set_active(value <= 0.85f);
}

void Shop_panel::Open_Panel(float n) {
    if (scrollbar) scrollbar->set_value(n);
}
