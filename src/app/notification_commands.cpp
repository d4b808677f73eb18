// dump notifications FILE: what the game has scheduled with the run's notification service and not
// cancelled, as a JSON list in the order sent, fire times in ISO 8601 UTC.
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/subsystem_commands.h"
#include "platform/notifications/notification_service.h"

namespace app {

void register_notification_commands(script_runner& runner, engine::runtime&) {
    runner.add_command("dump notifications", [](const std::vector<std::string>&, const std::string& file) {
        if (file.empty()) return std::string("dump notifications needs a file");
        const platform::notification_service* service = platform::notifications();
        if (!service) return std::string("no notification service in this run");
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const platform::local_notification& n : service->scheduled())
            list.push_back({{"channel", n.channel},
                            {"title", n.title},
                            {"text", n.text},
                            {"small_icon", n.small_icon},
                            {"large_icon", n.large_icon},
                            {"fire_time", engine::iso8601_utc(n.fire_at)}});
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + file;
        out << list.dump(2) << "\n";
        out.close();
        return out ? std::string() : "cannot write " + file;
    });
}

}  // namespace app
