/*
 * Builds the strip and runs its loading and its changes of advertisement from tick. The strip is
 * on screen only when the caller wants it and an ad has loaded; show, hide and a successful load
 * each update one half of that condition and then apply it. The provider supplies the fill draw,
 * the ads and the refresh interval, and after detach tick does nothing.
 */
#include "platform/desktop/ad_provider_banner.h"

#include <string>

#include "platform/desktop/ad_provider.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"

namespace platform {

ad_provider_banner::ad_provider_banner(desktop_ad_provider& provider, engine::game_object& object,
                                       ads::banner_size size)
    : provider_(&provider),
      object_(object),
      size_(size),
      loading_left_(provider.config().load_delay_seconds) {
    // Hidden from the start: nothing has loaded and nobody has called show yet.
    object.set_active(false);
    auto& strip = object.add_component<engine::ui::image>();
    strip.picture = engine::runtime::current().resources().picture("UI/Panel_lilac");

    engine::game_object& brand = object.add_child("ad_brand_t");
    engine::ui::place(brand, {0, 0.5f}, {170, 0}, {300, size.height});
    auto& brand_t = brand.add_component<engine::ui::text>();
    brand_t.set("Zelk");
    brand_t.size = size.height * 0.45f;
    brand_t.bold = brand_t.outline = true;

    engine::game_object& headline = object.add_child("ad_headline_t");
    engine::ui::place(headline, {0.62f, 0.5f}, {0, 0}, {size.width * 0.7f, size.height});
    auto& headline_t = headline.add_component<engine::ui::text>();
    headline_t.size = size.height * 0.34f;
    headline_t.bold = headline_t.outline = true;
    headline_t_ = headline_t;
    set_position(ads::banner_position::bottom);
}

ad_provider_banner::~ad_provider_banner() {
    // The provider keeps a plain pointer to this banner, so it must drop it before the memory
    // goes.
    if (provider_) provider_->forget(*this);
    if (engine::game_object* o = object_.get()) o->destroy();
}

void ad_provider_banner::set_position(ads::banner_position position) {
    engine::game_object* o = object_.get();
    if (!o) return;
    o->is_interface = true;
    // The edge serves as both anchor and pivot, so the strip lies inside the screen, flush with
    // its top (0) or bottom (1).
    const float edge = position == ads::banner_position::top ? 0.0f : 1.0f;
    o->layout.anchor_min = o->layout.anchor_max = {0.5f, edge};
    o->layout.pivot = {0.5f, edge};
    o->layout.position = {0, 0};
    o->layout.size = {size_.width, size_.height};
}

void ad_provider_banner::show() {
    wanted_ = true;
    refresh_visibility();
}

void ad_provider_banner::hide() {
    wanted_ = false;
    refresh_visibility();
}

void ad_provider_banner::tick(double real_seconds) {
    if (!provider_) return;
    if (!ready_) {
        loading_left_ -= real_seconds;
        if (loading_left_ > 0) return;
        if (!provider_->draw_fill(provider_->config().banner_fill)) {
            // With a delay of 3, failed attempts come about 3 seconds apart until one fills; after
            // that the banner stays ready for good.
            loading_left_ = provider_->config().load_delay_seconds;  // no fill: try again later
            return;
        }
        ready_ = true;
        show_ad(provider_->next_house_ad());
        refresh_visibility();
        return;
    }
    // Runs while the banner is hidden too, and needs no new fill draw.
    refresh_left_ -= real_seconds;
    if (refresh_left_ <= 0) show_ad(provider_->next_house_ad());
}

void ad_provider_banner::show_ad(const house_ad& ad) {
    if (engine::ui::text* t = headline_t_.get())
        t->set_key("MiniGame.Name_" + std::to_string(ad.mini_game_n));
    const int refresh = provider_ ? provider_->applied().banner_refresh_seconds : 30;
    // An interval of zero or less becomes 30 seconds; otherwise the ad would change on every tick.
    refresh_left_ = refresh > 0 ? refresh : 30;
}

void ad_provider_banner::refresh_visibility() {
    engine::game_object* o = object_.get();
    if (!o) return;
    o->set_active(wanted_ && ready_);
    if (wanted_ && ready_) o->set_as_last_sibling();
}

}  // namespace platform
