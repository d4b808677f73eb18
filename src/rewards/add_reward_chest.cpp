// The chest branch of the reward panel: the content is rolled whole when the chest opens (moving the
// profile's weights at once), then each tap reveals one item and writes it into the profile, and a
// summary lays out the whole chest.
#include <algorithm>
#include <string>

#include "core/event_manager.h"
#include "core/saturating.h"
#include "core/save.h"
#include "data/resources_load.h"
#include "heroes/check_add_hero.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "rewards/add_reward.h"

namespace {

using chest_roll::step;

// Lets the roll draw from the engine's generator. It keeps a reference, so the random source must
// outlive it; Open_chest makes one for a single roll.
struct engine_draws : chest_roll::draws {
    engine::random_source& random;
    explicit engine_draws(engine::random_source& r) : random(r) {}
    int range(int lo, int hi) override { return random.range(lo, hi); }
};

void set_shown(engine::game_object* o, bool shown) {
    if (o) o->set_active(shown);
}

std::string localized(const std::string& key) {
    return engine::runtime::has_current() ? engine::runtime::current().localization().text(key) : key;
}

// Which entry of its kind the step at `index` reveals: the steps of that kind before it.
std::size_t entry_of(const std::vector<step>& steps, std::size_t index) {
    // For steps coins, main_power, main_cristal, main_power and index 3, one main_power comes
    // earlier, so the answer is 1 and the step reads main_power[1].
    return static_cast<std::size_t>(
        std::count(steps.begin(), steps.begin() + static_cast<long>(index), steps[index]));
}

// Points for a hero that is not in the profile's list are dropped without a message.
void add_power(Save_json& profile, int hero_id, int points) {
    for (Hero& h : profile.list_hero)
        if (h.id == hero_id) {
            saturating_add(h.power, points);
            return;
        }
}

// The summary's main block sits this far below the panel's top with a bonus block under it, and
// lower, centred, without one.
constexpr float main_block_with_bonus = 358;
constexpr float main_block_alone = 600;
constexpr int chest_open_cue = 6;

}  // namespace

// Clears the power cursors and gives the counters starting values, then Open_chest rolls and
// overwrites the counters with the real ones. item_n and next_hero_ are not touched here, yet
// Reveal_step reads its place from them, so both must be 0 before the first tap.
void Add_reward::Start_chest(int kind) {
    No_Click(0.5f);
    chest_active = true;
    chest_n = kind;
    show_power = show_power_bonus = 0;
    item_show_count = 1;
    item_bonus_count = chest_roll::bonus_rolls;
    item_count = chest_roll::main_draws;
    power_min = chest_roll::power_min;
    power_max = chest_roll::power_max + 1;
    Show_view(chest_view);
    if (chest_i && kind >= 0 && kind < chest_roll::chest_kinds)
        chest_i->picture = chest_s[static_cast<std::size_t>(kind)];
    if (chest_anima) chest_anima->play("Idle");
    Open_chest();
}

void Add_reward::Open_chest() {
    engine_draws draws(engine::runtime::current().random());
    // The roll only reads the profile; its outcome lands in chest_, which stays empty for a kind
    // outside 0..4, and then Reveal_step and End_panel return early.
    chest_ = chest_roll::roll(chest_n, Save::save.chest_chance, Save::save.list_hero,
                              Resources_load::list_hero, draws);
    if (!chest_) {
        engine::log::warning("Add_reward: no chest of kind " + std::to_string(chest_n));
        chest_active = false;
        Close_addReward();
        return;
    }
    const chest_roll::content& c = *chest_;
    if (c.weight_resets > 0)
        engine::log::warning("Add_reward: the chest weights were unusable and were put back to the base");
    if (c.lost_rolls > 0)
        engine::log::warning("Add_reward: a bonus roll found no outcome in " +
                             std::to_string(chest_roll::max_attempts) + " attempts and gave nothing");
    // Stored at the roll, not at the end of the reveal, so the moved weights are in the profile
    // before an item of this chest is paid and before open_chest_event is heard.
    Save::save.chest_chance.assign(c.weights_after.begin(), c.weights_after.end());
    coint_count = c.coins;
    cristal_count = c.cristal_count;
    cristal = c.cristal_count > 0;
    cristal_add = c.cristal_main;
    cristal_bonus_add = c.cristal_bonus;
    token_count = c.token_count;
    hero_add = !c.heroes.empty();
    hero_id = hero_add ? c.heroes.front() : 0;
    // Counts steps rather than draws: coins plus three power draws that hit heroes 4, 7 and 4 give
    // main_items 3, because the second draw for hero 4 adds its points to the first entry.
    item_show_count = c.main_items;
    count_bonus = c.bonus_items;
    item_bonus_count = 0;
    // One flag per step, lined up with c.steps by index; a false one is what add_unrevealed and
    // Grant_unrevealed still have to write.
    step_granted_.assign(c.steps.size(), false);
    // The counter reads right from its first showing, before the coins land.
    if (count_t) count_t->set_key("AddReward.Item_count");
    if (item_count_t) item_count_t->set(std::to_string(item_show_count));
    if (item_coint_i) item_coint_i->tint = main_marker;
    last_chest = c;
    Event_manager::open_chest_event.raise();
}

