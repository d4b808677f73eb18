#pragma once
// The real game in-process without a window, for the benchmarks and the tests that drive its scenes:
// a runtime configured as a headless run configures it (the built assets from ZELK_ASSET_DIR, a fixed
// seed), with a data dir of its own under the system's temporary folder, removed at the end; a
// prepared profile and settings are put there before the start.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"

namespace harness {

struct headless_options {
    std::uint64_t seed = 7;
    std::string profile_json;        // Save.json; empty: a new player
    std::string settings_json;       // settings.json; empty: the build's defaults
    bool platform_services = false;  // the build's web, mail and the rest, as a headless run installs them
};

class headless_game {
    // Declared before the runtime, so both outlive it: the game logs and saves as its scenes are torn
    // down. The engine's log is quiet for the game's whole life; the data dir goes with everything in it.
    struct quiet_log {
        quiet_log();
        ~quiet_log();
    } quiet_;
    struct data_dir {
        std::filesystem::path path;
        ~data_dir();
    } data_;

  public:
    engine::runtime rt;
    const std::filesystem::path& data() const { return data_.path; }

    // `name` tells the data dir apart in the temporary folder; the process id is added to it.
    explicit headless_game(const std::string& name, const headless_options& options = {});
    ~headless_game();
    headless_game(const headless_game&) = delete;
    headless_game& operator=(const headless_game&) = delete;

    // Opens `scene` (at the next frame) and runs `frames` frames of `seconds` each.
    void open(const std::string& scene, int frames, float seconds = 1.0f / 60);
    void run(int frames, float seconds = 1.0f / 60);
    bool current_is(const std::string& scene);

    // The first object so named in the open scenes, depth first, the current scene's before the kept
    // one's. It allocates nothing, so a test that counts allocations may look an object up inside its
    // count, and a benchmark may every frame.
    engine::game_object* find(const std::string& name);

    // The first component of type C in the open scenes, in the same order.
    template <typename C>
    C* find() {
        for (engine::scene* scene : open_scenes())
            if (scene)
                for (const auto& root : scene->roots())
                    if (C* found = root->template get_component_in_children<C>()) return found;
        return nullptr;
    }

  private:
    // The current scene (none when there is none yet) and the kept one.
    std::array<engine::scene*, 2> open_scenes();
};

// The game started from its first scene and run for a second, onto the main menu (the first-run
// panels over it for a new player).
class menu_game : public headless_game {
  public:
    explicit menu_game(const std::string& name, const headless_options& options = {});
};

}  // namespace harness
