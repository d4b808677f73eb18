#include <fstream>

#include "app/subsystem_commands.h"
#include "core/profile_document.h"
#include "core/save.h"

namespace app {

// dump profile FILE: the live profile document, as the save store would write it now.
void register_profile_commands(script_runner& runner, engine::runtime&) {
    runner.add_command("dump profile", [](const std::vector<std::string>&, const std::string& file) {
        if (file.empty()) return std::string("dump profile needs a file");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + file;
        out << profile_document_text(Save::save) << "\n";
        out.close();
        return out ? std::string() : "cannot write " + file;
    });
}

}  // namespace app
