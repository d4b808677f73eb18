// Date-time texts in the en-US pattern, the two timers and the time-span text.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "core/check_time.h"
#include "core/event_manager.h"
#include "core/save.h"
#include "support/engine_fixture.h"

namespace {

using namespace std::chrono;
using moment = date_time_text::moment;

// Builds a moment from calendar parts, the hour on the 24-hour clock. The date becomes a count of
// days first and the time is added to it, with no time zone involved.
moment at(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return moment(sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s));
}

TEST(date_time_text, writes_the_en_us_general_pattern) {
    // Month, day and hour are written without padding, minutes and seconds with two digits, the
    // year with four. The hour turns to the 12-hour clock: 21 becomes 9 PM, 0 becomes 12 AM and 12
    // stays 12 PM.
    const std::pair<moment, const char*> rows[] = {
        {at(2027, 1, 5, 21, 7, 3), "1/5/2027 9:07:03 PM"},
        {at(2027, 12, 31, 0, 0, 0), "12/31/2027 12:00:00 AM"},
        {at(2027, 6, 15, 12, 0, 59), "6/15/2027 12:00:59 PM"},
        {at(2027, 6, 15, 11, 59, 59), "6/15/2027 11:59:59 AM"},
        {at(999, 3, 1, 1, 2, 3), "3/1/0999 1:02:03 AM"},
        {at(2024, 2, 29, 23, 5, 9) + milliseconds(999), "2/29/2024 11:05:09 PM"},  // the fraction is dropped
        {at(12000, 1, 1, 0, 0, 0), "12/31/9999 11:59:59 PM"},  // beyond the last nameable moment
    };
    for (const auto& [m, text] : rows) EXPECT_EQ(date_time_text::format(m), text);
}

TEST(date_time_text, reads_what_it_writes_and_refuses_anything_else) {
    // The step is 329 days, 23 hours, 16 minutes and 53 seconds, so about 144 moments are tried
    // over the 130 years. Each falls some 43 minutes earlier in the day than the one before, which
    // takes the loop through morning, noon and midnight hours as well as different dates.
    for (moment m = at(1970, 1, 1, 0, 0, 0); m < at(2100, 1, 1, 0, 0, 0); m += hours(7919) + seconds(1013))
        EXPECT_EQ(date_time_text::parse(date_time_text::format(m)), floor<seconds>(m))
            << date_time_text::format(m);

    // Reading is looser than writing: leading zeros, a lower case marker and extra blanks pass, a
    // time without a marker is read on the 24-hour clock, and a date alone means midnight.
    const std::pair<const char*, moment> accepted[] = {
        {"01/05/2027 09:07:03 pm", at(2027, 1, 5, 21, 7, 3)},
        {"  1/5/2027   9:07:03 PM ", at(2027, 1, 5, 21, 7, 3)},
        {"1/5/2027 12:00:00 AM", at(2027, 1, 5, 0, 0, 0)},
        {"1/5/2027 21:07:03", at(2027, 1, 5, 21, 7, 3)},
        {"1/5/2027", at(2027, 1, 5, 0, 0, 0)},
    };
    for (const auto& [text, m] : accepted) EXPECT_EQ(date_time_text::parse(text), m) << text;

    // With a marker the hour must be 1 to 12, so both 13 PM and 0 AM fail; without one, 24 is
    // already too large. Dates must exist, and the year needs four digits and cannot be 0.
    const char* refused[] = {"",
                             "   ",
                             "garbage",
                             "2027-01-05T21:07:03Z",
                             "5.1.2027 21:07:03",
                             "13/5/2027 9:07:03 PM",
                             "2/30/2027 9:07:03 PM",
                             "2/29/2027 1:00:00 AM",
                             "1/5/27 9:07:03 PM",
                             "1/5/2027 13:07:03 PM",
                             "1/5/2027 0:07:03 AM",
                             "1/5/2027 9:60:03 PM",
                             "1/5/2027 9:07:03 XM",
                             "1/5/2027 9:07:03 PMX",
                             "1/5/20279:07:03 PM",
                             "1/5/2027 24:00:00",
                             "0/5/2027",
                             "1/5/0000 1:00:00 AM"};
    for (const char* text : refused) EXPECT_FALSE(date_time_text::parse(text).has_value()) << text;
}

