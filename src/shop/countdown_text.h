#pragma once
// A timer's time left as the shop and the ad offers show it: "hh:mm:ss", never negative (a timer that
// has run out reads 00:00:00) and with the total hours, so a moment two days ahead reads 48:00:00
// rather than wrapping to the hour of the day.
#include <chrono>
#include <string>

std::string countdown_text(std::chrono::microseconds left);
