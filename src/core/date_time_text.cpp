/*
 * Converts between moments and en-US date-time texts with hand-written formatting and parsing. The
 * parser works on a view of the text: each helper removes what it accepts from the front, so the
 * next one continues there, and a failed step ends the parse with nothing. What format writes,
 * parse reads back to the same second.
 */
#include "core/date_time_text.h"

#include <cctype>
#include <cstdio>

namespace date_time_text {

namespace {

using namespace std::chrono;

// Takes at most max_digits digits, so the value stays small; surplus digits remain and fail the
// next step: "123/" gives 12, then '3' is not the expected '/'. On failure neither the view nor
// out changes.
bool take_number(std::string_view& s, int min_digits, int max_digits, int& out) {
    int digits = 0;
    int value = 0;
    while (digits < max_digits && digits < static_cast<int>(s.size()) &&
           std::isdigit(static_cast<unsigned char>(s[static_cast<std::size_t>(digits)]))) {
        value = value * 10 + (s[static_cast<std::size_t>(digits)] - '0');
        ++digits;
    }
    if (digits < min_digits) return false;
    s.remove_prefix(static_cast<std::size_t>(digits));
    out = value;
    return true;
}

bool take_char(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

void skip_spaces(std::string_view& s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
}

bool skip_at_least_one_space(std::string_view& s) {
    if (s.empty() || !std::isspace(static_cast<unsigned char>(s.front()))) return false;
    skip_spaces(s);
    return true;
}

bool same_letter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

moment earliest() {
    return moment(sys_days(year(1) / January / 1));
}
moment latest() {
    return moment(sys_days(year(9999) / December / 31) + hours(23) + minutes(59) + seconds(59));
}

std::string format(moment m) {
    if (m < earliest()) m = earliest();
    if (m > latest()) m = latest();
    // floor, not a cast: before 1970 counts are negative and a cast would round forward in time.
    // Flooring to days likewise keeps the time of day non-negative.
    const auto whole = floor<seconds>(m);
    const auto day = floor<days>(whole);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{whole - day};
    const int hour = static_cast<int>(time.hours().count());
    // Hours 0 and 12 both show as 12; 21 shows as 9.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%u/%u/%04d %d:%02d:%02d %s", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()), hour12,
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                  hour < 12 ? "AM" : "PM");
    return text;
}

std::optional<moment> parse(std::string_view s) {
    skip_spaces(s);
    int month = 0, day = 0, year_n = 0;
    if (!take_number(s, 1, 2, month) || !take_char(s, '/') || !take_number(s, 1, 2, day) ||
        !take_char(s, '/') || !take_number(s, 4, 4, year_n))
        return std::nullopt;
    // The local month and day hide the chrono types, hence the full names.
    const year_month_day date{year(year_n), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // ok() rejects days such as 2/30 but accepts year 0, which needs its own test.
    if (year_n < 1 || !date.ok()) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    // Text after the date must be set off by a space; trailing spaces alone still mean midnight.
    if (!s.empty() && !skip_at_least_one_space(s)) return std::nullopt;
    if (!s.empty()) {
        if (!take_number(s, 1, 2, hour) || !take_char(s, ':') || !take_number(s, 1, 2, minute) ||
            !take_char(s, ':') || !take_number(s, 1, 2, second))
            return std::nullopt;
        if (minute > 59 || second > 59) return std::nullopt;
        const bool spaced = skip_at_least_one_space(s);
        if (!s.empty()) {
            // "9:07:03PM" is refused, because the designator needs a space before it.
            if (!spaced || s.size() < 2 || !same_letter(s[1], 'M')) return std::nullopt;
            const bool pm = same_letter(s[0], 'P');
            if (!pm && !same_letter(s[0], 'A')) return std::nullopt;
            s.remove_prefix(2);
            skip_spaces(s);
            if (!s.empty() || hour < 1 || hour > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 9 PM becomes 21.
            hour = hour % 12 + (pm ? 12 : 0);
        } else if (hour > 23) {
            return std::nullopt;
        }
    }
    return moment(sys_days(date) + hours(hour) + minutes(minute) + seconds(second));
}

std::string time_span(std::chrono::microseconds span) {
    const auto size = span < microseconds(0) ? -span : span;
    const long long total = duration_cast<seconds>(size).count();
    char text[16];
    // 90061 seconds read "01:01:01": the full day is dropped.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
    return text;
}

}  // namespace date_time_text