TEST(date_time_text, shows_a_time_span_as_hours_minutes_seconds) {
    // Whole days are dropped, so 25 hours shows as one. The sign is dropped as well and fractions
    // are cut, not rounded: minus 5.5 seconds shows as 5, and 1799.999 seconds as 29:59.
    const std::pair<microseconds, const char*> rows[] = {
        {minutes(30), "00:30:00"},
        {seconds(1799) + milliseconds(999), "00:29:59"},
        {hours(23) + minutes(59) + seconds(59), "23:59:59"},
        {hours(25), "01:00:00"},
        {-seconds(5) - milliseconds(500), "00:00:05"},
        {microseconds(0), "00:00:00"},
    };
    for (const auto& [span, text] : rows) EXPECT_EQ(CheckTime::time_span_text(span), text);
}

// Counts how often each timer's event is raised, with the clock fixed at one moment so that the
// expected texts are constants. The events outlive the fixture and hold its address, while gtest
// builds a new fixture for every test, so whatever SetUp subscribes TearDown must unsubscribe.
struct timers : test_support::engine_fixture {
    int shop_runs_out = 0;
    int ads_run_out = 0;
    void on_shop() { ++shop_runs_out; }
    void on_ads() { ++ads_run_out; }

    void SetUp() override {
        Save::save = Save_json{};
        rt.clock().fix(at(2027, 1, 5, 21, 7, 3));
        Event_manager::new_shop_free_event.subscribe<&timers::on_shop>(this);
        Event_manager::new_ads_reward_event.subscribe<&timers::on_ads>(this);
    }
    void TearDown() override {
        Event_manager::new_shop_free_event.unsubscribe<&timers::on_shop>(this);
        Event_manager::new_ads_reward_event.unsubscribe<&timers::on_ads>(this);
        Save::save = Save_json{};
    }
};

TEST_F(timers, a_new_timer_is_now_plus_days_hours_and_minutes) {
    EXPECT_EQ(CheckTime::NewTimerDateTimeString(30, 0, 0), "1/5/2027 9:37:03 PM");
    EXPECT_EQ(CheckTime::NewTimerDateTimeString(5, 0, 0), "1/5/2027 9:12:03 PM");
    // The arguments are minutes, hours and days, and may be fractions. Half a minute gives 9:07:33
    // PM, three hours more pass midnight into the 6th, and the day makes it the 7th.
    EXPECT_EQ(CheckTime::NewTimerDateTimeString(0.5, 3, 1), "1/7/2027 12:07:33 AM");
    EXPECT_EQ(CheckTime::NewTimerDateTimeString(-8, 0, 0), "1/5/2027 8:59:03 PM");
    // No argument can overflow the clock.
    EXPECT_EQ(CheckTime::NewTimerDateTimeString(0, 0, 1e300), "12/31/9999 11:59:59 PM");
    // The low end is held at the first nameable moment, as the high end is at the last.
    EXPECT_EQ(CheckTime::NewTimerDateTimeString(0, -1e300, 0), "1/1/0001 12:00:00 AM");
    // Neither NaN nor infinity moves the time at all. Infinity counts as nothing and is not held
    // at the last moment as the huge finite number above is.
    EXPECT_EQ(CheckTime::NewTimerDateTimeString(std::nan(""), std::numeric_limits<double>::infinity(), 0),
              "1/5/2027 9:07:03 PM");
}

