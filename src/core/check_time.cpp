#include "core/check_time.h"

#include <cmath>
#include <locale>

#include "core/event_manager.h"
#include "core/save.h"
#include "platform/engine/runtime.h"

namespace {

using std::chrono::microseconds;

constexpr double micro_per_minute = 60e6;
constexpr double micro_per_hour = 3600e6;
constexpr double micro_per_day = 86400e6;

}  // namespace

struct CheckTime::last_read {
    std::string text;
    moment at{};
    bool valid = false;
};
CheckTime::last_read CheckTime::shop_free_read;
CheckTime::last_read CheckTime::ads_reward_read;

void CheckTime::Init() {
    // Every number this process turns into text (and back) follows the classic rules: a dot before
    // the decimals, no grouping. The date-time texts are written by hand in the en-US pattern.
    std::locale::global(std::locale::classic());
}

CheckTime::moment CheckTime::now() {
    const auto device_now = engine::runtime::has_current() ? engine::runtime::current().clock().now()
                                                           : std::chrono::system_clock::now();
    return std::chrono::floor<microseconds>(device_now);
}

std::string CheckTime::NewTimerDateTimeString(double minute, double house, double days) {
    const moment start = now();
    // Added as real numbers in this order; the sum is kept inside the years a text can name, so no
    // argument (however large, or not a number at all) can overflow the clock's arithmetic.
    double offset = 0;
    if (std::isfinite(days)) offset += days * micro_per_day;
    if (std::isfinite(house)) offset += house * micro_per_hour;
    if (std::isfinite(minute)) offset += minute * micro_per_minute;
    const double room_ahead = static_cast<double>((date_time_text::latest() - start).count());
    const double room_behind = static_cast<double>((date_time_text::earliest() - start).count());
    if (!(offset <= room_ahead)) offset = room_ahead;
    if (!(offset >= room_behind)) offset = room_behind;
    return date_time_text::format(start + microseconds(static_cast<long long>(offset)));
}

CheckTime::moment CheckTime::ToDateTime(const std::string& stringDataTime) {
    if (auto read = date_time_text::parse(stringDataTime)) return *read;
    return now();
}

CheckTime::time_left CheckTime::check(const std::string& stored, last_read& last, engine::Event<>& run_out) {
    moment target{};
    if (last.valid && last.text == stored) {
        target = last.at;
    } else if (auto read = date_time_text::parse(stored)) {
        last = {stored, *read, true};
        target = *read;
    } else {
        target = now();  // unreadable: the timer has run out
    }
    const time_left remaining = target - now();
    if (std::chrono::duration_cast<std::chrono::seconds>(remaining).count() <= 0) run_out.raise();
    return remaining;
}

CheckTime::time_left CheckTime::Shop_free() {
    return check(Save::save.dateTime_shop_free, shop_free_read, Event_manager::new_shop_free_event);
}

CheckTime::time_left CheckTime::Ads_reward() {
    return check(Save::save.dateTime_ads_reward, ads_reward_read, Event_manager::new_ads_reward_event);
}