// One call handles one tap, with item_n as the cursor into the steps. A chest of five steps takes
// seven calls: item_n 0 to 4 reveal, 5 shows the summary, and the next one closes the panel.
void Add_reward::Reveal_step() {
    no_click = true;  // each step schedules its own unblock
    if (!chest_) return;
    const chest_roll::content& c = *chest_;
    const std::size_t i = static_cast<std::size_t>(item_n);
    if (i < c.steps.size()) {
        set_shown(count_item, true);
        switch (c.steps[i]) {
            case step::coins:
                if (chest_anima) chest_anima->play("Open");
                Event_manager::sound_event.raise(chest_open_cue);  // the burst has its sound too
                for (engine::animator* a : burst)
                    if (a) a->play("Burst");
                // The coins are paid 0.3 seconds after the tap and their flag is set only then, so
                // a save during the wait still adds them through add_unrevealed. item_n has
                // already moved on when this runs, hence the index is captured by value.
                invoke("Add_Coint", 0.3f, [this, i] {
                    step_granted_[i] = true;
                    Add_Coint(chest_->coins);
                    Show_item();
                });
                break;
            case step::main_power: {
                // The roll pushes a new power entry together with its step, so counting from 0 the
                // n-th main_power step belongs to main_power[n]; show_power counts the ones
                // already revealed.
                const chest_roll::power_entry e = c.main_power[static_cast<std::size_t>(show_power)];
                // Marked before the grant, so a save made while Show_add_power runs does not add
                // these points through add_unrevealed as well.
                step_granted_[i] = true;
                Show_add_power(e.hero_id, e.points);
                ++show_power;
                Show_item();
                break;
            }
            case step::main_cristal:
                step_granted_[i] = true;
                Add_Cristal(c.cristal_count);
                Show_item();
                break;
            case step::bonus_power: {
                const chest_roll::power_entry e = c.bonus_power[static_cast<std::size_t>(show_power_bonus)];
                step_granted_[i] = true;
                Show_add_power(e.hero_id, e.points);
                ++show_power_bonus;
                Show_bonus_item();
                break;
            }
            case step::bonus_cristal:
                step_granted_[i] = true;
                Add_Cristal(c.cristal_count);
                Show_bonus_item();
                break;
            case step::tokens:
                step_granted_[i] = true;
                Add_Token(c.token_count);
                Show_bonus_item();
                break;
            case step::hero: {
                // The cursor moves even when the hero turns out to be owned, so a following hero
                // step reads its own entry.
                const int id = c.heroes[next_hero_++];
                step_granted_[i] = true;
                // Rolled heroes are never owned; if one became owned meanwhile, the reveal goes on.
                if (Check_Add_Hero::Check_Hero(id))
                    No_Click(0.5f);
                else
                    Add_hero(id);
                Show_bonus_item();
                break;
            }
        }
    } else if (view_shown(summary_view)) {
        Close_addReward();
        return;
    } else {
        No_Click(0.5f);
        End_panel();
    }
    ++item_n;
}

void Add_reward::Show_item() {
    if (count_t) count_t->set_key("AddReward.Item_count");
    --item_show_count;
    if (item_count_t) item_count_t->set(std::to_string(item_show_count));
    if (item_coint_i) item_coint_i->tint = main_marker;
}

// The roll places the bonus steps after the main ones, so the label and tint change here once the
// main counter has run down to 0.
void Add_reward::Show_bonus_item() {
    if (count_t) count_t->set_key("AddReward.Bonus_count");
    --count_bonus;
    if (item_count_t) item_count_t->set(std::to_string(count_bonus));
    if (item_coint_i) item_coint_i->tint = bonus_marker;
}

// Shows what the chest held and pays nothing. Each kind has fixed cells: coins 0, main crystals 1,
// main power 2 to 4, bonus power 6 to 8, heroes 9, bonus crystals 10, tokens 11.
void Add_reward::End_panel() {
    if (!chest_) return;
    const chest_roll::content& c = *chest_;
    Show_view(summary_view);
    set_shown(count_item, false);
    // A cell left shown by an earlier chest would otherwise be given a place by Arrange_summary.
    for (engine::game_object* cell : reward_add) set_shown(cell, false);
    auto cell = [this](std::size_t n, const std::string& text) {
        set_shown(reward_add[n], true);
        if (reward_add_t[n]) reward_add_t[n]->set(text);
    };
    auto icon = [this](std::size_t n, int id) {
        if (icon_hero_end[n]) icon_hero_end[n]->picture = Resources_load::Check_Hero_Icon(id);
    };
    cell(0, std::to_string(c.coins));
    if (c.cristal_main) cell(1, std::to_string(c.cristal_count));
    for (std::size_t i = 0; i < c.main_power.size() && i < 3; ++i) {
        cell(2 + i, std::to_string(c.main_power[i].points));
        icon(i, c.main_power[i].hero_id);
    }
    // The limit of three keeps the groups apart: a fourth entry would land in cell 9 and icon 7,
    // which belong to the heroes.
    for (std::size_t j = 0; j < c.bonus_power.size() && j < 3; ++j) {
        cell(6 + j, std::to_string(c.bonus_power[j].points));
        icon(4 + j, c.bonus_power[j].hero_id);
    }
    if (!c.heroes.empty()) {
        // Every new hero of the chest, by name.
        std::string names;
        for (int id : c.heroes)
            names += (names.empty() ? "" : "\n") + localized("Hero.Name_" + std::to_string(id));
        cell(9, names);
        icon(7, c.heroes.front());
        if (info_add_hero_t) info_add_hero_t->set_key("AddHero.Unlock");
    }
    if (c.cristal_bonus) cell(10, std::to_string(c.cristal_count));
    if (c.token_count > 0) cell(11, std::to_string(c.token_count));
    if (main_mass) main_mass->layout.position.y = c.has_bonus() ? main_block_with_bonus : main_block_alone;
    set_shown(bonus_mass, c.has_bonus());
    Arrange_summary();
    Event_manager::end_Addreward_event.raise();
}