TEST_F(timers, run_out_once_no_whole_second_is_left) {
    struct row {
        microseconds ahead;
        bool runs_out;
    };
    // The boundary lies between one second and half a second: 500 ms holds no whole second and has
    // run out, while exactly one second has not.
    const row rows[] = {
        {seconds(2), false}, {seconds(1), false},        {milliseconds(500), true},
        {seconds(0), true},  {-milliseconds(500), true}, {-hours(3), true},
    };
    for (const row& r : rows) {
        // The stored texts carry whole seconds, so the clock moves instead of the target.
        rt.clock().fix(at(2027, 1, 5, 21, 7, 3) - duration_cast<system_clock::duration>(r.ahead));
        // Both timers get the same target, so each row checks the two of them at once.
        Save::save.dateTime_shop_free = Save::save.dateTime_ads_reward = "1/5/2027 9:07:03 PM";
        // The counts must start from zero in each row, since the checks below expect exactly one
        // event or none.
        shop_runs_out = ads_run_out = 0;
        // The returned span keeps its fraction and sign; whole seconds only decide whether the
        // event is raised.
        EXPECT_EQ(CheckTime::Shop_free(), r.ahead) << r.ahead.count();
        EXPECT_EQ(CheckTime::Ads_reward(), r.ahead) << r.ahead.count();
        EXPECT_EQ(shop_runs_out, r.runs_out ? 1 : 0) << r.ahead.count();
        EXPECT_EQ(ads_run_out, r.runs_out ? 1 : 0) << r.ahead.count();
    }
}

TEST_F(timers, an_empty_or_unreadable_text_counts_as_now) {
    Save::save.dateTime_shop_free = "";
    // Day first with dots is not the en-US pattern, so this text cannot be read, although its date
    // lies in the future.
    Save::save.dateTime_ads_reward = "31.12.2027 23:59:59";
    EXPECT_EQ(CheckTime::Shop_free(), microseconds(0));
    EXPECT_EQ(CheckTime::Ads_reward(), microseconds(0));
    // Counting as now leaves a span of zero, and zero has run out, so each call raises its event.
    EXPECT_EQ(shop_runs_out, 1);
    EXPECT_EQ(ads_run_out, 1);
    // Comparing two separate readings of the time works only because the clock is fixed.
    EXPECT_EQ(CheckTime::ToDateTime("nonsense"), CheckTime::now());
}

TEST_F(timers, each_timer_reads_its_own_field_and_raises_its_own_event) {
    // One timer is still running and the other is a minute past its end, so reading the wrong
    // field or raising the wrong event would show in the spans or in the counts.
    Save::save.dateTime_shop_free = CheckTime::NewTimerDateTimeString(30, 0, 0);
    Save::save.dateTime_ads_reward = CheckTime::NewTimerDateTimeString(-1, 0, 0);
    EXPECT_EQ(CheckTime::Shop_free(), minutes(30));
    EXPECT_EQ(CheckTime::Ads_reward(), -minutes(1));
    EXPECT_EQ(shop_runs_out, 0);
    EXPECT_EQ(ads_run_out, 1);
}

TEST_F(timers, moving_the_device_clock_moves_the_timers) {
    Save::save.dateTime_shop_free = CheckTime::NewTimerDateTimeString(30, 0, 0);
    // 30:00 less 29:59 leaves one whole second, the last at which the timer still runs.
    rt.clock().shift(minutes(29) + seconds(59));
    EXPECT_EQ(CheckTime::Shop_free(), seconds(1));
    EXPECT_EQ(shop_runs_out, 0);
    rt.clock().shift(seconds(1));
    // Called for its event alone: moving the clock raises nothing until the timer is read.
    CheckTime::Shop_free();
    EXPECT_EQ(shop_runs_out, 1);
    rt.clock().shift(-hours(1));  // set back: the offer waits longer
    EXPECT_EQ(CheckTime::Shop_free(), minutes(60));
    EXPECT_EQ(shop_runs_out, 1);
    // The stored target stays put while the frames move the clock, so one second of them takes the
    // 60 minutes down to 59:59. The cast below drops any fraction left over from the frame steps.
    run_seconds(1.0);  // a stepped run's wall clock follows the frames
    EXPECT_EQ(duration_cast<seconds>(CheckTime::Shop_free()), minutes(59) + seconds(59));
}

TEST_F(timers, init_fixes_the_culture_of_numbers) {
    CheckTime check;
    check.Init();
    // A default-constructed std::locale is a copy of the global one, so this reads what the whole
    // process uses.
    EXPECT_EQ(std::locale().name(), "C");
}

}  // namespace
