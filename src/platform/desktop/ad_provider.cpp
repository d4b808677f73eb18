/*
 * Simulates ad mediation on a clock: each ad kind has a stock that loads over time, show turns a
 * ready stock into the single ad on screen, and closing that ad starts the next load. Showing and
 * closing only queue their reports; tick advances the ad, the stocks and the banners, then hands
 * the reports out through deliver. Callers own the managers and banners, while the provider keeps
 * raw pointers to them, which forget removes and the destructor detaches.
 */
#include "platform/desktop/ad_provider.h"

#include <unistd.h>
#include <algorithm>

#include "platform/desktop/ad_provider_banner.h"
#include "platform/desktop/ad_provider_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/layout.h"

namespace platform {

namespace {
// The house ads show the game's own heroes and mini-games.
constexpr int house_heroes = 119;
constexpr int house_mini_games = 8;

const char* kind_name(ads::ad_kind kind) {
    return kind == ads::ad_kind::interstitial ? "interstitial" : "rewarded";
}
}  // namespace

desktop_ad_provider::desktop_ad_provider(engine::scene& kept, ad_provider_config config) : config_(config) {
    engine::game_object& root = kept.create("Ad_provider");
    engine::ui::stretch(root);
    root_ = root;
    // The view lets go of its close button when it goes, so the button never calls a freed provider.
    view_ = std::make_unique<ad_provider_view>(root, [this] { close_on_screen(); });
}

// Managers and banners belong to their callers and may outlive the provider, so they are detached
// before anything else is torn down.
desktop_ad_provider::~desktop_ad_provider() {
    for (ad_provider_manager* m : managers_) m->detach();
    for (ad_provider_banner* b : banners_) b->detach();
    // Its ad goes with it; the objects themselves stand until the end of the frame.
    view_->hide();
    view_.reset();
    if (engine::game_object* root = root_.get()) root->destroy();
}

void desktop_ad_provider::apply(const ads::global_settings& settings) {
    settings_ = settings;
}

void desktop_ad_provider::initialise() {
    // The base class's initialise_once has its own flag; this one covers a direct second call.
    if (initialised_) return;
    initialised_ = true;
    start_loading(ads::ad_kind::interstitial);
    start_loading(ads::ad_kind::rewarded);
    engine::log::info("Ads: house-ad provider started");
}

std::unique_ptr<ads::ad_manager> desktop_ad_provider::build_manager() {
    auto manager = std::make_unique<ad_provider_manager>(*this);
    managers_.push_back(manager.get());
    return manager;
}

void desktop_ad_provider::request_tracking_authorisation(std::function<void()> done) {
    if (done) done();
}

int desktop_ad_provider::device_memory_mb() const {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page_size = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0) return 0;
    // The product is widened to long long first, since the byte count can exceed a 32-bit long:
    // 1048576 pages of 4096 bytes give 4096.
    return static_cast<int>(static_cast<long long>(pages) * page_size / (1024 * 1024));
}

// Steering.

void desktop_ad_provider::set_ready(ads::ad_kind kind, bool ready) {
    stock& s = stock_of(kind);
    s.loading_left = -1;
    s.forced = false;
    // A held kind stays out of stock: start_loading and tick_stock both skip it until
    // set_ready(true) or ready_after lifts the hold.
    s.held = !ready;
    if (ready)
        become_ready(kind);
    else
        s.ready = false;
}

// Empties the stock and starts a load that is sure to succeed: forced makes tick_stock skip the
// fill draw. With 0 seconds the ad becomes ready on the next tick.
void desktop_ad_provider::ready_after(ads::ad_kind kind, double seconds) {
    stock& s = stock_of(kind);
    s.ready = false;
    s.held = false;
    s.forced = true;
    s.loading_left = seconds;
}

bool desktop_ad_provider::finish(bool completed) {
    if (!showing_) return false;
    // If the countdown has run out, tick_showing has already queued the reward, so it is not
    // queued twice. It must be queued before close_on_screen, because completed has to arrive
    // ahead of closed.
    if (completed && showing_->kind == ads::ad_kind::rewarded && !showing_->ran_out)
        queue(showing_->owner, report::rewarded_completed);
    close_on_screen();
    return true;
}

