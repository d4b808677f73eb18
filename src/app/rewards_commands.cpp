#include <fstream>

#include "app/subsystem_commands.h"
#include "rewards/add_reward.h"
#include "rewards/chest_dump.h"

namespace app {

// dump chest FILE: the last chest rolled in this run (its items in reveal order and the weights
// before and after), or a failed line when none has been opened yet.
void register_rewards_commands(script_runner& runner, engine::runtime&) {
    runner.add_command("dump chest", [](const std::vector<std::string>&, const std::string& file) {
        if (file.empty()) return std::string("dump chest needs a file");
        if (!Add_reward::last_chest) return std::string("no chest has been opened in this run");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + file;
        out << chest_dump_text(*Add_reward::last_chest) << "\n";
        out.close();
        return out ? std::string() : "cannot write " + file;
    });
}

}  // namespace app
