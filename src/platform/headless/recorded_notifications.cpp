/*
 * Keeps one entry per channel id: a known id is overwritten in place, a new one appended, while
 * the counter rises on every call.
 */
#include "platform/headless/recorded_notifications.h"

#include <algorithm>

namespace platform {

void recorded_notifications::register_channel(const notification_channel& channel) {
    ++registrations_;
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const notification_channel& c) { return c.id == channel.id; });
    if (same != channels_.end())
        *same = channel;
    else
        channels_.push_back(channel);
}

}  // namespace platform
