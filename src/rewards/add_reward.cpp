/*
 * Queues rewards, shows them one at a time, and pays them into the save or announces them by
 * event. CheckAddReward queues a request that waits for the ad gate, while AddPrize queues one
 * already answered; Next_request passes the front one to Add_Reward once the screen is free. A tap
 * arrives at Show_open_chest, which reveals the next chest step or closes the view, and
 * Close_addReward starts the next request. showing_ spans that whole time, while no_click only
 * holds taps back briefly.
 */
#include "rewards/add_reward.h"

#include <string>

#include "core/event_manager.h"
#include "core/saturating.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "heroes/check_add_hero.h"
#include "platform/engine/handle.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "services/ads_game.h"

namespace {
void set_shown(engine::game_object* o, bool shown) {
    if (o) o->set_active(shown);
}
void set_text(engine::ui::text* t, const std::string& value) {
    if (t) t->set(value);
}
}  // namespace

void Add_reward::on_created() {
    listen_while_visible<&Add_reward::CheckAddReward>(Event_manager::addReward_event);
    listen_while_visible<&Add_reward::AddPrize>(Event_manager::showAdsPrize_event);
    listen_while_visible<&Add_reward::Chose_hero_add_power>(Event_manager::chose_add_power_event);
    // An entry's id is its index in the array, and Check_hero relies on this when it looks entries
    // up by hero id.
    for (std::size_t i = 0; i < hero.size(); ++i)
        if (hero[i]) hero[i]->id = static_cast<int>(i);
    // The hook holds a handle rather than a bare pointer, so a call that finds the component gone
    // adds nothing to the profile.
    Save::unsaved_holdings = [h = engine::handle<Add_reward>(this)](Save_json& profile) {
        if (const Add_reward* self = h.get()) self->add_unrevealed(profile);
    };
}

void Add_reward::on_destroyed() {
    // The menu closes (a mini-game opens, the game quits): what the chest still holds is the player's.
    Grant_unrevealed();
    Save::unsaved_holdings = nullptr;
}

// Returns true, after logging why, for a request that must not be queued. Counts from 0 to
// max_reward_count pass; for a chest or a hero the count is a kind or a table index, so it must
// also lie below the number of kinds or heroes.
bool Add_reward::Refused(Type_Reward kind, int count) const {
    std::string why;
    if (count < 0 || count > max_reward_count)
        why = "a count of " + std::to_string(count);
    else if (kind == Type_Reward::chest && count >= chest_roll::chest_kinds)
        why = "a chest of kind " + std::to_string(count) + ", not 0 to 4";
    else if (kind == Type_Reward::hero && count >= static_cast<int>(Resources_load::list_hero.size()))
        why = "hero " + std::to_string(count) + ", not in the hero table";
    if (why.empty()) return false;
    engine::log::warning("Add_reward: refused " + std::string(type_reward_name(kind)) + " with " + why);
    return true;
}

void Add_reward::CheckAddReward(Type_Reward kind, int count) {
    if (Refused(kind, count)) return;
    const std::uint64_t id = ++last_request_;
    // Queued before the gate is asked, since the gate may answer inside ask and
    // Interstitial_answered must find the id in the queue.
    requests_.push_back({kind, count, false, id});
    // The gate answers each request once, in order (at once when no gate is here or no ad is due).
    ADS_Game::requests.ask(engine::handle<engine::component>(this),
                           [this, id] { Interstitial_answered(id); });
    Next_request();
}

// Marks the request without moving it: if the second in line is answered first, it still waits
// until the front one is answered and closed.
void Add_reward::Interstitial_answered(std::uint64_t id) {
    for (request& r : requests_)
        if (r.id == id) r.answered = true;
    Next_request();
}

void Add_reward::AddPrize(int n) {
    static constexpr std::array<std::pair<Type_Reward, int>, 3> prizes{
        {{Type_Reward::power, 200}, {Type_Reward::coins, 60}, {Type_Reward::token, 2000}}};
    // n indexes the table above, so 0 pays 200 power, 1 pays 60 coins and 2 pays 2000 tokens;
    // anything else is logged and dropped.
    if (n < 0 || n >= static_cast<int>(prizes.size())) {
        engine::log::warning("Add_reward: no ad prize " + std::to_string(n));
        return;
    }
    // An ad offer pays without the interstitial gate, in its turn after any reward on screen.
    requests_.push_back({prizes[static_cast<std::size_t>(n)].first,
                         prizes[static_cast<std::size_t>(n)].second, true, ++last_request_});
    Next_request();
}

