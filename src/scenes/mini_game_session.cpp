/*
 * Builds the widgets of a mini-game session under the canvas and wires them to one Base_miniGame
 * component. The play field comes first and the overlays last, so the game lies beneath the score
 * bar and the panels cover both. Data flows two ways: the component gets a pointer to each part it
 * has to change, and the buttons call back into it through lambdas that hold a reference to it.
 * The component is therefore created before the parts. The four overlays start hidden, and nothing
 * here shows them.
 */
#include "scenes/mini_game_session.h"

#include <string>

#include "heroes/hero_game_info.h"
#include "platform/engine/ui/slider.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
using scene_kit::ink;
using scene_kit::white;

// The text starts empty, because its amount is only known in play; the caller stores the returned
// text in a component's field so that it can be filled later.
engine::ui::text& value_text(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                             engine::vec2 position, engine::vec2 size, float font,
                             engine::color tint = white) {
    engine::game_object& o = scene_kit::placed(parent, name, anchor, position, size);
    auto& t = scene_kit::plain_text(o, "", font, tint);
    t.bold = true;
    // Only white text is outlined, to stand out over the dark bar and the game. Ink on the cards
    // and the gold of the bonus amounts compare unequal to white and stay plain.
    t.outline = tint == white;
    return t;
}

// The icon is inset by a fifth of the size on each side: a 120 button leaves 24 around a 72 icon.
// It takes no taps itself, so a tap on it reaches the button beneath.
engine::game_object& icon_button(engine::game_object& parent, const std::string& name, engine::vec2 anchor,
                                 engine::vec2 position, float size, const std::string& icon,
                                 std::function<void()> action) {
    engine::game_object& b = scene_kit::placed(parent, name, anchor, position, {size, size});
    scene_kit::image(b, "UI/Round_button");
    engine::game_object& i = scene_kit::filled(b, "Icon", size * 0.2f, size * 0.2f, size * 0.2f, size * 0.2f);
    scene_kit::image(i, icon).raycast_target = false;
    scene_kit::animated_button(b, std::move(action));
    return b;
}

// The anchor is the middle of the parent's bottom edge and y grows downwards, so callers pass a
// negative y to lift the button into the card.
engine::game_object& wide_button(engine::game_object& parent, const std::string& name, engine::vec2 position,
                                 const std::string& picture, const std::string& key,
                                 std::function<void()> action) {
    engine::game_object& b = scene_kit::placed(parent, name, {0.5f, 1}, position, {560, 140});
    scene_kit::image(b, picture);
    scene_kit::animated_button(b, std::move(action));
    scene_kit::caption(b, key, 46, ink);
    return b;
}

engine::game_object& overlay(engine::game_object& canvas, const std::string& name) {
    engine::game_object& panel = scene_kit::filled(canvas, name);
    scene_kit::image(panel, "", scene_kit::dim);  // takes the taps meant for the game beneath
    // Hidden from the start: an active overlay would cover the canvas and swallow the taps of the
    // running game.
    panel.set_active(false);
    return panel;
}

// The child is named "Card" because the pause panel looks it up by that name; renaming it here
// would make that lookup return null.
engine::game_object& card(engine::game_object& panel, engine::vec2 size) {
    engine::game_object& c = scene_kit::placed(panel, "Card", {0.5f, 0.5f}, {0, 0}, size);
    scene_kit::image(c, "UI/Panel");
    return c;
}

engine::ui::text& title(engine::game_object& parent, const std::string& key, float top) {
    engine::game_object& o = scene_kit::placed(parent, "Title", {0.5f, 0}, {0, top}, {800, 100});
    auto& t = scene_kit::label(o, key, 64, ink);
    t.bold = true;
    return t;
}

