/*
 * Keeps the list of reminders and, on each pump, passes those whose time has come to a
 * notify_thread, created with the first one due. An entry stays in the list after that, marked
 * handed_over so that it is not shown twice, until cancel_all clears the list. Refusals come back
 * later as report lines, logged by a following pump or by the destructor.
 */
#include "platform/desktop/desktop_notifications.h"

#include <algorithm>
#include <filesystem>

#include <glib.h>

#include "platform/desktop/notify_thread.h"
#include "platform/engine/log.h"

namespace platform {

desktop_notifications::desktop_notifications(std::string icon_dir, clock now)
    : icon_dir_(std::move(icon_dir)), now_(std::move(now)) {}

desktop_notifications::~desktop_notifications() {
    for (const entry& e : entries_)
        if (!e.handed_over)
            engine::log::info("Reminder '" + e.notification.title + "' for " +
                              engine::iso8601_utc(e.notification.fire_at) +
                              " not shown: the game closed before its time");
    if (!desktop_) return;
    if (!desktop_->finish())
        engine::log::warning(
            "The desktop's notification service does not answer: the game closes without it");
    // Comes after finish(), so refusals of jobs that were still queued are logged too; after a
    // timeout only those reported so far are.
    log_reports();
}

void desktop_notifications::log_reports() {
    for (const std::string& line : desktop_->take_reports()) engine::log::warning(line);
}

void desktop_notifications::register_channel(const notification_channel& c) {
    // Registering an id again replaces its channel in place, so ids stay unique in the list.
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& k) { return k.id == c.id; });
    if (same != channels_.end())
        *same = c;
    else
        channels_.push_back(c);
}

void desktop_notifications::send(const local_notification& n) {
    entries_.push_back({n});
}

void desktop_notifications::cancel_all() {
    entries_.clear();
    // The close job queues behind earlier shows, so a notification handed over just before is
    // closed as well.
    if (desktop_) desktop_->close_all();
}

std::vector<local_notification> desktop_notifications::scheduled() const {
    std::vector<local_notification> out;
    for (const entry& e : entries_) out.push_back(e.notification);
    return out;
}

// The pointer leads into channels_, so it holds only until the next register_channel, which may
// move the elements.
const notification_channel* desktop_notifications::channel(const std::string& id) const {
    for (const auto& c : channels_)
        if (c.id == id) return &c;
    return nullptr;
}

std::string desktop_notifications::icon_uri(const std::string& name) const {
    // g_filename_to_uri accepts absolute paths only.
    const std::filesystem::path file =
        std::filesystem::absolute(std::filesystem::path(icon_dir_) / (name + ".png"));
    std::error_code missing;
    if (name.empty() || !std::filesystem::is_regular_file(file, missing)) return {};
    gchar* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

void desktop_notifications::pump(double) {
    if (desktop_) log_reports();
    if (entries_.empty()) return;
    const auto now = now_();
    for (entry& e : entries_) {
        if (e.handed_over || e.notification.fire_at > now) continue;
        if (!desktop_) desktop_ = std::make_unique<notify_thread>("Zelk");
        const local_notification& n = e.notification;
        // An unregistered channel gives null here, and the notification then goes out as not
        // urgent.
        const notification_channel* c = channel(n.channel);
        // The desktop has no channels; the channel rides along as a vendor category.
        desktop_->show({n.title, n.text, icon_uri(n.small_icon), icon_uri(n.large_icon),
                        "x-zelk." + n.channel, c && c->importance == notification_importance::high});
        e.handed_over = true;
        ++handed_over_;
    }
}

int desktop_notifications::delivered() const {
    return desktop_ ? desktop_->delivered() : 0;
}

}  // namespace platform