void Add_reward::Next_request() {
    if (showing_ || requests_.empty() || !requests_.front().answered) return;
    // A copy, because pop_front destroys the element a reference would point to.
    const request r = requests_.front();
    requests_.pop_front();
    Add_Reward(r.kind, r.count);
}

void Add_reward::Reset_grant() {
    cristal = false;
    item_count = 0;
    item_n = 0;
    set_shown(count_item, false);
    cristal_bonus_add = chest_active = hero_add = token_add = cristal_add = false;
    step_granted_.clear();
    next_hero_ = 0;
}

void Add_reward::Add_Reward(Type_Reward kind, int count) {
    // Set before any event is raised, so a reward requested by a listener waits in the queue
    // instead of replacing this one.
    showing_ = true;
    type_reward = kind;
    count_reward = count;
    // Must run before Reset_grant, which clears chest_active, the item counters and step_granted_
    // left by the previous reward.
    Grant_unrevealed();
    Event_manager::openReward_event.raise();
    Reset_grant();
    switch (kind) {
        case Type_Reward::chest:
            Start_chest(count);
            break;
        case Type_Reward::hero:
            Add_hero(count);
            break;
        case Type_Reward::cristal:
            Add_Cristal(count);
            break;
        case Type_Reward::power:
            Add_power_chose(count);
            break;
        case Type_Reward::coins:
            Add_Coint(count);
            break;
        case Type_Reward::token:
            Add_Token(count);
            break;
        case Type_Reward::multiplier:
            Add_multiplier(count);
            break;
        case Type_Reward::pass:
            set_shown(reward[pass_view], true);
            Event_manager::add_pass_event.raise();
            No_Click(0.5f);
            break;
        case Type_Reward::bubbleGum:
            set_shown(reward[bubble_gum_view], true);
            Count_up(bubbleGum_t, "+", count);
            saturating_add(Save::save.food_count, count);
            No_Click(0.5f);
            break;
    }
}

bool Add_reward::view_shown(int v) const {
    const engine::game_object* o = reward[static_cast<std::size_t>(v)];
    return o && o->active_self();
}

void Add_reward::Show_view(int v) {
    // The other views are hidden first, so view_shown can tell from the active flag which one is
    // on screen.
    Close_all_reward();
    engine::game_object* shown = reward[static_cast<std::size_t>(v)];
    set_shown(shown, true);
    // The item flies in.
    if (shown)
        if (auto* fly = shown->get_component<engine::animator>()) fly->play("Fly");
}

void Add_reward::Close_all_reward() {
    for (engine::game_object* v : reward) set_shown(v, false);
}

void Add_reward::Add_hero(int id) {
    hero_id = id;
    if (Check_Add_Hero::Check_Hero(id)) {
        // Already owned: nothing to show. Taps wait for the close, so it runs once.
        No_Click(0.2f);
        invoke("Close_addReward", 0.2f, [this] { Close_addReward(); });
        return;
    }
    No_Click(2.0f);
    Show_view(hero_view);
    // at() throws on an id outside the table; Refused has already turned such ids away for queued
    // hero rewards.
    Save::save.list_hero.push_back(Resources_load::list_hero.at(static_cast<std::size_t>(id)));
    Event_manager::add_hero_event.raise(id);
    Event_manager::add_New_hero_event.raise();
}

void Add_reward::Add_Cristal(int count) {
    cristal_count = count;
    Show_view(cristal_view);
    Count_up(count_cristal_t, "+", count);
    // Paid before the event is raised, so a listener that reads the save sees the new total. The
    // coin and token rewards keep the same order.
    saturating_add(Save::save.cristals_count, count);
    Event_manager::new_cristal_event.raise(count);
    No_Click(0.5f);
}

void Add_reward::Add_Coint(int count) {
    coint_count = count;
    Show_view(coins_view);
    Count_up(count_coint_t, "+", count);
    saturating_add(Save::save.coint_count, count);
    Event_manager::new_coint_event.raise(count);
    No_Click(0.5f);
}

void Add_reward::Add_Token(int count) {
    token_count = count;
    token_add = true;
    Show_view(token_view);
    Count_up(count_tokenX2_t, "+", count);
    saturating_add(Save::save.token_x2_count, count);
    Event_manager::add_tokenX2_reward_event.raise();
    No_Click(0.5f);
}

void Add_reward::Add_multiplier(int count) {
    multi_add = count;
    // The count is in hundredths and the division drops the remainder: 250 shows X2 and stores 2
    // if the saved multiplier is lower, while anything under 100 gives 0.
    const int multiple = multi_add / 100;
    Show_view(multi_view);
    set_text(count_multi_t, "X" + std::to_string(multiple));
    // A multiplier only ever raises the stored one.
    if (static_cast<float>(multiple) > Save::save.multiplier)
        Save::save.multiplier = static_cast<float>(multiple);
    Event_manager::add_multi_reward_event.raise();
    No_Click(0.5f);
}