// One line of the result: the icon, the base amount and, in its row, the bonus.
// The texts are named after their fields (`add_token_t`, `add_tokenBonus_t`), as scripts find them.
void result_line(engine::game_object& parent, Base_miniGame& s, int row, const std::string& icon,
                 const std::string& base_name, engine::ui::text*& base, const std::string& bonus_name,
                 engine::ui::text*& bonus, float y) {
    engine::game_object& line =
        scene_kit::placed(parent, "Line_" + std::to_string(row), {0.5f, 0}, {0, y}, {760, 86});
    engine::game_object& i = scene_kit::placed(line, "Icon", {0, 0.5f}, {50, 0}, {76, 76});
    auto& img = scene_kit::image(i, icon);
    img.preserve_aspect = true;
    img.raycast_target = false;
    // `base` and `bonus` are references to the session's own pointer fields, so these assignments
    // wire the component directly, with nothing to return.
    base = &value_text(line, base_name, {0, 0.5f}, {260, 0}, {280, 80}, 52, ink);
    base->align = engine::ui::text_align::left;
    engine::game_object& bonus_row =
        scene_kit::placed(line, "rewardBonus_" + std::to_string(row), {1, 0.5f}, {-140, 0}, {260, 80});
    scene_kit::image(bonus_row, "UI/Panel_dark").raycast_target = false;
    bonus = &value_text(bonus_row, bonus_name, {0.5f, 0.5f}, {0, 0}, {240, 70}, 44, {1, 0.84f, 0.25f, 1});
    // The row number is also the slot in rewardBonus, so each line needs its own. Rows 0 to 4 are
    // used by the lines and slot 5 by the chest. The slot holds the bonus part alone, which can be
    // switched without touching the base amount.
    s.rewardBonus[static_cast<std::size_t>(row)] = &bonus_row;
}
}  // namespace

