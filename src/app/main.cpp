// zelk: parse the flags, then run the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/build_settings.h"
#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
    const app::options opts = app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    // Checked before help and version, so a bad flag given beside them still ends with 2.
    if (!opts.error.empty()) {
        std::fprintf(stderr, "zelk: %s\n\n%s", opts.error.c_str(), app::usage_text().c_str());
        return 2;
    }
    if (opts.help) {
        std::fputs(app::usage_text().c_str(), stdout);
        return 0;
    }
    if (opts.version) {
        std::printf("zelk %s\n", ZELK_VERSION);
        return 0;
    }
    app::game_app game(opts);
    // run() configures the runtime itself, but this branch never gets there and must do it first.
    // The listing therefore reflects settings.json and the environment, and fails without a usable
    // data directory.
    if (opts.show_settings) {
        if (const std::string problem = app::configure_runtime(game.runtime(), opts); !problem.empty()) {
            std::fprintf(stderr, "zelk: %s\n", problem.c_str());
            return 2;
        }
        std::fputs(game.runtime().settings().describe().c_str(), stdout);
        return 0;
    }
    return game.run();
}