// Pays nothing yet: the points wait in power_count until Chose_hero_add_power names an owned hero.
void Add_reward::Add_power_chose(int count) {
    power_count = count;
    set_text(count_power_add_panel_t, std::to_string(count));
    Show_view(chose_power_view);
    Check_hero();
    Event_manager::chose_hero_add_power_event.raise();
}

void Add_reward::Check_hero() {
    for (Hero_info_chose* entry : hero)
        if (entry) entry->object().set_active(false);
    // Ids without an entry in the array are skipped, and a hero listed twice just activates the
    // same entry again.
    for (const Hero& h : Save::save.list_hero)
        if (h.id >= 0 && h.id < static_cast<int>(hero.size()) && hero[static_cast<std::size_t>(h.id)])
            hero[static_cast<std::size_t>(h.id)]->object().set_active(true);
    // The owned entries first, in id order, so the list shows them side by side without gaps.
    int place = 0;
    // place advances only on active entries: with heroes 0, 3 and 5 owned, they get sibling
    // indices 0, 1 and 2.
    for (Hero_info_chose* entry : hero)
        if (entry && entry->object().active_self()) entry->object().set_sibling_index(place++);
}

void Add_reward::Chose_hero_add_power(int id) {
    // Only the choice on screen pays: a stray event once the points went to a hero pays nothing more.
    if (view_shown(chose_power_view) && Check_Add_Hero::Check_Hero(id)) Show_add_power(id, power_count);
    // Raised even when nothing was paid, so listeners learn that the choice is over either way.
    Event_manager::endChosePower_event.raise();
}

void Add_reward::Show_add_power(int id, int points) {
    No_Click(0.5f);
    // Replacing the choice view is what makes a second choice event fail the view_shown test in
    // Chose_hero_add_power.
    Show_view(power_view);
    if (Check_Add_Hero::Check_Hero(id)) Event_manager::add_power_event.raise(id, points);
    Count_up(count_power_t, "+", points);
}

// Blocks can overlap: one of 2 s followed 1 s later by one of 0.5 s ends 1.5 s after the first
// began.
void Add_reward::No_Click(float seconds) {
    no_click = true;
    // Never cancelled: the earliest pending unblock ends the block.
    invoke("Click_active", seconds, [this] { Click_active(); });
}

void Add_reward::Show_open_chest() {
    if (tap_ripple) tap_ripple->play("Tap");  // every tap is answered on screen, a blocked one too
    if (no_click) return;
    if (chest_active) {
        Reveal_step();
        return;
    }
    // The hero choice can't be tapped away, because closing it here would drop points that no hero
    // has received yet.
    if (view_shown(chose_power_view)) return;
    Close_addReward();
}

void Add_reward::Close_addReward() {
    Close_all_reward();
    set_shown(count_item, false);
    chest_active = false;
    // Cleared before Next_request, which returns at once while showing_ is set. The close event
    // goes out first, so listeners hear of this close before Next_request opens another reward.
    showing_ = false;
    Event_manager::close_addReward_event.raise();
    Next_request();
}

// The shown amount counts up from 0 over 0.4 s, so an item lands rather than appears.
void Add_reward::Count_up(engine::ui::text* t, const std::string& prefix, int target) {
    if (!t) return;
    constexpr float seconds = 0.4f;
    t->set(prefix + "0");
    // One set of fields serves every counting text, so the running routine is stopped before a new
    // one starts.
    count_up_text_ = t;
    count_up_prefix_ = prefix;
    count_up_target_ = target;
    count_up_started_ = engine::runtime::current().time().time;
    stop_routine("ICount_up");
    // Each run returns the delay until the next, or nullopt to finish.
    start_routine("ICount_up", 0, [this]() -> std::optional<float> {
        if (!count_up_text_) return std::nullopt;
        const double elapsed = engine::runtime::current().time().time - count_up_started_;
        const double part = elapsed >= seconds ? 1.0 : elapsed / seconds;
        // Follows elapsed time rather than the number of runs, so slow frames don't lengthen it: a
        // target of 200 shows 50 after 0.1 s. The last run writes the target itself, free of
        // rounding.
        const int shown = static_cast<int>(static_cast<double>(count_up_target_) * part);
        count_up_text_->set(count_up_prefix_ + std::to_string(part >= 1.0 ? count_up_target_ : shown));
        if (part >= 1.0) return std::nullopt;
        return 1.0f / 60.0f;
    });
}
