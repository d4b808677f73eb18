/*
 * Cuts the time left to whole seconds, so 59.9 seconds reads 00:00:59 and the last fraction of a
 * second reads zero.
 */
#include "shop/countdown_text.h"

#include <cstdio>

std::string countdown_text(std::chrono::microseconds left) {
    const long long total =
        left.count() > 0 ? std::chrono::duration_cast<std::chrono::seconds>(left).count() : 0;
    const long long hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return text;
}
