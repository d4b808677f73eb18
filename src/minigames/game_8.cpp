/*
 * Deals the cards, then drives each turn through delayed calls. ClickCard turns a card and sets
 * block; after the first card NoBlock clears it, after the second CheckCard either scores and
 * clears it or passes on to AnimaCloseCard and CloseCard. openCard tells whether a click is the
 * turn's first or second. openCardId and openCardId2 must stay unchanged until that chain ends,
 * which block ensures by turning clicks away.
 */
#include "minigames/game_8.h"

#include "core/event_manager.h"
#include "data/resources_load.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/placement.h"

namespace {
bool in(int n) {
    return n >= 0 && n < Game_8::card_count;
}
std::size_t at(int n) {
    return static_cast<std::size_t>(n);
}
}  // namespace

void Game_8::on_created() {
    Game::on_created();
    if (engine::game_object* parent = cards.get()) {
        for (int i = 0; i < card_count; ++i) {
            engine::game_object* card = parent->child(i);
            // Card numbers follow child order. At the first gap the remaining handles stay empty,
            // which is why later code tests them before use.
            if (!card) break;
            cardAnima[at(i)] = card->get_component<engine::animator>();
            cardButton[at(i)] = card->get_component<engine::ui::button>();
            if (engine::game_object* face = card->child(0))
                cardImage[at(i)] = face->get_component<engine::ui::image>();
        }
    }
    // The resting places are taken before a click can move the hands; HandStart puts them back
    // there.
    if (auto* r = handRight.get()) startHandRight = r->layout.position;
    if (auto* l = handLeft.get()) starHandLeft = l->layout.position;
    ids_.reserve(hero_ids);
    slots_.reserve(card_count);
}

void Game_8::Start_Game() {
    auto& random = engine::runtime::current().random();
    ids_.clear();
    for (int i = 0; i < hero_ids; ++i) ids_.push_back(i);
    slots_.clear();
    for (int i = 0; i < card_count; ++i) slots_.push_back(i);
    // Ten pairs use two slots each, so the 20 slots run out exactly with the last pair and no draw
    // meets an empty list. Erasing the id keeps a hero from appearing in two pairs.
    for (int pair = 0; pair < card_count / 2; ++pair) {
        const auto pick = static_cast<std::size_t>(random.range(0, static_cast<int>(ids_.size()) - 1));
        const int id = ids_[pick];
        ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(pick));
        for (int twice = 0; twice < 2; ++twice) {
            const auto s = static_cast<std::size_t>(random.range(0, static_cast<int>(slots_.size()) - 1));
            const int slot = slots_[s];
            cadrID[at(slot)] = id;
            if (auto* img = cardImage[at(slot)].get()) img->picture = Resources_load::Show_Hero(id);
            slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(s));
        }
    }
    if (auto* bg = background.get()) bg->picture = background_sprite[at(random.range(0, 1))];
    block = openCard = false;
}

void Game_8::ClickCard(int n) {
    if (block || !in(n)) return;
    block = true;
    // Cards 0 to 9 get the left hand, 10 to 19 the right.
    engine::game_object* hand = n < card_count / 2 ? handLeft.get() : handRight.get();
    engine::ui::button* card = cardButton[at(n)].get();
    if (hand && card && hand->parent()) {
        // Hands are laid out from their parent's top left corner: the finger on the card's lower part.
        const engine::rect r = engine::ui::bounds(engine::ui::placement_of(card->object()));
        const engine::rect parent = engine::ui::bounds(engine::ui::placement_of(*hand->parent()));
        // For a card at (300, 400), 100 wide and 200 high, in a parent at (50, 100), the hand goes
        // to (300, 440).
        hand->layout.position = {r.x + r.w / 2 - parent.x, r.y + r.h * 0.7f - parent.y};
        hand->rotation = n < card_count / 2 ? -15.0f : 15.0f;
    }
    // The hand is due back after 0.2 s, before the 0.5 s wait lets another click move it.
    invoke("HandStart", hand_back, [this] { HandStart(); });
    show_face(n, true);
    // Keeps an open card from being chosen as its own partner. Only CloseCard undoes this, so
    // matched cards stay unclickable.
    if (auto* b = cardButton[at(n)].get()) b->interactable = false;
    if (openCard) {
        openCard = false;
        openCardId2 = n;
        invoke("CheckCard", turn_wait, [this] { CheckCard(); });
    } else {
        openCardId = n;
        openCard = true;
        invoke("NoBlock", turn_wait, [this] { NoBlock(); });
    }
    Event_manager::sound_event.raise(17);
}

void Game_8::CheckCard() {
    if (cadrID[at(openCardId)] == cadrID[at(openCardId2)]) {
        block = false;
        Event_manager::add_score_event.raise(pair_points);
        Event_manager::sound_event.raise(12);
    } else {
        // Counted from the second click, a wrong pair is compared at 0.5 s, turned back at 1 s and
        // clickable again at 1.5 s.
        invoke("AnimaCloseCard", turn_wait, [this] { AnimaCloseCard(); });
        Event_manager::sound_event.raise(14);
    }
    Event_manager::move_add_score_event.raise(card_point(openCardId2));
}

void Game_8::AnimaCloseCard() {
    show_face(openCardId, false);
    show_face(openCardId2, false);
    invoke("CloseCard", turn_wait, [this] { CloseCard(); });
}

void Game_8::CloseCard() {
    for (int n : {openCardId, openCardId2})
        if (auto* b = cardButton[at(n)].get()) b->interactable = true;
    block = false;
}

void Game_8::HandStart() {
    if (auto* r = handRight.get()) {
        r->rotation = 0;
        r->layout.position = startHandRight;
    }
    if (auto* l = handLeft.get()) {
        l->rotation = 0;
        l->layout.position = starHandLeft;
    }
}

// The card turns about its upright axis; its back hides the portrait while it is face down.
void Game_8::show_face(int n, bool face_up) {
    if (auto* a = cardAnima[at(n)].get()) {
        a->play(face_up ? "Open" : "Close");
        if (engine::game_object* back = a->object().find_child("back")) back->set_active(!face_up);
    }
}

// Converts the card's centre from canvas to world coordinates; without a button or camera it falls
// back to the world origin.
engine::vec3 Game_8::card_point(int n) const {
    const engine::ui::button* b = cardButton[at(n)].get();
    const engine::camera* view = cam.get();
    if (!b || !view) return {};
    const engine::rect r = engine::ui::bounds(engine::ui::placement_of(b->object()));
    const engine::vec2 w = view->canvas_to_world({r.x + r.w / 2, r.y + r.h / 2});
    return {w.x, w.y, 0};
}
