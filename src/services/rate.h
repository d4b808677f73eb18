#pragma once
// The review prompt: once the player owns a few heroes, a reward panel's closing asks whether they
// would rate the game. "Rate" ends the questions for good and runs the review flow; "later" puts the
// question off until five more heroes are owned; the close button only puts it away. It asks at most
// once per run: the menu is built anew after every mini-game, so that is kept beside the component,
// and the one-shot subscription of a menu that goes without asking goes with it.
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/review/review_service.h"

class Rate : public engine::component {
  public:
    engine::game_object* rate_panel = nullptr;
    // The review service is the registry's (platform::review()), asked at each step rather than kept.

    static constexpr std::int32_t later_heroes = 5;
    // The question has been shown in this run (process-wide, as the game's flags are).
    static inline bool asked_this_run = false;

    void on_created() override;
    void on_start() override;
    void on_destroyed() override;
    bool on_back_key() override;

    void Check_Review();
    void Rate_show();
    void No_Rate();
    void Close_Rate_panel();
    void Review();

    bool waiting() const { return waiting_; }

  private:
    void IReview();
    void review_requested(platform::review_error error, const platform::review_info& info);
    void review_launched(platform::review_error error);
    void stop_waiting();

    bool waiting_ = false;  // Check_Review is subscribed to close_addReward_event
};
