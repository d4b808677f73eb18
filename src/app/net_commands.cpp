// The script's "net" line: `net online` and `net offline` make the game's web requests succeed or
// fail for real. The probe addresses lead to a loopback web server that answers, or whose socket is
// closed so every connection is refused; the requests themselves go through curl as always.
#include "app/platform_services.h"
#include "app/subsystem_commands.h"

namespace app {

void register_net_commands(script_runner& runner, engine::runtime& rt) {
    runner.add_command("net", [&rt](const std::vector<std::string>& words, const std::string&) {
        if (words.size() != 2 || (words[1] != "online" && words[1] != "offline"))
            return std::string("net needs online or offline");
        if (!set_network_online(rt, words[1] == "online"))
            return std::string("the loopback web server did not start");
        return std::string();
    });
}

}  // namespace app