mini_game_session build_mini_game_session(engine::game_object& canvas, const session_rules& rules) {
    engine::game_object& field = scene_kit::filled(canvas, "play_field");
    engine::game_object& holder = canvas.add_child("Base_miniGame");
    holder.is_interface = true;
    // The button actions and the returned struct all refer to this component, so it has to stay
    // alive and in place as long as they are used. The lambdas capture the component itself, not a
    // local of this function, and remain valid after the return.
    auto& s = holder.add_component<Base_miniGame>();
    s.max_score = rules.max_score;
    s.end_time_win = rules.end_time_win;

    // The score bar: leave, score, clock, pause.
    engine::game_object& bar = scene_kit::placed(canvas, "score_panel", {0.5f, 0}, {0, 110}, {1040, 150});
    // The bar's picture lets taps through; within the bar only the leave button takes them.
    scene_kit::image(bar, "UI/Panel_dark", {1, 1, 1, 0.9f}).raycast_target = false;
    s.score_panel = &bar;
    icon_button(bar, "Base_miniGame.Close_game", {0, 0.5f}, {80, 0}, 120, "UI/Back",
                [&s] { s.Close_game(); });
    engine::game_object& score_icon = scene_kit::placed(bar, "Score_icon", {0, 0.5f}, {210, 0}, {80, 80});
    scene_kit::image(score_icon, "UI/Star").raycast_target = false;
    s.score_t = &value_text(bar, "score_t", {0, 0.5f}, {390, 0}, {260, 90}, 60);
    engine::game_object& clock_icon = scene_kit::placed(bar, "Clock_icon", {1, 0.5f}, {-400, 0}, {80, 80});
    scene_kit::image(clock_icon, "UI/Clock").raycast_target = false;
    s.timer_t = &value_text(bar, "timer_t", {1, 0.5f}, {-280, 0}, {140, 90}, 60);
    // The pause button is a child of the canvas, not of the bar, so switching score_panel off does
    // not take it along; that is why it has a field of its own. Its icon name is empty because two
    // pictures share the holder.
    engine::game_object& pause =
        icon_button(canvas, "Base_miniGame.Button", {1, 0}, {-90, 110}, 120, "", [&s] { s.Button(); });
    s.pause_b = &pause;
    // icon_button creates the "Icon" child each time, so the result is used without a null check;
    // the name must stay the same in both places.
    engine::game_object* pause_icon_holder = pause.find_child("Icon");
    engine::game_object& stop_icon = scene_kit::filled(*pause_icon_holder, "stop_icon");
    scene_kit::image(stop_icon, "UI/Pause").raycast_target = false;
    engine::game_object& play_icon = scene_kit::filled(*pause_icon_holder, "play_icon");
    scene_kit::image(play_icon, "UI/Play").raycast_target = false;
    // The game starts unpaused, so the pause picture is the one showing. The session keeps both
    // pictures to swap them.
    play_icon.set_active(false);
    s.stop_icon = &stop_icon;
    s.play_icon = &play_icon;

    // The points that float where they were scored.
    engine::game_object& floating =
        scene_kit::placed(canvas, "add_score_t", {0.5f, 0.4f}, {0, 0}, {400, 100});
    auto& floating_text = scene_kit::plain_text(floating, "", 64);
    floating_text.bold = floating_text.outline = true;
    s.add_score_t = &floating_text;

    // Pause and the leave question.
    engine::game_object& paused = overlay(canvas, "pause_panel");
    title(card(paused, {760, 420}), "UI.Game_Paused", 60);
    wide_button(*paused.find_child("Card"), "Base_miniGame.Play", {0, -110}, "UI/Button_green",
                "UI.Game_Resume", [&s] { s.Play(); });
    s.pause_panel = &paused;

    engine::game_object& question = overlay(canvas, "question_panel");
    engine::game_object& question_card = card(question, {860, 620});
    title(question_card, "UI.Game_LeaveQuestion", 60);
    engine::game_object& warning =
        scene_kit::placed(question_card, "Warning", {0.5f, 0}, {0, 220}, {760, 120});
    scene_kit::label(warning, "UI.Game_LeaveWarning", 40, ink);
    // The two answers are 140 apart, exactly a button's height, so they meet edge to edge; a
    // taller button would make them overlap. Leaving is the upper one and continuing the lower.
    wide_button(question_card, "Base_miniGame.Exit", {0, -230}, "UI/Button_orange", "UI.Game_Leave",
                [&s] { s.Exit(); });
    wide_button(question_card, "Base_miniGame.No_Close_game", {0, -90}, "UI/Button_green", "UI.Continue",
                [&s] { s.No_Close_game(); });
    s.question_panel = &question;

    // The result: the title, the active hero counting up its booty, every reward with its bonus.
    engine::game_object& result = overlay(canvas, "endGame_panel");
    engine::game_object& result_card = card(result, {960, 1560});
    s.endGame_t = &title(result_card, "MiniGame.Win", 50);
    // title() names its object "Title"; this one is renamed after its field, so a search for
    // "Title" under the result card finds nothing.
    s.endGame_t->object().set_name("endGame_t");
    engine::game_object& hero =
        scene_kit::placed(result_card, "Hero_game_info", {0.5f, 0}, {0, 300}, {860, 240});
    scene_kit::image(hero, "UI/Panel_dark").raycast_target = false;
    auto& counting = hero.add_component<Hero_game_info>();
    engine::game_object& portrait = scene_kit::placed(hero, "hero_i", {0, 0.5f}, {130, 0}, {200, 200});
    // The portrait has no picture yet; Hero_game_info holds the pointer through which it gets one.
    // Keeping the aspect lets pictures of other proportions fit the square.
    counting.hero_i = &scene_kit::image(portrait, "");
    counting.hero_i->preserve_aspect = true;
    counting.hero_i->raycast_target = false;
    engine::game_object& rank_icon = scene_kit::placed(hero, "Rank_icon", {0, 0.5f}, {300, -50}, {70, 70});
    scene_kit::image(rank_icon, "UI/Trophy").raycast_target = false;
    counting.rank_t = &value_text(hero, "rank_t", {0, 0.5f}, {390, -50}, {100, 70}, 50);
    engine::game_object& bar_object = scene_kit::placed(hero, "slider_rank", {0, 0.5f}, {580, 50}, {500, 56});
    counting.slider_rank = &bar_object.add_component<engine::ui::slider>();
    counting.slider_rank->fill = {1, 0.84f, 0.25f, 1};
    counting.slider_rank->track = {0.1f, 0.05f, 0.2f, 0.7f};
    // Placed at the same point as the slider, slightly smaller (480 by 52 in 500 by 56) and
    // created after it, so the amount reads on top of the bar.
    counting.booty_t = &value_text(hero, "booty_t", {0, 0.5f}, {580, 50}, {480, 52}, 38);

    // The lines follow at steps of 100, which leaves 14 between rows 86 high: 600, 700, 800, 900
    // and 1000, then the chest at 1120. Moving `top` shifts them all together.
    const float top = 600;
    result_line(result_card, s, 0, "UI/Trophy", "add_booty_t", s.add_booty_t, "add_bootyBonus_t",
                s.add_bootyBonus_t, top);
    result_line(result_card, s, 1, "UI/Pass", "add_token_t", s.add_token_t, "add_tokenBonus_t",
                s.add_tokenBonus_t, top + 100);
    result_line(result_card, s, 2, "UI/Crystal", "add_cristal_t", s.add_cristal_t, "add_cristalBonus_t",
                s.add_cristalBonus_t, top + 200);
    result_line(result_card, s, 3, "UI/Coin", "add_coint_t", s.add_coint_t, "add_cointBonus_t",
                s.add_cointBonus_t, top + 300);
    result_line(result_card, s, 4, "UI/Bubble_gum", "add_bubbleGum_t", s.add_bubbleGum_t,
                "add_bubbleGumBonus_t", s.add_bubbleGumBonus_t, top + 400);
    // A chest has no base amount, so the whole line is the bonus object: switching slot 5 off
    // hides the icon, the label and the number at once.
    engine::game_object& chest =
        scene_kit::placed(result_card, "rewardBonus_5", {0.5f, 0}, {0, top + 520}, {760, 110});
    engine::game_object& chest_icon = scene_kit::placed(chest, "Icon", {0, 0.5f}, {60, 0}, {110, 110});
    scene_kit::image(chest_icon, "Chest/Chest_0").raycast_target = false;
    engine::game_object& chest_label = scene_kit::placed(chest, "Label", {0, 0.5f}, {340, 0}, {400, 80});
    scene_kit::label(chest_label, "UI.Game_Chest", 44, ink).bold = true;
    s.chest_t = &value_text(chest, "chest_t", {1, 0.5f}, {-90, 0}, {160, 80}, 56, ink);
    s.rewardBonus[5] = &chest;
    // The base booty is shown in the hero card's count-up; the line shows it with its bonus.
    s.add_MainBooty_t = &value_text(hero, "add_MainBooty_t", {1, 0}, {-90, 40}, {160, 60}, 44);

    wide_button(result_card, "Base_miniGame.Click_Ads", {0, -250}, "UI/Button_green", "UI.Game_DoubleReward",
                [&s] { s.Click_Ads(); });
    // This runs the same Exit as the leave question, and both buttons carry the same name, so a
    // search by name has to start from the right card.
    engine::game_object& close = wide_button(result_card, "Base_miniGame.Exit", {0, -100}, "UI/Button_orange",
                                             "UI.Continue", [&s] { s.Exit(); });
    s.close_b = &close;
    s.endGame_panel = &result;

    // The doubled reward, one amount a tap.
    engine::game_object& doubled = overlay(canvas, "rewardAds_panel");
    engine::game_object& doubled_card = card(doubled, {860, 900});
    title(doubled_card, "UI.Game_Doubled", 60);
    // Indexed by the step number, in the order of the result lines. There must be at least
    // doubled_steps entries, since the loop would otherwise read past the end.
    const char* icons[] = {"UI/Trophy", "UI/Pass", "UI/Crystal", "UI/Coin", "UI/Bubble_gum"};
    for (int i = 0; i < Base_miniGame::doubled_steps; ++i) {
        // The steps lie on top of each other in one area, 900 - 180 - 260 = 460 high, which keeps
        // clear of the title and the button.
        engine::game_object& step =
            scene_kit::filled(doubled_card, "rewardAds_" + std::to_string(i), 0, 180, 0, 260);
        engine::game_object& icon = scene_kit::placed(step, "Icon", {0.5f, 0.4f}, {0, 0}, {260, 260});
        auto& img = scene_kit::image(icon, icons[i]);
        img.preserve_aspect = true;
        img.raycast_target = false;
        s.rewardAds_t[static_cast<std::size_t>(i)] =
            &value_text(step, "rewardAds_t", {0.5f, 1}, {0, -40}, {600, 100}, 72, ink);
        // Step 0 is active inside the hidden panel, so opening the panel shows the first amount at
        // once and the others wait their turn.
        step.set_active(i == 0);
        s.rewardAds[static_cast<std::size_t>(i)] = &step;
    }
    wide_button(doubled_card, "Base_miniGame.ClickNextReward", {0, -110}, "UI/Button_green", "UI.Next",
                [&s] { s.ClickNextReward(); });
    s.rewardAds_panel = &doubled;
    // Both members are references into the canvas's tree, so the result must not be used after
    // those objects are destroyed. Builders use it to add their objects to the field and to set
    // further session fields.
    return {s, field};
}

}  // namespace game_scenes
