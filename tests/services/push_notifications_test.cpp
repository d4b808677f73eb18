// Push_Notifications in the booted game with the recording notification service: the channel, the
// two reminders with their texts, icons and fire times, and the moments they are scheduled and
// cancelled.
#include "services/push_notifications.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/check_time.h"
#include "core/global_data.h"
#include "core/save.h"
#include "platform/engine/wall_clock.h"
#include "platform/headless/recorded_notifications.h"
#include "support/game_boot.h"

namespace {

using namespace std::chrono_literals;
using clock_point = std::chrono::system_clock::time_point;

// 2027-01-05T21:07:03Z
const clock_point start = std::chrono::sys_days{std::chrono::year{2027} / 1 / 5} + 21h + 7min + 3s;

// Boots the game to the menu with the clock fixed at `start`, puts reward timers into the profile,
// sends a pause or a quit and reads what the recording service holds. timers() stores each end as
// text through text_of, which cuts it to whole microseconds, and the game must turn that text back
// into a fire time. Leaving schedules the reminders and coming back cancels them, so timers() has
// to run before the pause and the list has to be read before the return.
std::string text_of(clock_point t) {
    return date_time_text::format(std::chrono::floor<std::chrono::microseconds>(t));
}

class push_notifications : public test_support::game_boot {
  protected:
    platform::recorded_notifications* recorded = nullptr;

    push_notifications() {
        // The cast gives null if another notification service is installed; SetUp stops the test
        // on that before the pointer is used.
        recorded = dynamic_cast<platform::recorded_notifications*>(platform::notifications());
        // Fixed in the constructor, so the boot in SetUp already sees this time.
        rt.clock().fix(start);
    }
    // The flag is global and outlives the fixture. Clearing it here also covers a test that
    // stopped at a failed assertion while it was set.
    ~push_notifications() override { GlobalData::ads = false; }