std::optional<ads::ad_kind> desktop_ad_provider::on_screen() const {
    if (!showing_) return std::nullopt;
    return showing_->kind;
}

// The stock.

double desktop_ad_provider::fill_of(ads::ad_kind kind) const {
    return kind == ads::ad_kind::interstitial ? config_.interstitial_fill : config_.rewarded_fill;
}

void desktop_ad_provider::start_loading(ads::ad_kind kind) {
    stock& s = stock_of(kind);
    // loading_left is -1 when no load is running, so zero or more means one is under way, and
    // asking again must not restart its timer.
    if (s.ready || s.held || s.loading_left >= 0) return;
    s.loading_left = config_.load_delay_seconds;
}

void desktop_ad_provider::become_ready(ads::ad_kind kind) {
    stock& s = stock_of(kind);
    s.ready = true;
    s.forced = false;
    s.loading_left = -1;
    // The stock is shared by the managers, so the report has no single target: null addresses
    // every registered one.
    if (kind == ads::ad_kind::rewarded) queue(nullptr, report::rewarded_loaded);
}

void desktop_ad_provider::tick_stock(ads::ad_kind kind, double real_seconds) {
    stock& s = stock_of(kind);
    if (s.ready || s.held || s.loading_left < 0) return;
    s.loading_left -= real_seconds;
    if (s.loading_left > 0) return;
    if (s.forced || draw_fill(fill_of(kind))) {
        become_ready(kind);
    } else {
        s.loading_left = config_.load_delay_seconds;  // no fill this time: ask again later
    }
}

// A fill of 0.25 succeeds in about one draw of four; 0 and 1 are settled without using the random
// generator.
bool desktop_ad_provider::draw_fill(double fill) {
    if (fill >= 1) return true;
    if (fill <= 0) return false;
    return std::uniform_real_distribution<double>(0, 1)(random_) < fill;
}

house_ad desktop_ad_provider::next_house_ad() {
    // The distribution includes both its ends, hence the - 1: 119 heroes give indices 0 to 118.
    return {std::uniform_int_distribution<int>(0, house_heroes - 1)(random_),
            std::uniform_int_distribution<int>(0, house_mini_games - 1)(random_)};
}

// Showing.

bool desktop_ad_provider::is_ready(ads::ad_kind kind) const {
    return stock_of(kind).ready;
}

void desktop_ad_provider::show(ads::ad_kind kind, ad_provider_manager& by) {
    const report closed =
        kind == ads::ad_kind::interstitial ? report::interstitial_closed : report::rewarded_closed;
    // Whoever asked has stopped the game for this ad: a show that cannot happen still reports closed.
    if (showing_ || !view_->stands()) {
        engine::log::warning(std::string("Ads: another advertisement is on screen; the ") + kind_name(kind) +
                             " is not shown");
        queue(&by, closed);
        return;
    }
    stock& s = stock_of(kind);
    if (!s.ready) {
        engine::log::warning(std::string("Ads: no ") + kind_name(kind) + " is ready to show");
        queue(&by, closed);
        return;
    }
    // The ad is used up as it opens; its replacement starts loading only when this one closes or
    // its manager is forgotten.
    s.ready = false;
    const double seconds =
        kind == ads::ad_kind::interstitial ? config_.interstitial_seconds : config_.rewarded_seconds;
    showing_ = showing{kind, &by, seconds};
    view_->open(kind, next_house_ad());
    view_->show_seconds_left(seconds);
    if (engine::game_object* root = root_.get()) root->set_as_last_sibling();
}

