#pragma once
// Date-time texts of the two real-time timers, always in UTC and always in the "en-US" general
// pattern, whatever the device's language: "1/5/2027 9:07:03 PM" (month/day/year, 12-hour clock).
// Moments are kept to the microsecond, which covers every year a text can name (1 to 9999).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace date_time_text {

using moment = std::chrono::sys_time<std::chrono::microseconds>;

// The first and last moments a text can name: 1/1/0001 12:00:00 AM and 12/31/9999 11:59:59 PM.
moment earliest();
moment latest();

// The text of a moment, without its fraction of a second; moments outside the years 1 to 9999 are
// written as the nearest end of that range.
std::string format(moment m);

// Reads "M/d/yyyy h:mm:ss AM|PM" (leading zeros allowed, the designator in any case), the same with
// a 24-hour time and no designator, or the date alone (midnight). Nothing for any other text.
std::optional<moment> parse(std::string_view text);

// A duration as "hh:mm:ss": hours of the day, minutes and seconds, two digits each, with no sign and
// the fraction cut off (a negative span shows its size). 25 hours read "01:00:00".
std::string time_span(std::chrono::microseconds span);

}  // namespace date_time_text
