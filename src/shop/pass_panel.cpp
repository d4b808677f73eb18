/*
 * Keeps the pass displays and the track of reward cells in step with the level, tokens and price
 * held in Save::save. on_created gathers the track's children into lists that the later steps read
 * by index, so it has to run first. A token event goes through New_token to Check_pass, which
 * spends the tokens and renews the badge, and then to the main panel's progress. Opening redraws
 * the panel and scrolls to the player's level, where Scroll leaves only nearby cells active.
 * Purchases change the save first, then redraw, then raise their event.
 */
#include "shop/pass_panel.h"

#include <algorithm>
#include <string>

#include "core/event_manager.h"
#include "core/save.h"
#include "platform/engine/log.h"
#include "shop/pass_reward.h"
#include "shop/pass_rules.h"

namespace {
constexpr engine::color reached{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::color ahead{1, 1, 1, 1};

void set_shown(engine::game_object* o, bool shown) {
    if (o) o->set_active(shown);
}
}  // namespace

void Pass_panel::on_created() {
    listen_while_visible<&Pass_panel::Close_Reward>(Event_manager::open_main_panel_event);
    listen_while_visible<&Pass_panel::New_token>(Event_manager::add_pass_lv_event);
    listen_while_visible<&Pass_panel::Open_Reward>(Event_manager::open_pass_panel_event);
    // Emptied first so that a repeated call does not list the same children twice.
    free_reward_mass.clear();
    pass_reward_mass.clear();
    line_mass.clear();
    n_line_mass.clear();
    if (line_active_mass)
        for (int k = 0; k < static_cast<int>(line_active_mass->children().size()); ++k) {
            line_mass.push_back(line_active_mass->child(k)->get_component<engine::ui::image>());
            engine::game_object* paid = n_line_active_mass ? n_line_active_mass->child(k) : nullptr;
            // A missing paid line is stored as null rather than skipped, so that index k means the
            // same level in both lists.
            n_line_mass.push_back(paid ? paid->get_component<engine::ui::image>() : nullptr);
        }
    if (free_reward)
        for (const auto& c : free_reward->children()) free_reward_mass.push_back(c.get());
    if (pass_reward)
        for (const auto& c : pass_reward->children()) pass_reward_mass.push_back(c.get());
    // The share of the scrollbar one cell takes: 50 cells give 0.02. An empty track gives 0
    // instead of a division by zero.
    scrollSize = free_reward_mass.empty() ? 0 : 1.0f / static_cast<float>(free_reward_mass.size());
    if (scrollbar) scrollbar->on_value_changed.connect<&Pass_panel::scrolled>(this);
}

void Pass_panel::on_destroyed() {
    // The connection holds a pointer to this panel, so it must not outlive it.
    if (scrollbar) scrollbar->on_value_changed.disconnect<&Pass_panel::scrolled>(this);
}

void Pass_panel::Init() {
    // Spends waiting tokens first, so that the panel and the track below are drawn for the settled
    // level.
    New_token();
    // Hidden, the panel stands as it will open, so that the renderer, which renders ahead the texts
    // of a panel a visible button opens, finds the track's texts before the first opening.
    Show_panel();
    Place_track();
    // Place_track has just switched off the cells outside the window, so only those near the
    // player's level are filled here; the others fill themselves in Pass_reward::on_visible.
    for (std::size_t i = 0; i < free_reward_mass.size(); ++i)
        for (engine::game_object* cell :
             {free_reward_mass[i], i < pass_reward_mass.size() ? pass_reward_mass[i] : nullptr})
            if (cell && cell->active_self())
                if (auto* r = cell->get_component<Pass_reward>()) {
                    // Init sets the cell's id, which Show needs to look up whether the reward is
                    // taken.
                    r->Init();
                    r->Show();
                }
}

void Pass_panel::Place_track() {
    const int lv = Save::save.lv_pass_count;
    // With a scrollSize of 0.02, level 10 stands at 0.2. A negative level goes to the start and
    // one past the track to the end.
    const float at = lv <= pass_rules::levels ? scrollSize * static_cast<float>(std::max(0, lv)) : 1.0f;
    if (scrollbar) scrollbar->set_value(at);
    // Called directly, so the cells are windowed even without a scrollbar, when position() reads
    // 0.
    Scroll();
}

void Pass_panel::Check_pass() {
    // A level past the track raises add_pass_lv_event, which this panel serves: that nested call
    // must not start another loop inside this one, which goes on by itself.
    checking_ = true;
    // Kept for the warning, since spend_tokens may change the level in the save.
    const int before = Save::save.lv_pass_count;
    const pass_rules::level_ups done = pass_rules::spend_tokens(Save::save);
    if (done.price_repaired)
        engine::log::warning("Pass_panel: level " + std::to_string(before) +
                             " or its price was out of range; now level " +
                             std::to_string(Save::save.lv_pass_count) + " at " +
                             std::to_string(Save::save.price_pass) + " tokens");
    // Raised once for each level gained beyond the track, after the spending is finished, so
    // listeners read the final save.
    for (int i = 0; i < done.beyond_track; ++i) Event_manager::add_pass_lv_event.raise();
    checking_ = false;
    Show_Pass_Reward();
    Show_Main_Reward();
}

void Pass_panel::Show_Pass_Reward() {
    // Must run before Show_Main_Reward, which only displays this stored count.
    reward_pass = pass_rules::claimable(Save::save);
}

void Pass_panel::Show_Main_Reward() {
    set_shown(reward_main_count, reward_pass > 0);
    if (reward_pass > 0 && reward_main_count_t) reward_main_count_t->set(std::to_string(reward_pass));
}

namespace {
void progress(const Save_json& s, engine::ui::text* tokens, engine::ui::text* level,
              engine::ui::slider* bar) {
    // At the top there is no next price, so the bar is set to 1 of 1 and stands full. Below it the
    // bar counts in tokens: 30 of 120 gives a max_value of 120 and a value of 30.
    const bool top = s.lv_pass_count >= pass_rules::levels;
    if (tokens) tokens->set(top ? "MAX" : std::to_string(s.pass_count) + "/" + std::to_string(s.price_pass));
    if (level) level->set(top ? "70" : std::to_string(s.lv_pass_count));
    if (!bar) return;
    bar->max_value = top ? 1.0f : static_cast<float>(s.price_pass);
    bar->set_value(top ? 1.0f : static_cast<float>(s.pass_count));
}
}  // namespace

void Pass_panel::New_token() {
    // The nested call can be dropped because the outer New_token draws the progress once
    // Check_pass returns.
    if (checking_) return;
    Check_pass();
    progress(Save::save, pass_t, lv_pass_t, slider);
}

void Pass_panel::Show_Progres_pass() {
    progress(Save::save, pass_t_2, lv_pass_t_2, slider_2);
}

float Pass_panel::position() const {
    return scrollbar ? scrollbar->value() : 0;
}

void Pass_panel::Open_Reward() {
    open = true;
    set_shown(reward_panel, true);
    Show_panel();
    Place_track();
}

void Pass_panel::Show_panel() {
    const Save_json& s = Save::save;
    set_shown(buy_pass, s.buy_pass);
    set_shown(no_buy_pass, !s.buy_pass);
    Show_Progres_pass();
    for (const price_tag& tag : price_tags) tag.refresh();
    for (std::size_t k = 0; k < line_mass.size(); ++k) {
        const engine::color c = s.lv_pass_count >= static_cast<int>(k) + 1 ? reached : ahead;
        if (line_mass[k]) line_mass[k]->tint = c;
        if (k < n_line_mass.size() && n_line_mass[k]) n_line_mass[k]->tint = c;
    }
    if (!buy_lv) return;
    const int next = s.lv_pass_count;
    if (next >= 0 && next < pass_rules::levels && line_active_mass &&
        next < static_cast<int>(line_active_mass->children().size())) {
        buy_lv->set_active(true);
        buy_lv->layout.position.x = line_active_mass->child(next)->layout.position.x;
    } else {
        buy_lv->set_active(false);
    }
}

void Pass_panel::Scroll() {
    const float v = position();
    // Cell i is kept while the position lies within window_levels steps of it, the lower end
    // included and the upper not. At 0.285, about 20.5 steps, cells 14 to 27 are active; at 0,
    // cells 0 to 7.
    auto in_window = [v](int i) {
        return v >= static_cast<float>(i - window_levels) * window_step &&
               v < static_cast<float>(i + window_levels) * window_step;
    };
    for (std::size_t i = 0; i < free_reward_mass.size(); ++i) {
        const bool shown = in_window(static_cast<int>(i));
        set_shown(free_reward_mass[i], shown);
        if (i < pass_reward_mass.size()) set_shown(pass_reward_mass[i], shown);
        if (i < line_mass.size()) {
            if (line_mass[i]) set_shown(&line_mass[i]->object(), shown);
            if (i < n_line_mass.size() && n_line_mass[i]) set_shown(&n_line_mass[i]->object(), shown);
        }
    }
}

void Pass_panel::Close_Reward() {
    // The main panel event can arrive when the track was never opened, and then there is nothing
    // to trim.
    if (!open) return;
    for (std::size_t i = 5; i < free_reward_mass.size(); ++i) set_shown(free_reward_mass[i], false);
    for (std::size_t i = 5; i < line_mass.size(); ++i) {
        if (line_mass[i]) set_shown(&line_mass[i]->object(), false);
        if (i < n_line_mass.size() && n_line_mass[i]) set_shown(&n_line_mass[i]->object(), false);
    }
    for (std::size_t i = 3; i < pass_reward_mass.size(); ++i) set_shown(pass_reward_mass[i], false);
    open = false;
    if (scrollbar) scrollbar->set_value(0.0001f);
}

void Pass_panel::Buy_lv() {
    Save_json& s = Save::save;
    if (s.lv_pass_count >= pass_rules::levels) return;  // its button is gone from here on
    // Checked before anything is changed, so a refused purchase leaves the save as it was.
    if (s.cristals_count < pass_rules::level_price) {
        Event_manager::no_cristal_event.raise();
        return;
    }
    s.cristals_count -= pass_rules::level_price;
    // A negative level counts as 0, so the purchase always yields at least level 1.
    s.lv_pass_count = std::max(0, s.lv_pass_count) + 1;
    Show_panel();
    // The main panel's level follows at once, "MAX" and "70" once level 70 is bought; the badge waits
    // for the next token level-up, as after a claim.
    progress(s, pass_t, lv_pass_t, slider);
    Event_manager::buy_lv_pass_event.raise();
}

void Pass_panel::Buy_pass() {
    // One purchase per season, and a second tap within the second is not a second purchase.
    if (block_click) return;
    // Locked before the checks below, so a refused tap also holds the button for
    // click_lock_seconds.
    block_click = true;
    invoke("NoBlock", click_lock_seconds, [this] { block_click = false; });
    Save_json& s = Save::save;
    if (s.buy_pass) {
        Show_panel();
        return;
    }
    if (s.cristals_count < pass_rules::pass_price) {
        Event_manager::no_cristal_event.raise();
        return;
    }
    s.buy_pass = true;
    s.cristals_count -= pass_rules::pass_price;
    Show_panel();
    // Visible cells are redrawn at once to drop their block cover; hidden ones read the new
    // buy_pass in on_visible.
    for (engine::game_object* cell : pass_reward_mass)
        if (cell && cell->visible())
            if (auto* r = cell->get_component<Pass_reward>()) r->Show();
    Event_manager::addReward_event.raise(Type_Reward::pass, 0);
}
