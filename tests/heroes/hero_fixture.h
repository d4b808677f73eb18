#pragma once
// The real menu scene with the real hero table, for the hero screens: a profile of chosen heroes is
// set before the scene opens, and the panels are driven by their buttons and events.
#include <string>
#include <vector>

#include "data/resources_load.h"
#include "heroes/hero_full_info.h"
#include "menu/menu_fixture.h"
#include "platform/engine/system_language.h"
#include "platform/engine/ui/text.h"
#include "scenes/game_scenes.h"

namespace hero_test {

struct owned {
    int id;
    int level;
    int power;
    int booty;
};

class hero_fixture : public menu_test::menu_fixture {
  protected:
    hero_fixture() {
        engine::set_system_language_source([] { return std::string("en"); });
        load_hero_table();
        game_scenes::register_all(rt.scenes());
    }
    ~hero_fixture() override { engine::set_system_language_source(nullptr); }

    // The real table, read once per process as the first scene does.
    static void load_hero_table() {
        if (!Resources_load::list_hero.empty()) return;
        engine::game_object holder("Resources_load", nullptr);
        holder.add_component<Resources_load>().Init();
    }

    // A profile past the first-run setup owning these heroes (the first is active).
    static void own(const std::vector<owned>& heroes, int coins = 0, int crystals = 0) {
        Save::save = Save_json{};
        Save::save.new_game = true;
        Save::save.name_hero = "Tester";
        Save::save.list_hero.clear();
        for (const owned& o : heroes) {
            Hero h = Resources_load::list_hero.at(static_cast<std::size_t>(o.id));
            h.power_lv = o.level;
            h.power = o.power;
            h.booty = o.booty;
            Save::save.list_hero.push_back(h);
        }
        Save::save.coint_count = coins;
        Save::save.cristals_count = crystals;
    }

    void open_main() {
        rt.scenes().open("Main");
        run_frames(3);
        ASSERT_EQ(rt.scenes().current()->name(), "Main");
    }
    Hero_full_info& detail() { return *get("Hero_full_info").get_component<Hero_full_info>(); }
    std::string text_of(const std::string& path_tail) { return find_text(path_tail)->value(); }
    std::string key_of(const std::string& path_tail) { return find_text(path_tail)->key(); }

  private:
    engine::ui::text* find_text(const std::string& path_tail) {
        engine::game_object* found = nullptr;
        std::function<void(engine::game_object&)> walk = [&](engine::game_object& o) {
            const std::string p = o.path();
            if (p.size() >= path_tail.size() &&
                p.compare(p.size() - path_tail.size(), path_tail.size(), path_tail) == 0 &&
                (p.size() == path_tail.size() || p[p.size() - path_tail.size() - 1] == '/'))
                found = &o;
            for (auto& c : o.children()) walk(*c);
        };
        for (auto& root : rt.scenes().current()->roots()) walk(*root);
        if (!found) throw std::runtime_error("no object at " + path_tail);
        auto* t = found->get_component<engine::ui::text>();
        if (!t) throw std::runtime_error("no text at " + path_tail);
        return t;
    }
};

}  // namespace hero_test
