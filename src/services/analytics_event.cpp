/*
 * Subscribes handlers to game events on creation; each handler that has something to report builds
 * an event name and passes it to send, which drops it when there is no analytics service.
 * Arguments become part of the name, so a prize number of 2 is logged as AdsReward_2.
 */
#include "services/analytics_event.h"

#include "core/event_manager.h"
#include "core/save.h"
#include "platform/analytics/analytics_service.h"

void AnalyticsEvent::on_created() {
    listen_while_visible<&AnalyticsEvent::AdsReward>(Event_manager::showAdsPrize_event);
    listen_while_visible<&AnalyticsEvent::MiniGameX2>(Event_manager::showAdsMiniGame_event);
    listen_while_visible<&AnalyticsEvent::BuyChest>(Event_manager::buyChest_event);
    listen_while_visible<&AnalyticsEvent::ChestMiniGame>(Event_manager::openChestMiniGame_event);
    listen_while_visible<&AnalyticsEvent::PassReward>(Event_manager::addPassReward);
    listen_while_visible<&AnalyticsEvent::BuyPass>(Event_manager::addReward_event);
    listen_while_visible<&AnalyticsEvent::OpenMiniGame>(Event_manager::openMiniGame_event);
}

void AnalyticsEvent::send(const std::string& name) {
    if (platform::analytics_service* a = platform::analytics()) a->log_event(name);
}

void AnalyticsEvent::AdsReward(int n) {
    send("AdsReward_" + std::to_string(n));
}

void AnalyticsEvent::MiniGameX2() {
    send("MiniGameX2");
}

void AnalyticsEvent::BuyChest(int n) {
    send("BuyChest_" + std::to_string(n));
}

void AnalyticsEvent::ChestMiniGame() {
    send("ChestMiniGame");
}

// Only the milestones, every tenth level.
void AnalyticsEvent::PassReward(bool paid, int id) {
    // Ids 10, 20 and so on up to 70 pass. Zero is a multiple of ten too, so the lower bound is
    // what keeps it out.
    if (id < 10 || id > 70 || id % 10 != 0) return;
    send((paid ? "PassReward_" : "FreePassReward_") + std::to_string(id));
}

void AnalyticsEvent::BuyPass(Type_Reward t, int) {
    if (t == Type_Reward::pass) send("BuyPass");
}

void AnalyticsEvent::OpenMiniGame() {
    // The event brings no number, so the save must already hold the opened game's number when it
    // is raised.
    send("OpenMiniGame_" + std::to_string(Save::save.miniGame_n));
}
