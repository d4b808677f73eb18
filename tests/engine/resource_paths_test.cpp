// Every resource path the game asks for is one the asset generator made: the numbered families of
// the lookups, and every literal path in the game's code, checked against the build's manifest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "support/regex.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> manifest() {
    std::set<std::string> paths;
    const char* assets = std::getenv("ZELK_ASSET_DIR");
    std::ifstream in(fs::path(assets ? assets : ZELK_DEFAULT_ASSET_DIR) / "manifest.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) paths.insert(line);
    return paths;
}

TEST(resource_paths, every_numbered_family_is_complete) {
    const auto made = manifest();
    ASSERT_FALSE(made.empty()) << "no manifest.txt in the asset folder: build the zelk_assets target";
    struct family {
        const char* prefix;
        int first, last;
    };
    const family families[] = {
        {"Hero/Hero_", 0, 118},           {"Hero_icon/Icon_hero_", 0, 118},
        {"User_badges/Box_icon_", 0, 63}, {"Background/Background_", 4, 16},
        {"Music/Music_", 0, 22},
    };
    for (const family& f : families)
        for (int n = f.first; n <= f.last; ++n) {
            const std::string path = f.prefix + std::to_string(n);
            EXPECT_TRUE(made.count(path)) << path << " is not made";
        }
}

TEST(resource_paths, every_path_written_in_the_game_code_is_made) {
    const auto made = manifest();
    ASSERT_FALSE(made.empty());
    std::set<std::string> folders;
    for (const auto& p : made) folders.insert(p.substr(0, p.find('/')));
    // "Folder/Name" literals; a literal ending in '_' is a family prefix the code numbers itself, one
    // ending in '/' a whole folder (pictures decoded ahead by prefix).
    const std::regex literal("\"([A-Za-z_]+)/([A-Za-z0-9_]*)\"");
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZELK_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream code;
        code << in.rdbuf();
        const std::string text = code.str();
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            if (!folders.count((*it)[1])) continue;
            const std::string path = (*it)[1].str() + "/" + (*it)[2].str();
            ++checked;
            if (path.back() == '_' || path.back() == '/') {
                const auto next = made.lower_bound(path);
                EXPECT_TRUE(next != made.end() && next->rfind(path, 0) == 0)
                    << entry.path().filename() << " asks for all of " << path
                    << ", which nothing is made for";
            } else {
                EXPECT_TRUE(made.count(path))
                    << entry.path().filename() << " asks for " << path << ", which is not made";
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
