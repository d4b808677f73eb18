/*
 * Runs a mini-game session from start to payout. Bus events and the one-second clock change the
 * score until Win or Los is reached; both go through EndGame, which locks the result, stops the
 * clock and has AddScore compute and pay the rewards. The amounts stay in the add fields, so
 * Ads_Reward can pay the same base amounts a second time through AddReward. Three flags guard the
 * order: ended_ stops late results, doubled_ a second doubling and leaving_ a second exit.
 */
#include "minigames/base_mini_game.h"

#include <algorithm>

#include "core/event_manager.h"
#include "core/saturating.h"
#include "core/save.h"
#include "heroes/hero_rules.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/layout.h"

namespace {
std::string plus(int n) {
    return "+" + std::to_string(n);
}
// A 32-bit float product truncated toward zero, as the bonuses are computed.
int trunc_product(float factor, int amount) {
    // The cast drops the fraction: a factor of 0.5 on 25 gives 12.5 and pays 12.
    return static_cast<int>(factor * static_cast<float>(amount));
}
// Points into the profile's own list, so changes through it reach the save; null when the chosen
// index is outside the list, which callers must check.
Hero* active_hero() {
    auto& list = Save::save.list_hero;
    const int n = Save::save.hero_active_n;
    return n >= 0 && n < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(n)] : nullptr;
}
}  // namespace

void Base_miniGame::show(engine::game_object* o, bool shown) {
    if (o) o->set_active(shown);
}
void Base_miniGame::set(engine::ui::text* t, const std::string& value) {
    if (t) t->set(value);
}

void Base_miniGame::on_created() {
    listen_while_visible<&Base_miniGame::Add_time>(Event_manager::add_time_event);
    listen_while_visible<&Base_miniGame::Add_score>(Event_manager::add_score_event);
    listen_while_visible<&Base_miniGame::Progress>(Event_manager::progress_event);
    listen_while_visible<&Base_miniGame::Move_add_score>(Event_manager::move_add_score_event);
    listen_while_visible<&Base_miniGame::Win>(Event_manager::win_event);
    listen_while_visible<&Base_miniGame::Los>(Event_manager::los_event);
    listen_while_visible<&Base_miniGame::EndAddBooty>(Event_manager::end_addBooty_event);
    listen_while_visible<&Base_miniGame::Ads_Reward>(Event_manager::showAdsReward_event);
}

void Base_miniGame::Start_Game() {
    show(endGame_panel, false);
    show(score_panel, true);
    show(pause_b, true);
    timer = game_seconds;
    set(timer_t, std::to_string(timer));
    score = 0;
    set(score_t, "0/" + std::to_string(max_score));
    // One pending hide is set up so that the call below brings the count to 0 and clears the text.
    move = 1;
    Hiden_text();
    // Timer can end the game itself, so ended_ is read after it; an empty result means there is no
    // next tick.
    start_routine("ITimer", 1.0f, [this]() -> std::optional<float> {
        Timer();
        if (ended_) return std::nullopt;
        return 1.0f;
    });
    Event_manager::start_game_event.raise();
}

// Rises as the clock falls: 60 seconds left gives 0.2, cut to 0; 30 gives 25.1, cut to 25; 0 gives
// the full 50.
int Base_miniGame::survival_score(int seconds_left) {
    return static_cast<int>(50.0f - 0.83f * static_cast<float>(seconds_left));
}

void Base_miniGame::Timer() {
    if (ended_) return;
    timer -= 1;
    if (timer <= 0) {
        // Running out of time is a win in survival scenes and a loss in the others.
        if (end_time_win)
            Win();
        else
            Los();
    }
    set(timer_t, std::to_string(timer));
    // Skipped on the tick that ends the game, because EndGame has already paid out the score by
    // then.
    if (end_time_win && !ended_) score = survival_score(timer);
}

// After the game has ended nothing the games still report changes the result: a late event (a
// meteorite after the clock's win, a landing after the loss) must not pay everything twice.
void Base_miniGame::Add_score(int points) {
    if (ended_) return;
    // A penalty cannot push the score below zero: 3 points and a bomb's -5 leave 0.
    score = std::max(0, score + points);
    if (score >= max_score) Win();
    set(score_t, std::to_string(score) + "/" + std::to_string(max_score));
    Color_add_score(points, false);
}

void Base_miniGame::Progress(int percent) {
    if (ended_) return;
    percent = std::clamp(percent, 0, 100);
    // Puts a percentage on the 50-point scale used for payout: 75% is worth 37. Reaching 100% does
    // not end the game here; that takes a win event.
    score = static_cast<int>(static_cast<float>(percent) * 0.5f);
    set(score_t, std::to_string(percent) + "%");
}

