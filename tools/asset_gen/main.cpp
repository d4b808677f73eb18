// zelk_asset_gen OUTDIR HERO_TABLE: draws every picture and synthesises every sound the game loads,
// the same bytes on every run, and lists them in OUTDIR/manifest.txt.
#include <filesystem>
#include <iostream>

#include "asset_sink.h"
#include "backgrounds.h"
#include "badges.h"
#include "chests.h"
#include "heroes.h"
#include "minigame_sprites.h"
#include "notification_icons.h"
#include "rarity.h"
#include "sounds.h"
#include "ui_kit.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zelk_asset_gen OUTDIR HERO_TABLE\n";
        return 2;
    }
    if (!asset_gen::load_hero_rarities(argv[2])) {
        return 1;
    }
    asset_gen::Asset_sink sink{std::filesystem::path(argv[1])};
    asset_gen::make_heroes(sink);
    asset_gen::make_badges(sink);
    asset_gen::make_backgrounds(sink);
    asset_gen::make_chests(sink);
    asset_gen::make_ui_frames(sink);
    asset_gen::make_ui_icons(sink);
    asset_gen::make_minigame_sprites(sink);
    asset_gen::make_minigame_icons(sink);
    asset_gen::make_notification_icons(sink);
    asset_gen::make_sounds(sink);
    sink.write_manifest();
    if (sink.failed()) {
        return 1;
    }
    std::cout << "zelk_asset_gen: " << sink.count() << " assets in " << argv[1] << '\n';
    return 0;
}
