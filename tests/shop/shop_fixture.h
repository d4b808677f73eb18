#pragma once
// The real menu scene on a fixed wall clock, for the shop, the pass and the ad offers: a profile is
// set before the scene opens, and the bus is listened to for what the panels raise.
#include <chrono>
#include <functional>
#include <vector>

#include "core/check_time.h"
#include "core/event_manager.h"
#include "heroes/hero_fixture.h"

namespace shop_test {

// Every addReward_event with the profile's three currencies as they stood when it was raised, so a
// test sees that the price was taken before the grant.
struct grant {
    Type_Reward kind;
    int count;
    int cristals, coins, gum;
};

class grant_log {
  public:
    grant_log() { Event_manager::addReward_event.subscribe<&grant_log::heard>(this); }
    ~grant_log() { Event_manager::addReward_event.unsubscribe<&grant_log::heard>(this); }
    grant_log(const grant_log&) = delete;
    grant_log& operator=(const grant_log&) = delete;
    std::vector<grant> grants;

  private:
    void heard(Type_Reward kind, int count) {
        const Save_json& s = Save::save;
        grants.push_back({kind, count, s.cristals_count, s.coint_count, s.food_count});
    }
};

class shop_fixture : public hero_test::hero_fixture {
  protected:
    // 2027-01-05 21:07:03 UTC, the moment every test starts from.
    static constexpr std::chrono::seconds start_time{1799183223};
    shop_fixture() { rt.clock().fix(std::chrono::system_clock::time_point(start_time)); }

    static void player(int coins, int cristals, int gum,
                       std::vector<hero_test::owned> heroes = {{0, 1, 0, 0}}) {
        own(heroes, coins, cristals);
        Save::save.food_count = gum;
        Save::save.dateTime_shop_free = CheckTime::NewTimerDateTimeString(30, 0, 0);
        Save::save.dateTime_ads_reward = CheckTime::NewTimerDateTimeString(5, 0, 0);
        Save::save.price_pass = 50;
        Save::save.pass_5 = true;
    }
    void move_clock(double seconds) { rt.clock().shift(std::chrono::duration<double>(seconds)); }
};

}  // namespace shop_test
