// "Mini_game_7", memory cards: twenty cards on a table in the grid of the layout
// (levels/Mini_game_7.json: four columns of five, the left two columns cards 0 to 9, the right two 10
// to 19); an arm reaches in from each lower corner to point at a turned card.
#include <string>

#include "minigames/cards_layout.h"
#include "minigames/game_8.h"
#include "minigames/hand.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/line.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_refused.h"
#include "scenes/mini_game_session.h"
#include "scenes/mini_game_world.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

namespace {
// A turn about the upright axis: the card springs open from edge-on.
engine::animation_state flip() {
    engine::animation_state s;
    s.duration = 0.3f;
    s.curve = engine::easing::back_out;
    s.scale = {{0.05f, 1}, {1, 1}};
    return s;
}

void card(engine::game_object& cards, int n, const cards_layout& layout, Game_8& game) {
    engine::game_object& c = scene_kit::placed(cards, "Game_8.ClickCard_" + std::to_string(n), {0, 0},
                                               layout.centre(n), layout.card_size);
    auto& face = scene_kit::image(c, "MiniGame/Card_front");
    auto& b = scene_kit::button(c, [&game, n] { game.ClickCard(n); });
    // An open card is disabled for the rest of its turn: it keeps its face, not a darkened one.
    b.disabled_picture = face.picture;
    auto& a = c.add_component<engine::animator>();
    a.states["Open"] = flip();
    a.states["Close"] = flip();
    engine::game_object& hero = scene_kit::filled(c, "hero", 18, 30, 18, 50);
    auto& portrait = scene_kit::image(hero, "");
    portrait.preserve_aspect = true;
    portrait.raycast_target = false;
    engine::game_object& back = scene_kit::filled(c, "back");
    scene_kit::image(back, "MiniGame/Card_back").raycast_target = false;
}

engine::game_object& arm(engine::game_object& field, const std::string& side, engine::vec2 shoulder,
                         engine::vec2 rest) {
    engine::game_object& shoulder_o = scene_kit::placed(field, "Arm_" + side, {0, 0}, shoulder, {10, 10});
    auto& line = shoulder_o.add_component<engine::ui::line>();
    line.width = 46;
    line.tint = {0.98f, 0.8f, 0.62f, 1};
    engine::game_object& hand = scene_kit::placed(field, "hand" + side, {0, 0}, rest, {170, 170});
    scene_kit::image(hand, "MiniGame/Hand").raycast_target = false;
    auto& h = shoulder_o.add_component<Hand>();
    h.handTarget = hand;
    h.line = line;
    return hand;
}

// The tables, the cards and every portrait a deal can put on them: a deal draws from all 104.
scene_pictures cards_pictures(const cards_layout& layout) {
    scene_pictures out{
        {layout.tables[0], layout.tables[1], "MiniGame/Card_front", "MiniGame/Card_back", "MiniGame/Hand"},
        {}};
    for (int id = 0; id < Game_8::hero_ids; ++id) out.portraits.push_back(id);
    return out;
}
}  // namespace

void build_memory_cards(engine::scene& scene, engine::game_object& canvas) {
    const auto layout = playable_layout(scene, canvas, "Mini_game_7", read_cards_layout, cards_pictures);
    if (!layout) return;
    // No world to draw: the camera only turns a card's place into the point the score floats from.
    engine::camera& cam = world_kit::camera(scene, 9.6f, "", {0, 0, 0, 1});
    mini_game_session session = build_mini_game_session(canvas, {50, false});
    session.session.game_camera = &cam;
    engine::game_object& field = session.play_field;

    engine::game_object& table = scene_kit::filled(field, "background");
    auto& table_image = scene_kit::image(table, layout->tables[0]);
    table_image.raycast_target = false;
    engine::game_object& holder = field.add_child("Game_8");
    holder.is_interface = true;
    auto& game = holder.add_component<Game_8>();
    auto& res = engine::runtime::current().resources();
    game.background = table_image;
    game.background_sprite = {res.picture(layout->tables[0]), res.picture(layout->tables[1])};
    game.cam = cam;

    engine::game_object& cards = scene_kit::filled(field, "cards");
    game.cards = cards;
    for (int n = 0; n < Game_8::card_count; ++n) card(cards, n, *layout, game);
    game.handLeft = arm(field, "Left", {-60, 2000}, {130, 1830});
    game.handRight = arm(field, "Right", {1140, 2000}, {950, 1830});
}

}  // namespace game_scenes
