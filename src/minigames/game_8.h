#pragma once
// Memory cards: twenty face-down cards hide ten pairs of hero portraits; two are turned at a time, a
// hand points at each, a pair scores 5 and stays open, a wrong pair turns back after a second.
#include <array>
#include <vector>

#include "minigames/game.h"
#include "platform/engine/animation.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"

class Game_8 : public Game {
  public:
    static constexpr int card_count = 20;
    static constexpr int hero_ids = 104;  // the card pictures: heroes 0 to 103
    static constexpr float hand_back = 0.2f;
    static constexpr float turn_wait = 0.5f;
    static constexpr int pair_points = 5;

    engine::handle<engine::game_object> cards;
    engine::handle<engine::game_object> handRight, handLeft;
    engine::handle<engine::ui::image> background;
    std::array<engine::sprite_ref, 2> background_sprite{};
    std::array<engine::handle<engine::ui::button>, card_count> cardButton{};
    std::array<engine::handle<engine::animator>, card_count> cardAnima{};
    std::array<engine::handle<engine::ui::image>, card_count> cardImage{};
    std::array<int, card_count> cadrID{};
    int openCardId = 0, openCardId2 = 0;
    bool block = false;
    bool openCard = false;
    engine::vec2 startHandRight{}, starHandLeft{};
    engine::handle<engine::camera> cam;  // turns a card's place into the world point the score floats at

    void on_created() override;
    void Start_Game() override;
    void ClickCard(int n);
    void CheckCard();
    void AnimaCloseCard();
    void CloseCard();
    void HandStart();
    void NoBlock() { block = false; }

  private:
    void show_face(int n, bool face_up);
    engine::vec3 card_point(int n) const;
    std::vector<int> ids_, slots_;  // reused by every deal
};