void Base_miniGame::Add_time(int seconds) {
    if (ended_) return;
    timer += seconds;
    set(timer_t, std::to_string(timer));
    Color_add_score(seconds, true);
}

void Base_miniGame::Color_add_score(int n, bool sec) {
    if (!add_score_t) return;
    // Gains are yellow with an added plus sign; zero and losses are red, and a negative number
    // brings its own minus.
    if (n > 0) {
        add_score_t->tint = {1, 0.92156863f, 0.015686275f, 1};
        add_score_t->set(plus(n) + (sec ? " sec" : ""));
    } else {
        add_score_t->tint = {1, 0, 0, 1};
        add_score_t->set(std::to_string(n) + (sec ? " sec" : ""));
    }
}

void Base_miniGame::Move_add_score(engine::vec3 position) {
    // Counts the hides still due, so a newer score is not wiped by the hide of an older one: a
    // hide that finds 2 leaves the text up, and one that finds 1 clears it.
    move += 1;
    if (add_score_t && game_camera) {
        // The text floats where the points were scored: the world point in canvas units, as an offset
        // from the text's anchor at the canvas centre.
        const engine::vec2 at = game_camera->world_to_canvas().apply({position.x, position.y});
        engine::game_object& o = add_score_t->object();
        o.layout.anchor_min = o.layout.anchor_max = {0, 0};
        o.layout.position = at;
    }
    invoke("Hiden_text", hide_text_delay, [this] { Hiden_text(); });
}

void Base_miniGame::Hiden_text() {
    const int before = move;
    move = std::max(0, move - 1);
    // Only the step from 1 to 0 clears the text; a hide that finds 0 changes nothing.
    if (before == 1) set(add_score_t, "");
}

void Base_miniGame::Win() {
    if (ended_) return;
    win = true;
    if (endGame_t) endGame_t->set_key("MiniGame.Win");
    // The chest is drawn before EndGame, since the payout inside it reads chest.
    AddChest();
    EndGame();
}

void Base_miniGame::Los() {
    if (ended_) return;
    win = false;
    if (endGame_t) endGame_t->set_key("MiniGame.Lose");
    chest = 0;
    EndGame();
}

// Draws for a chest, with the chance set by the active hero's rarity and power level. Without a
// valid hero there is no chest.
void Base_miniGame::AddChest() {
    const int r = engine::runtime::current().random().range(0, 100);
    const Hero* hero = active_hero();
    if (!hero) return;
    if (r < hero_rules::chest_game_chance(hero->rarity, hero->power_lv, true)) chest = 1;
}

void Base_miniGame::EndGame() {
    // Set before the payout and its events, so a score or result reported in response is ignored.
    ended_ = true;
    show(close_b, false);
    show(endGame_panel, true);
    show(score_panel, false);
    show(pause_b, false);
    stop_routine("ITimer");
    AddScore();
    Event_manager::end_game_event.raise();
}

void Base_miniGame::AddScore() {
    Save_json& s = Save::save;
    // Every game pays at least 1; a score below that (a penalty, the survival score past the clock)
    // would take currency away.
    if (score < 1) score = 1;
    addBooty = token_x2 = addCoint = addToken = addCristal = 0;
    auto& random = engine::runtime::current().random();
    int gum = 0;
    // A win draws coins and gum from fixed ranges whatever the score; a loss pays two coins a
    // point, so 20 points give 40. Booty, crystals and tokens equal the score either way.
    if (win) {
        addCoint = random.range(75, 85);
        gum = random.range(18, 25);
    } else {
        addCoint = 2 * score;
        gum = random.range(9, 12);
    }
    addBubbleGum = gum;
    addBooty = addCristal = addToken = score;
    if (s.token_x2_count > 0) {
        // Each stored doubler covers one token: with 3 stored and 20 earned, 3 extra tokens are
        // paid and the stock drops to 0.
        token_x2 = std::min(s.token_x2_count, addToken);
        s.token_x2_count -= token_x2;
    }
    const float m = s.multiplier;
    // These are extras on top of the base amounts. With 40 tokens, a multiplier of 0.5 and 10
    // doublers used, the token bonus is 10 + 20 = 30, for 70 in all.
    const std::array<int, 5> bonus{trunc_product(m, addBooty), token_x2 + trunc_product(m, addToken),
                                   trunc_product(m, addCristal), trunc_product(m, addCoint),
                                   trunc_product(m, addBubbleGum)};
    set(add_token_t, plus(addToken));
    set(add_MainBooty_t, plus(addBooty));
    set(add_booty_t, plus(addBooty + bonus[0]));
    set(add_cristal_t, plus(addCristal));
    set(add_coint_t, plus(addCoint));
    set(add_bubbleGum_t, plus(addBubbleGum));
    // The order must match bonus, texts and the first five entries of rewardBonus, because one
    // index walks through all of them.
    const std::array<std::int32_t*, 5> fields{&s.booty_count, &s.pass_count, &s.cristals_count,
                                              &s.coint_count, &s.food_count};
    const std::array<engine::ui::text*, 5> texts{add_bootyBonus_t, add_tokenBonus_t, add_cristalBonus_t,
                                                 add_cointBonus_t, add_bubbleGumBonus_t};
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        if (bonus[i] > 0) {
            // Only the bonus is added here; the base amount follows in AddReward.
            saturating_add(*fields[i], bonus[i]);
            set(texts[i], plus(bonus[i]));
        }
        show(rewardBonus[i], bonus[i] > 0);
    }
    if (chest > 0) {
        saturating_add(s.chestGame, chest);
        set(chest_t, plus(chest));
    }
    show(rewardBonus[5], chest > 0);
    AddReward();
    // Raised after the profile is updated, with base and bonus booty together.
    Event_manager::addReward_Booty_event.raise(addBooty + bonus[0]);
}