// The shown cells of each block side by side, three to a row, centred; hidden ones leave no gap.
void Add_reward::Arrange_summary() {
    for (engine::game_object* block : {main_mass, bonus_mass}) {
        if (!block) continue;
        std::vector<engine::game_object*> shown;
        for (const auto& child : block->children())
            if (child->active_self() && child->name().starts_with("reward_add_"))
                shown.push_back(child.get());
        constexpr std::size_t per_row = 3;
        for (std::size_t n = 0; n < shown.size(); ++n) {
            const std::size_t row = n / per_row;
            const std::size_t in_row = std::min(per_row, shown.size() - row * per_row);
            const float width = shown[n]->layout.size.x + 24;
            // Columns are counted from the row's middle: three in a row get -1, 0 and 1, two get
            // -0.5 and 0.5. With four cells 100 wide, the first row sits at x -124, 0 and 124, and
            // the fourth cell alone at 0 in the second.
            const float col = static_cast<float>(n % per_row) - (static_cast<float>(in_row) - 1) / 2;
            shown[n]->layout.anchor_min = shown[n]->layout.anchor_max = {0.5f, 0};
            shown[n]->layout.pivot = {0.5f, 0};
            shown[n]->layout.position = {col * width,
                                         90 + static_cast<float>(row) * (shown[n]->layout.size.y + 24)};
        }
    }
}

// Pays one step straight into `profile`, without a view or an event. The entry is worked out from
// the steps and not from the reveal's cursors, so it is right wherever the reveal stands. chest_
// must hold a chest and `index` must be below its step count; the callers see to both.
void Add_reward::Grant_step(std::size_t index, Save_json& profile) const {
    const chest_roll::content& c = *chest_;
    const std::size_t entry = entry_of(c.steps, index);
    switch (c.steps[index]) {
        case step::coins:
            saturating_add(profile.coint_count, c.coins);
            break;
        case step::main_power:
            add_power(profile, c.main_power[entry].hero_id, c.main_power[entry].points);
            break;
        case step::bonus_power:
            add_power(profile, c.bonus_power[entry].hero_id, c.bonus_power[entry].points);
            break;
        case step::main_cristal:
        case step::bonus_cristal:
            saturating_add(profile.cristals_count, c.cristal_count);
            break;
        case step::tokens:
            saturating_add(profile.token_x2_count, c.token_count);
            break;
        case step::hero: {
            const int id = c.heroes[entry];
            // A hero already in the list is left as it is, so no duplicate is added. The table is
            // indexed by hero id, and at() throws if the id lies outside it.
            const bool owned = std::any_of(profile.list_hero.begin(), profile.list_hero.end(),
                                           [id](const Hero& h) { return h.id == id; });
            if (!owned)
                profile.list_hero.push_back(Resources_load::list_hero.at(static_cast<std::size_t>(id)));
            break;
        }
    }
}

// Leaves the flags alone, since the reveal will still pay these steps into Save::save. `profile`
// therefore has to be a separate copy, made afresh for each save; a second call on the same one
// would add the steps twice.
void Add_reward::add_unrevealed(Save_json& profile) const {
    if (!chest_active || !chest_) return;
    for (std::size_t i = 0; i < step_granted_.size(); ++i)
        if (!step_granted_[i]) Grant_step(i, profile);
}

// Unlike add_unrevealed it pays into the live profile and sets the flags, so a second call adds
// nothing.
void Add_reward::Grant_unrevealed() {
    if (!chest_active || !chest_) return;
    for (std::size_t i = 0; i < step_granted_.size(); ++i)
        if (!step_granted_[i]) {
            Grant_step(i, Save::save);
            step_granted_[i] = true;
        }
    // If the coins were tapped less than 0.3 seconds ago, their delayed call is still pending
    // although the loop has just paid them; left running, it would pay them again.
    cancel_invoke("Add_Coint");
}