    void SetUp() override {
        ASSERT_NE(recorded, nullptr);
        ASSERT_TRUE(boot_to("Main"));
    }
    // The timers as the profile keeps them: each running for `left` from now, or not running.
    void timers(std::optional<std::chrono::seconds> ads_left, std::optional<std::chrono::seconds> shop_left) {
        // Read once, so both timers count from the same moment.
        const clock_point now = rt.clock().now();
        Save::save.start_ads_timer = ads_left.has_value();
        if (ads_left) Save::save.dateTime_ads_reward = text_of(now + *ads_left);
        Save::save.shop_free_add = shop_left.has_value();
        if (shop_left) Save::save.dateTime_shop_free = text_of(now + *shop_left);
    }
    std::vector<std::string> fire_times() const {
        std::vector<std::string> out;
        for (const auto& n : recorded->scheduled()) out.push_back(engine::iso8601_utc(n.fire_at));
        return out;
    }
};

TEST_F(push_notifications, the_channel_is_registered_once_and_nothing_is_left_from_before) {
    rt.scenes().open("Main");  // a return from a mini-game runs the menu's start-up again
    ASSERT_TRUE(run_until_current("Main"));
    // The menu's start-up has run twice by now, once in SetUp and once above, yet the channel is
    // registered a single time.
    EXPECT_EQ(recorded->registrations(), 1);
    ASSERT_EQ(recorded->channels().size(), 1u);
    const platform::notification_channel c = recorded->channels()[0];
    EXPECT_EQ(c.id, "channel_id");
    EXPECT_EQ(c.name, "Default Channel");
    EXPECT_EQ(c.description, "Generic notifications");
    EXPECT_EQ(c.importance, platform::notification_importance::high);
    EXPECT_TRUE(recorded->scheduled().empty());
}

// An empty time means the timer is not running; a negative one means it ended that long ago.
// Titles and fire times are listed in the order of scheduling, the advertisement's first.
struct timer_case {
    const char* name;
    std::optional<std::chrono::seconds> ads_left, shop_left;
    std::vector<std::string> titles, fire_times;
};

// GoogleTest finds this overload by the argument's type and prints the case by its name instead of
// its raw bytes.
void PrintTo(const timer_case& c, std::ostream* out) {
    *out << c.name;
}

class push_timers : public push_notifications, public ::testing::WithParamInterface<timer_case> {};

TEST_P(push_timers, leaving_schedules_one_reminder_per_running_timer_for_its_end) {
    const timer_case& c = GetParam();
    timers(c.ads_left, c.shop_left);
    rt.application_pause(true);
    std::vector<std::string> titles;
    for (const auto& n : recorded->scheduled()) {
        titles.push_back(n.title);
        EXPECT_EQ(n.channel, "channel_id");
        EXPECT_EQ(n.small_icon, "icon_0");
        EXPECT_EQ(n.large_icon, "icon_1");
    }
    EXPECT_EQ(titles, c.titles);
    // From the fixed 21:07:03, 180 s gives 21:10:03 and 1500 s gives 21:32:03. A timer that ended
    // 5 s ago keeps its own end, 21:06:58.
    EXPECT_EQ(fire_times(), c.fire_times);
    rt.application_pause(false);
    EXPECT_TRUE(recorded->scheduled().empty()) << "coming back cancels them";
}

// These are English titles, so the cases hold only while the booted game speaks English.
const std::string ads_title = "Free prizes are back!", shop_title = "A new free gift!";
INSTANTIATE_TEST_SUITE_P(
    cases, push_timers,
    ::testing::Values(
        timer_case{"none", std::nullopt, std::nullopt, {}, {}},
        timer_case{"ads_3_minutes", 180s, std::nullopt, {ads_title}, {"2027-01-05T21:10:03Z"}},
        timer_case{
            "both", 180s, 1500s, {ads_title, shop_title}, {"2027-01-05T21:10:03Z", "2027-01-05T21:32:03Z"}},
        timer_case{"shop_only", std::nullopt, 61s, {shop_title}, {"2027-01-05T21:08:04Z"}},
        // A timer that ended while the game ran schedules for now: the device shows it at once.
        timer_case{"ads_ended", -5s, std::nullopt, {ads_title}, {"2027-01-05T21:06:58Z"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(push_notifications, the_texts_are_in_the_language_of_the_moment_of_leaving) {
    timers(180s, 600s);
    const engine::localization& table = rt.localization();
    for (const char* language : {"English", "Russian", "Korean", "Ukrainian", "Turkish", "Deutsch"}) {
        // The language changes after the timers were set and without reopening the menu, so the
        // texts must be looked up at the pause.
        rt.localization().set_language(language);
        rt.application_pause(true);
        const auto sent = recorded->scheduled();
        ASSERT_EQ(sent.size(), 2u) << language;
        for (int n = 0; n < 2; ++n) {
            const std::string number = std::to_string(n);
            EXPECT_EQ(sent[n].title, table.cell("Push.Title_" + number, language)) << language;
            EXPECT_EQ(sent[n].text, table.cell("Push.Body_" + number, language)) << language;
            // Without this check, two empty cells would compare as equal and a missing translation
            // would pass.
            EXPECT_FALSE(sent[n].title.empty());
        }
        // The return cancels both reminders, so the next language starts from an empty list and
        // must again count two.
        rt.application_pause(false);
    }
}

TEST_F(push_notifications, a_moved_device_clock_keeps_the_fire_time_at_the_end_of_the_timer) {
    timers(300s, std::nullopt);
    rt.clock().shift(120s);  // the player changed the clock, or the phone slept
    rt.application_pause(true);
    // The timer ends at 21:07:03 + 300 s = 21:12:03. Counting the full 300 s from the moved clock
    // would give 21:14:03 instead.
    EXPECT_EQ(fire_times(), std::vector<std::string>{"2027-01-05T21:12:03Z"});
}

TEST_F(push_notifications, leaving_for_an_advertisement_or_during_the_start_up_schedules_nothing) {
    timers(180s, 600s);
    GlobalData::ads = true;
    rt.application_pause(true);
    EXPECT_TRUE(recorded->scheduled().empty());
    rt.application_pause(false);
    // Cleared so that the second half depends on start_game alone.
    GlobalData::ads = false;
    GlobalData::start_game = false;
    rt.application_pause(true);
    EXPECT_TRUE(recorded->scheduled().empty());
}

TEST_F(push_notifications, closing_the_game_schedules_as_leaving_does_but_not_twice) {
    timers(180s, std::nullopt);
    rt.application_pause(true);
    rt.application_quit();
    EXPECT_EQ(fire_times(), std::vector<std::string>{"2027-01-05T21:10:03Z"});
    rt.application_pause(false);
    // The return has cancelled the first reminder, so this quit, with no pause before it, must
    // schedule one itself.
    rt.application_quit();
    EXPECT_EQ(fire_times(), std::vector<std::string>{"2027-01-05T21:10:03Z"});
}

}  // namespace
