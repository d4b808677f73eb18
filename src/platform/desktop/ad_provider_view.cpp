#include "platform/desktop/ad_provider_view.h"

#include <cmath>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"

namespace platform {

namespace {

engine::ui::image& picture(engine::game_object& object, const std::string& path, engine::color tint) {
    auto& img = object.add_component<engine::ui::image>();
    if (!path.empty()) img.picture = engine::runtime::current().resources().picture(path);
    img.tint = tint;
    return img;
}

engine::ui::text& words(engine::game_object& object, float size, engine::color tint) {
    auto& t = object.add_component<engine::ui::text>();
    t.size = size;
    t.tint = tint;
    return t;
}

const engine::color white{1, 1, 1, 1};
const engine::color gold = engine::color::from_bytes(255, 214, 92);

}  // namespace

ad_provider_view::ad_provider_view(engine::game_object& parent, std::function<void()> on_close) {
    root_ = &parent.add_child("Ad_view");
    root_->set_active(false);
    engine::ui::stretch(*root_);
    // Opaque and a raycast target: nothing of the game below can be touched while the ad is up.
    picture(*root_, "", engine::color::from_bytes(74, 56, 112));

    engine::game_object& rays = root_->add_child("ad_rays_i");
    engine::ui::place(rays, {0.5f, 0.42f}, {0, 0}, {1300, 1300});
    picture(rays, "UI/Sun_rays", engine::color::from_bytes(255, 255, 255, 70)).raycast_target = false;

    engine::game_object& brand = root_->add_child("ad_brand_t");
    engine::ui::place(brand, {0.5f, 0.12f}, {0, 0}, {900, 200});
    auto& brand_t = words(brand, 150, white);
    brand_t.set("Zelk");  // the game's name reads the same in every language
    brand_t.bold = brand_t.outline = true;

    engine::game_object& portrait = root_->add_child("ad_picture_i");
    engine::ui::place(portrait, {0.5f, 0.4f}, {0, 0}, {620, 620});
    picture_i_ = &picture(portrait, "", white);
    picture_i_->preserve_aspect = true;

    engine::game_object& hero = root_->add_child("ad_hero_t");
    engine::ui::place(hero, {0.5f, 0.58f}, {0, 0}, {900, 110});
    hero_t_ = &words(hero, 70, gold);
    hero_t_->outline = true;

    engine::game_object& headline = root_->add_child("ad_headline_t");
    engine::ui::place(headline, {0.5f, 0.67f}, {0, 0}, {960, 120});
    headline_t_ = &words(headline, 80, white);
    headline_t_->bold = headline_t_->outline = true;

    engine::game_object& body = root_->add_child("ad_body_t");
    engine::ui::place(body, {0.5f, 0.77f}, {0, 0}, {940, 220});
    body_t_ = &words(body, 50, white);

    reward_ = &root_->add_child("ad_reward_t");
    engine::ui::place(*reward_, {0.5f, 0.9f}, {0, 0}, {900, 140});
    auto& reward_t = words(*reward_, 80, gold);
    reward_t.set_key("UI.RewardReady");
    reward_t.outline = true;

    countdown_ = &root_->add_child("ad_countdown_t");
    engine::ui::place(*countdown_, {0, 0}, {110, 110}, {150, 150});
    picture(*countdown_, "UI/Round_button", engine::color::from_bytes(40, 30, 64, 200)).raycast_target =
        false;
    countdown_t_ = &words(*countdown_, 72, white);
    countdown_t_->bold = true;

    close_ = &root_->add_child("Ad_view.Close");
    engine::ui::place(*close_, {1, 0}, {-200, 110}, {340, 120});
    picture(*close_, "UI/Button", white);
    auto& close_t = words(*close_, 52, white);
    close_t.set_key("UI.Close");
    close_t.outline = true;
    auto& button = close_->add_component<engine::ui::button>();
    button.on_click.connect(std::move(on_close));
}

void ad_provider_view::open(ads::ad_kind kind, const house_ad& ad) {
    picture_i_->picture =
        engine::runtime::current().resources().picture("Hero/Hero_" + std::to_string(ad.hero_id));
    hero_t_->set_key("Hero.Name_" + std::to_string(ad.hero_id));
    headline_t_->set_key("MiniGame.Name_" + std::to_string(ad.mini_game_n));
    body_t_->set_key("MiniGame.Description_" + std::to_string(ad.mini_game_n));
    reward_->set_active(false);
    countdown_->set_active(true);
    // A rewarded ad may be left at any time (without its reward); an interstitial only after its wait.
    close_->set_active(kind == ads::ad_kind::rewarded);
    root_->set_active(true);
    root_->set_as_last_sibling();
}

void ad_provider_view::show_seconds_left(double seconds) {
    countdown_t_->set(std::to_string(static_cast<int>(std::ceil(seconds > 0 ? seconds : 0))));
}

void ad_provider_view::allow_close() {
    countdown_->set_active(false);
    close_->set_active(true);
}

void ad_provider_view::show_reward_earned() {
    countdown_->set_active(false);
    reward_->set_active(true);
}

void ad_provider_view::hide() {
    root_->set_active(false);
}

bool ad_provider_view::is_open() const {
    return root_->active_self();
}

}  // namespace platform
