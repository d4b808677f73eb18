#pragma once
// A stepped runtime with the desktop house-ad provider installed and a scene holding the ad
// components as the menu authors them. The provider's settings are the test's; GlobalData::ads and
// the profile are put back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/build_settings.h"
#include "core/end_start_game.h"
#include "core/global_data.h"
#include "core/save.h"
#include "core/start_scene.h"
#include "platform/ads/ad_service.h"
#include "platform/desktop/ad_provider.h"
#include "scenes/ad_components.h"
#include "scenes/main_scene_parts.h"
#include "scenes/scene_kit.h"
#include "services/ads_setting.h"
#include "support/engine_fixture.h"
#include "support/platform_services.h"
#include "support/raise_counter.h"

namespace ads_test {

template <typename... Args>
using raised = test_support::raise_counter<Args...>;

class ads_fixture : public test_support::engine_fixture {
  protected:
    static constexpr double load_delay = 3;
    platform::desktop_ad_provider* provider = nullptr;
    Save_json saved_profile = Save::save;

    ads_fixture() {
        app::define_build_settings(rt.settings());
        Save::save = Save_json{};
        GlobalData::ads = false;
    }
    ~ads_fixture() override {
        Save::save = saved_profile;
        GlobalData::ads = false;
    }

    void install_provider(platform::ad_provider_config config = {}) {
        config.load_delay_seconds = load_delay;
        provider = &test_support::install_desktop_ads(rt, config);
    }

    // The ad settings and the chosen ad components, started by a StartScene as in the menu.
    void open_ad_scene(const game_scenes::ad_component_set& set = {
                           .interstitials = true, .rewarded = true, .chest_banner = true}) {
        if (!provider) install_provider();
        open_scene([set](engine::scene& s) {
            engine::game_object& canvas = scene_kit::canvas(s);
            engine::game_object& setting = s.create("ADS_Setting");
            setting.add_component<ADS_Setting>();
            auto list = game_scenes::add_ad_components(s, canvas, set);
            list.insert(list.begin(), &setting);
            s.create("StartScene").add_component<StartScene>().list_init = list;
        });
    }

    // The menu's own services part, with EndStartGame last, as "Main" runs it.
    void open_menu_services(const std::string& name = "Menu") {
        if (!provider) install_provider();
        open_scene(
            [](engine::scene& s) {
                engine::game_object& canvas = scene_kit::canvas(s);
                game_scenes::start_up_entries entries;
                game_scenes::build_menu_services(s, canvas, entries);
                engine::game_object& end = s.create("EndStartGame");
                end.add_component<EndStartGame>();
                auto& list = s.create("StartScene").add_component<StartScene>();
                list.list_init = entries.services_first;
                list.list_init.insert(list.list_init.end(), entries.services_last.begin(),
                                      entries.services_last.end());
                list.list_init.push_back(&end);
            },
            name);
    }

    engine::game_object* find(const std::string& name) const {
        for (engine::game_object* root : rt.open_roots())
            if (auto* found = find_in(*root, name)) return found;
        return nullptr;
    }
    engine::game_object& get(const std::string& name) const {
        if (engine::game_object* found = find(name)) return *found;
        throw std::runtime_error("no object named " + name);
    }
    bool shown(const std::string& name) const { return get(name).visible(); }
    // As a player's finger: nothing happens on a hidden object.
    void tap(const std::string& name) {
        engine::game_object& o = get(name);
        ASSERT_TRUE(o.visible()) << name << " is hidden";
        rt.pointer_down(o);
        rt.pointer_up(o);
        rt.pointer_click(o);
    }
    template <typename T>
    T& component(const std::string& object_name) {
        T* c = get(object_name).get_component<T>();
        if (!c) throw std::runtime_error(object_name + " has no such component");
        return *c;
    }
    // Past the provider's first load, so both kinds are in stock.
    void let_ads_load() { run_seconds(load_delay + 0.1); }

  private:
    static engine::game_object* find_in(engine::game_object& o, const std::string& name) {
        if (o.name() == name) return &o;
        for (auto& ch : o.children())
            if (auto* found = find_in(*ch, name)) return found;
        return nullptr;
    }
};

}  // namespace ads_test
