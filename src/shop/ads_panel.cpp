#include "shop/ads_panel.h"

#include <string>

#include "core/check_time.h"
#include "core/event_manager.h"
#include "core/save.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene.h"
#include "services/ads_reward.h"
#include "shop/countdown_text.h"

namespace {
constexpr const char* hidden_tick = "ITimer";
constexpr const char* shown_tick = "IShow";
constexpr float tick_seconds = 1.0f;
}  // namespace

void Ads_panel::on_created() {
    listen_while_visible<&Ads_panel::New_ads>(Event_manager::new_ads_reward_event);
    listen_while_visible<&Ads_panel::Show_panel>(Event_manager::open_ads_panel_event);
    listen_while_visible<&Ads_panel::Show_ads>(Event_manager::showAdsReward_event);
    listen_while_visible<&Ads_panel::Close_ads>(Event_manager::open_main_panel_event);
    // A cancelled loading ends the request unpaid. (An ad that closes unwatched says so only by
    // close_ads_event, which also comes just before the reward of a watched one, so the gate itself
    // is asked whether it is still busy.)
    listen_while_visible<&Ads_panel::request_ended>(Event_manager::stop_connect_ads);
}

void Ads_panel::Init() {
    if (engine::scene* scene = object().owner())
        for (const auto& root : scene->roots())
            if (auto* gate = root->get_component<ADS_Reward>()) rewarded_ = gate;
    if (Save::save.start_ads_timer) {
        // A cycle that ended while the game was closed renews here.
        CheckTime::Ads_reward();
        if (Save::save.start_ads_timer) start_hidden_tick();
    }
    Check_ads();
}

void Ads_panel::start_hidden_tick() {
    stop_routine(hidden_tick);
    start_routine(hidden_tick, tick_seconds, []() -> std::optional<float> {
        CheckTime::Ads_reward();
        return tick_seconds;
    });
}

bool Ads_panel::taken(int n) const {
    const auto& shown = Save::save.ads_reward_show;
    return n >= 0 && static_cast<std::size_t>(n) < shown.size() && shown[static_cast<std::size_t>(n)];
}

void Ads_panel::Check_ads() {
    int available = 0;
    for (int i = 0; i < prize_count; ++i) {
        if (taken(i)) continue;
        if (auto* b = reward_b[static_cast<std::size_t>(i)]) b->picture = show_s;
        ++available;
    }
    if (count_ads) count_ads->set_active(available > 0);
    if (available > 0 && count_ads_t) count_ads_t->set(std::to_string(available));
}

bool Ads_panel::requesting() const {
    if (ADS_Reward* gate = rewarded_.get()) return gate->active;
    return requesting_;
}

void Ads_panel::Show_ads_reward(int n) {
    if (n < 0 || n >= prize_count || taken(n)) return;
    // The request on its way pays the prize it was asked for; another tap must not change that.
    if (requesting()) return;
    reward = n;
    requesting_ = !Event_manager::clickAdsReward_event.empty();
    Event_manager::clickAdsReward_event.raise();
}

void Ads_panel::Show_ads() {
    // Only an ad this panel asked for pays one of its prizes.
    if (!requesting_) return;
    requesting_ = false;
    if (reward < 0 || reward >= prize_count) return;
    Save_json& s = Save::save;
    if (s.ads_reward_show.size() < static_cast<std::size_t>(prize_count))
        s.ads_reward_show.resize(prize_count, false);
    s.ads_reward_show[static_cast<std::size_t>(reward)] = true;
    if (!s.start_ads_timer) {
        s.dateTime_ads_reward = CheckTime::NewTimerDateTimeString(cycle_minutes, 0, 0);
        start_hidden_tick();
        s.start_ads_timer = true;
    }
    Show_panel();
    Check_ads();
    Event_manager::showAdsPrize_event.raise(reward);
}

void Ads_panel::Show_panel() {
    for (int i = 0; i < prize_count; ++i) {
        auto* b = reward_b[static_cast<std::size_t>(i)];
        if (!b) continue;
        const engine::sprite_ref& wanted = taken(i) ? no_show_s : show_s;
        if (b->picture != wanted) b->picture = wanted;
    }
    Timer();
    if (!Save::save.start_ads_timer && timer_t && !timer_t->value().empty()) timer_t->set("");
    if (!show) {
        show = true;
        stop_routine(shown_tick);
        start_routine(shown_tick, tick_seconds, [this]() -> std::optional<float> {
            Timer();
            return tick_seconds;
        });
        stop_routine(hidden_tick);
    }
}

void Ads_panel::Timer() {
    if (!Save::save.start_ads_timer) return;
    const CheckTime::time_left left = CheckTime::Ads_reward();
    // A cycle that ran out renewed inside that call: its text and badge are the new cycle's, not the
    // time measured before it.
    if (!Save::save.start_ads_timer) return;
    if (timer_t)
        timer_t->set(engine::runtime::current().localization().text("Ads.Timer") + " " +
                     countdown_text(left));
}

void Ads_panel::New_ads() {
    for (auto* b : reward_b)
        if (b) b->picture = show_s;
    Save_json& s = Save::save;
    s.ads_reward_show.assign(prize_count, false);
    s.start_ads_timer = false;
    stop_routine(hidden_tick);
    if (timer_t) timer_t->set("");
    Check_ads();
}

void Ads_panel::Close_ads() {
    if (!show) return;
    show = false;
    stop_routine(shown_tick);
    if (Save::save.start_ads_timer) start_hidden_tick();
}
