/*
 * Builds all parts of the advertisement once, hidden, and afterwards only switches them on and off
 * and changes their contents. For each ad, open fills in the hero and the mini-game and resets the
 * parts, show_seconds_left updates the countdown, then allow_close or show_reward_earned replaces
 * the countdown, and hide puts the whole view away. Each part is reached through a handle that is
 * checked first, so calls after the objects are freed have no effect.
 */
#include "platform/desktop/ad_provider_view.h"

#include <cmath>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"

namespace platform {

namespace {

// An empty path leaves the picture unset, which gives a plain area in the tint, or a slot that
// open fills later.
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

// Does nothing when the object has been freed.
void shown(const engine::handle<engine::game_object>& object, bool active) {
    if (engine::game_object* o = object.get()) o->set_active(active);
}

const engine::color white{1, 1, 1, 1};
const engine::color gold = engine::color::from_bytes(255, 214, 92);

}  // namespace

// The root is switched off before its children are added, so no half-built view appears. The
// handles stored along the way are for the parts that change later; the rest keeps its look from
// here on.
ad_provider_view::ad_provider_view(engine::game_object& parent, std::function<void()> on_close) {
    engine::game_object& root = parent.add_child("Ad_view");
    root_ = root;
    root.set_active(false);
    engine::ui::stretch(root);
    // Opaque and a raycast target: nothing of the game below can be touched while the ad is up.
    picture(root, "", engine::color::from_bytes(74, 56, 112));

    engine::game_object& rays = root.add_child("ad_rays_i");
    engine::ui::place(rays, {0.5f, 0.42f}, {0, 0}, {1300, 1300});
    // The rays are decoration and take no taps; the root behind them does.
    picture(rays, "UI/Sun_rays", engine::color::from_bytes(255, 255, 255, 70)).raycast_target = false;

    engine::game_object& brand = root.add_child("ad_brand_t");
    engine::ui::place(brand, {0.5f, 0.12f}, {0, 0}, {900, 200});
    auto& brand_t = words(brand, 150, white);
    brand_t.set("Zelk");  // the game's name reads the same in every language
    brand_t.bold = brand_t.outline = true;

    engine::game_object& portrait = root.add_child("ad_picture_i");
    engine::ui::place(portrait, {0.5f, 0.4f}, {0, 0}, {620, 620});
    engine::ui::image& picture_i = picture(portrait, "", white);
    picture_i.preserve_aspect = true;
    // Left without a picture here: the hero is known only when an ad opens.
    picture_i_ = picture_i;

    engine::game_object& hero = root.add_child("ad_hero_t");
    engine::ui::place(hero, {0.5f, 0.58f}, {0, 0}, {900, 110});
    engine::ui::text& hero_t = words(hero, 70, gold);
    hero_t.outline = true;
    hero_t_ = hero_t;

    engine::game_object& headline = root.add_child("ad_headline_t");
    engine::ui::place(headline, {0.5f, 0.67f}, {0, 0}, {960, 120});
    engine::ui::text& headline_t = words(headline, 80, white);
    headline_t.bold = headline_t.outline = true;
    headline_t_ = headline_t;

    engine::game_object& body = root.add_child("ad_body_t");
    engine::ui::place(body, {0.5f, 0.77f}, {0, 0}, {940, 220});
    body_t_ = words(body, 50, white);

    engine::game_object& reward = root.add_child("ad_reward_t");
    reward_ = reward;
    engine::ui::place(reward, {0.5f, 0.9f}, {0, 0}, {900, 140});
    auto& reward_t = words(reward, 80, gold);
    reward_t.set_key("UI.RewardReady");
    reward_t.outline = true;

    engine::game_object& countdown = root.add_child("ad_countdown_t");
    countdown_ = countdown;
    engine::ui::place(countdown, {0, 0}, {110, 110}, {150, 150});
    picture(countdown, "UI/Round_button", engine::color::from_bytes(40, 30, 64, 200)).raycast_target = false;
    engine::ui::text& countdown_t = words(countdown, 72, white);
    countdown_t.bold = true;
    countdown_t_ = countdown_t;

    engine::game_object& close = root.add_child("Ad_view.Close");
    close_ = close;
    engine::ui::place(close, {1, 0}, {-200, 110}, {340, 120});
    picture(close, "UI/Button", white);
    auto& close_t = words(close, 52, white);
    close_t.set_key("UI.Close");
    close_t.outline = true;
    auto& button = close.add_component<engine::ui::button>();
    close_b_ = button;
    // The connection is kept because the destructor needs it to take the callback off again.
    on_close_ = button.on_click.connect(std::move(on_close));
}

ad_provider_view::~ad_provider_view() {
    // If the button is already freed there is nothing left to disconnect. If it still stands, a
    // tap after this point must not reach a callback whose owner may be gone.
    if (engine::ui::button* button = close_b_.get()) button->on_click.disconnect(on_close_);
}

// Every part that an earlier ad may have switched is set again here, since hide leaves them as
// they were. The countdown's text is not: until show_seconds_left is called it shows the number of
// the ad before. For mini-game 4 the keys are "MiniGame.Name_4" and "MiniGame.Description_4".
void ad_provider_view::open(ads::ad_kind kind, const house_ad& ad) {
    engine::game_object* root = root_.get();
    if (!root) return;
    if (engine::ui::image* p = picture_i_.get())
        p->picture =
            engine::runtime::current().resources().picture("Hero/Hero_" + std::to_string(ad.hero_id));
    if (engine::ui::text* t = hero_t_.get()) t->set_key("Hero.Name_" + std::to_string(ad.hero_id));
    if (engine::ui::text* t = headline_t_.get())
        t->set_key("MiniGame.Name_" + std::to_string(ad.mini_game_n));
    if (engine::ui::text* t = body_t_.get())
        t->set_key("MiniGame.Description_" + std::to_string(ad.mini_game_n));
    shown(reward_, false);
    shown(countdown_, true);
    // A rewarded ad may be left at any time (without its reward); an interstitial only after its wait.
    shown(close_, kind == ads::ad_kind::rewarded);
    root->set_active(true);
    // Moved behind its siblings in order, so that it comes after banners and others added under
    // the same parent since the last ad.
    root->set_as_last_sibling();
}

// Rounds up, so 4.2 seconds left shows 5 and 0 appears only when the time is up. Negative values
// count as 0.
void ad_provider_view::show_seconds_left(double seconds) {
    if (engine::ui::text* t = countdown_t_.get())
        t->set(std::to_string(static_cast<int>(std::ceil(seconds > 0 ? seconds : 0))));
}

// Puts the close button in place of the countdown, for an ad that open started without one.
void ad_provider_view::allow_close() {
    shown(countdown_, false);
    shown(close_, true);
}

// Leaves the close button alone, as open has already shown it for a rewarded ad.
void ad_provider_view::show_reward_earned() {
    shown(countdown_, false);
    shown(reward_, true);
}

// Switches off only the root, which takes its children off the screen with it.
void ad_provider_view::hide() {
    shown(root_, false);
}

// Read from the root object itself, so there is no separate flag to keep in step; a freed root
// counts as closed.
bool ad_provider_view::is_open() const {
    const engine::game_object* root = root_.get();
    return root && root->active_self();
}

}  // namespace platform
