#pragma once
// The two real-time timers that survive restarts (the free shop offer and the ad offers). Each is
// stored in the profile as the text of the UTC moment at which it runs out; CheckTime writes such
// texts, reads them back, tells the time left and announces expiry on the bus.
#include <chrono>
#include <string>

#include "core/date_time_text.h"
#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

class CheckTime : public engine::component, public Initialization {
  public:
    using moment = date_time_text::moment;
    using time_left = std::chrono::microseconds;

    // Fixes the culture for dates and numbers: "en-US", whatever the device's language.
    void Init() override;

    // The text of now (UTC) plus `days` days, plus `house` hours, plus `minute` minutes.
    static std::string NewTimerDateTimeString(double minute, double house, double days);
    // The moment a text names; a text that cannot be read is now.
    static moment ToDateTime(const std::string& stringDataTime);
    // Time left on the free shop offer; raises new_shop_free_event once no whole second is left.
    static time_left Shop_free();
    // Time left on the ad offers; raises new_ads_reward_event once no whole second is left.
    static time_left Ads_reward();

    // The current UTC time of the engine's wall clock (the device clock).
    static moment now();
    // "hh:mm:ss", as the timers show the time left.
    static std::string time_span_text(time_left span) { return date_time_text::time_span(span); }

  private:
    // The last text read per timer and its moment, so a ticking display does not parse every second.
    struct last_read;
    static time_left check(const std::string& stored, last_read& last, engine::Event<>& run_out);
    static last_read shop_free_read;
    static last_read ads_reward_read;
};