// Pays the base amounts alone. It runs once at the end of the game and once more for the doubled
// reward, so multiplier and doubler bonuses are not paid again.
void Base_miniGame::AddReward() {
    Save_json& s = Save::save;
    saturating_add(s.booty_count, addBooty);
    saturating_add(s.pass_count, addToken);
    saturating_add(s.cristals_count, addCristal);
    saturating_add(s.coint_count, addCoint);
    saturating_add(s.food_count, addBubbleGum);
}

void Base_miniGame::EndAddBooty() {
    // EndGame hid the close button; it returns only when the booty event reports the end.
    show(close_b, true);
}

// The doubled reward: paid once per game, and only for a game that has ended.
void Base_miniGame::Ads_Reward() {
    if (!ended_ || doubled_) return;
    doubled_ = true;
    const std::array<int, doubled_steps> amounts{addBooty, addToken, addCristal, addCoint, addBubbleGum};
    for (std::size_t i = 0; i < amounts.size(); ++i) set(rewardAds_t[i], plus(amounts[i]));
    reward_n = 0;
    // Shows the first reward alone; ClickNextReward steps through the rest.
    for (std::size_t i = 0; i < rewardAds.size(); ++i) show(rewardAds[i], i == 0);
    show(rewardAds_panel, true);
    if (Hero* hero = active_hero()) saturating_add(hero->booty, addBooty);
    AddReward();
    Event_manager::sound_event.raise(reward_sound);
    Event_manager::showAdsMiniGame_event.raise();
}

void Base_miniGame::Close_game() {
    show(question_panel, true);
}

void Base_miniGame::No_Close_game() {
    show(question_panel, false);
}

void Base_miniGame::Button() {
    // The runtime's time scale is itself the pause state, so no separate flag has to be kept in
    // step.
    if (engine::runtime::current().time().time_scale != 1.0f)
        Play();
    else
        Stop();
}

void Base_miniGame::Stop() {
    show(pause_panel, true);
    show(stop_icon, false);
    show(play_icon, true);
    engine::runtime::current().time().time_scale = 0;
}

void Base_miniGame::Play() {
    show(pause_panel, false);
    show(stop_icon, true);
    show(play_icon, false);
    engine::runtime::current().time().time_scale = 1;
}

void Base_miniGame::Click_Ads() {
    // Uses the same test as Ads_Reward, so an ad is not asked for when its reward would be
    // refused.
    if (!ended_ || doubled_) return;
    Event_manager::clickAdsReward_event.raise();
}

void Base_miniGame::ClickNextReward() {
    // Four taps step from reward 0 to reward 4, and the fifth leaves the game.
    if (reward_n >= doubled_steps - 1) {
        Event_manager::sound_event.raise(reward_sound);
        Exit();
        return;
    }
    show(rewardAds[static_cast<std::size_t>(reward_n)], false);
    reward_n += 1;
    show(rewardAds[static_cast<std::size_t>(reward_n)], true);
    Event_manager::sound_event.raise(reward_sound);
}

// Leaves once, however often it is tapped before the menu has replaced the scene.
void Base_miniGame::Exit() {
    if (leaving_) return;
    leaving_ = true;
    // The time scale belongs to the runtime, not the scene, so leaving from a pause would
    // otherwise keep time stopped in the menu.
    engine::runtime::current().time().time_scale = 1;
    Event_manager::close_game_event.raise();
    Event_manager::load_scene_event.raise("Main");
}
