/*
 * Schedules local notifications when the game is left and clears them on return. Pause and quit
 * both lead to Schedule, which reads the running timers from the save and passes the time left to
 * Send, where it becomes a point in time. Without a notification service nothing is sent.
 */
#include "services/push_notifications.h"

#include <string>

#include "core/check_time.h"
#include "core/global_data.h"
#include "core/save.h"
#include "platform/engine/log.h"
#include "platform/notifications/notification_service.h"

void Push_Notifications::on_created() {
    platform::notification_service* service = platform::notifications();
    if (!service) {
        engine::log::info("No notification service: no reminders are scheduled");
        return;
    }
    service->register_channel(
        {channel_id, "Default Channel", "Generic notifications", platform::notification_importance::high});
    // Reminders scheduled by an earlier run are pointless once the game is open again.
    service->cancel_all();
}

void Push_Notifications::on_application_pause(bool paused) {
    away_ = paused;
    if (paused)
        Schedule();
    else
        Cancel_all();
}

void Push_Notifications::on_application_quit() {
    // A quit that follows a pause would otherwise send the same reminders a second time.
    if (!away_) Schedule();
}

void Push_Notifications::Schedule() {
    // Leaving for an advertisement is not leaving the game.
    if (!GlobalData::start_game || GlobalData::ads) return;
    if (Save::save.start_ads_timer) Send(0, CheckTime::Ads_reward());
    if (Save::save.shop_free_add) Send(1, CheckTime::Shop_free());
}

void Push_Notifications::Cancel_all() {
    if (platform::notification_service* service = platform::notifications()) service->cancel_all();
}

void Push_Notifications::Send(int n, std::chrono::microseconds left) {
    platform::notification_service* service = platform::notifications();
    if (!service) return;
    const engine::localization& texts = engine::runtime::current().localization();
    const std::string number = std::to_string(n);
    // The number selects the texts, so 0 reads Push.Title_0 and Push.Body_0; a new reminder needs
    // both keys.
    service->send({channel_id, texts.text("Push.Title_" + number), texts.text("Push.Body_" + number),
                   small_icon, large_icon, CheckTime::now() + left});
}