void desktop_ad_provider::tick_showing(double real_seconds) {
    // An ad whose time is up stays on screen until it is closed; ran_out makes the ending below
    // happen once.
    if (!showing_ || showing_->ran_out) return;
    showing_->seconds_left -= real_seconds;
    view_->show_seconds_left(showing_->seconds_left);
    if (showing_->seconds_left > 0) return;
    showing_->ran_out = true;
    if (showing_->kind == ads::ad_kind::rewarded) {
        queue(showing_->owner, report::rewarded_completed);
        view_->show_reward_earned();
    } else {
        view_->allow_close();
    }
}

void desktop_ad_provider::close_on_screen() {
    if (!showing_) return;
    // Copied because the owner and kind are still needed after showing_ is emptied.
    const showing ended = *showing_;
    showing_.reset();
    view_->hide();
    queue(ended.owner,
          ended.kind == ads::ad_kind::interstitial ? report::interstitial_closed : report::rewarded_closed);
    start_loading(ended.kind);
}

// Reports.

void desktop_ad_provider::queue(ad_provider_manager* to, report what) {
    reports_.push_back({to, what});
}

bool desktop_ad_provider::registered(const ad_provider_manager* manager) const {
    return std::find(managers_.begin(), managers_.end(), manager) != managers_.end();
}

void desktop_ad_provider::deliver() {
    // The batch is swapped out first, so a report queued by a handler waits for the next delivery
    // instead of changing the list being walked.
    std::vector<pending_report> due;
    due.swap(reports_);
    for (const pending_report& r : due) {
        std::vector<ad_provider_manager*> targets;
        if (r.to) {
            // forget clears reports_ but cannot reach the batch already taken out, so the target
            // is looked up again; until it is found, its pointer is only compared, not followed.
            if (registered(r.to)) targets.push_back(r.to);
        } else {
            // A copy, so handlers may add or drop managers while the loop runs.
            targets = managers_;
        }
        for (ad_provider_manager* m : targets) {
            if (!registered(m)) continue;  // a handler before it let its manager go
            switch (r.what) {
                case report::interstitial_closed:
                    m->interstitial_closed.raise();
                    break;
                case report::rewarded_completed:
                    m->rewarded_completed.raise();
                    break;
                case report::rewarded_closed:
                    m->rewarded_closed.raise();
                    break;
                case report::rewarded_loaded:
                    m->rewarded_loaded.raise();
                    break;
            }
        }
    }
}

void desktop_ad_provider::tick(double real_seconds) {
    tick_showing(real_seconds);
    tick_stock(ads::ad_kind::interstitial, real_seconds);
    tick_stock(ads::ad_kind::rewarded, real_seconds);
    // Walks a copy and looks each banner up again, so one forgotten during another's tick is
    // skipped, not called.
    const std::vector<ad_provider_banner*> banners = banners_;
    for (ad_provider_banner* b : banners)
        if (std::find(banners_.begin(), banners_.end(), b) != banners_.end()) b->tick(real_seconds);
    deliver();
}

// Managers and banners.

std::unique_ptr<ads::banner_view> desktop_ad_provider::make_banner(ads::banner_size size) {
    engine::game_object* root = root_.get();
    if (!root) return nullptr;
    // The counter only goes up, so a new banner's name does not repeat that of an earlier one.
    engine::game_object& object = root->add_child("Ad_banner_" + std::to_string(banners_made_++));
    auto banner = std::make_unique<ad_provider_banner>(*this, object, size);
    banners_.push_back(banner.get());
    return banner;
}

void desktop_ad_provider::forget(ad_provider_manager& manager) {
    managers_.erase(std::remove(managers_.begin(), managers_.end(), &manager), managers_.end());
    // Reports to all managers have a null target and stay queued for the others.
    std::erase_if(reports_, [&](const pending_report& r) { return r.to == &manager; });
    // Its component is gone: nobody is left to hear the end of its ad, so the ad ends now.
    if (showing_ && showing_->owner == &manager) {
        const ads::ad_kind kind = showing_->kind;
        showing_.reset();
        view_->hide();
        start_loading(kind);
    }
}

void desktop_ad_provider::forget(ad_provider_banner& banner) {
    banners_.erase(std::remove(banners_.begin(), banners_.end(), &banner), banners_.end());
}

}  // namespace platform
