// Every text of the menu, in each of the six languages, on every screen a player reaches: it must fit
// its box at a readable size, measured with the renderer's own fitting and the real faces, keep clear
// of the buttons beside it, and its letters must stand out from what is drawn behind them. Every
// localized text must be met on one of the screens.
//
// Readable: drawn at no less than 80 % of its authored size. The renderer shrinks a text by tenths,
// so that allows two steps (81 %); it is measured at one pixel per canvas unit and at the default
// window's half scale, where rounding to whole pixels differs.
//
// Contrast: WCAG AA, 4.5 : 1, between the letters' fill (its colour and opacity composited over the
// background) and the background, which is the frame drawn with every text hidden, read behind the
// letters' rectangle. The dark outline of the outlined captions is not counted: it is thin, and the
// fill alone must carry the word. A background that varies (a pattern, a gloss) passes when nine
// in ten of the pixels behind the letters' ink give 4.5 : 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/resources_load.h"
#include "engine/offscreen_frame.h"
#include "menu/info_text.h"
#include "menu/localization_table.h"
#include "menu/menu_fixture.h"
#include "menu/panel_manager.h"
#include "minigames/game_panel.h"
#include "platform/engine/runtime.h"
#include "platform/engine/system_language.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/text.h"
#include "platform/sdl/control_drawing.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/media_decoders.h"
#include "platform/sdl/text_drawing.h"
#include "platform/sdl/text_fit.h"
#include "rewards/add_reward.h"
#include "scenes/game_scenes.h"
#include "shop/shop_panel.h"

namespace {

constexpr float readable_share = 0.8f;
constexpr float wanted_contrast = 4.5f;
constexpr float button_clearance = 16;    // canvas units
constexpr float scales[] = {1.0f, 0.5f};  // output pixels per canvas unit

float linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float luminance(float r, float g, float b) {
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}
float contrast(float l1, float l2) {
    return (std::max(l1, l2) + 0.05f) / (std::min(l1, l2) + 0.05f);
}

// The letters' ink in a rendered block, as pixels of the block, and the rectangle around it (a wrapped
// block is as wide as its wrap, whatever its lines).
struct ink {
    std::vector<std::pair<int, int>> pixels;
    SDL_Rect box{0, 0, 0, 0};
};
ink ink_of(SDL_Surface* s) {
    ink out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) > 128) {
                out.pixels.emplace_back(x, y);
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    SDL_FreeSurface(argb);
    if (x1 >= 0) out.box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return out;
}

// Where a label's letters are drawn on the canvas, at one pixel per unit.
struct drawn_letters {
    engine::rect box;               // around the ink
    std::vector<engine::vec2> ink;  // the canvas points the letters cover
};

// One label as it stands on a screen: the text it shows, its look and its box.
struct label {
    engine::game_object* object = nullptr;
    std::string key;
    std::string value;
    platform::text_style style;
    engine::ui::placement where;
    float opacity = 1;  // its object's and all its parents'
};

float opacity_of(const engine::game_object& o) {
    float a = 1;
    for (const engine::game_object* p = &o; p; p = p->parent()) a *= p->opacity;
    return a;
}

struct text_check : menu_test::menu_fixture {
    platform::font_set fonts{test_support::font_dir()};
    test_support::offscreen_frame frame;
    std::vector<std::string> faults;
    std::set<std::string> checked_keys;
    std::string language = "English";
    std::string screen;

    void SetUp() override {
        engine::set_system_language_source([] { return std::string("en"); });
        // The real pictures, so the frame behind the texts is what a player sees.
        platform::install_media_decoders(rt.resources());
        // The game's own tables, as the first scene reads them, so the trophy road has its rows, the
        // hero list its heroes and the pass its cells; read afresh, and the pictures looked up afresh
        // through these resources, whatever an earlier test in this process left.
        Resources_load::unload();
        {
            engine::game_object holder("Resources_load", nullptr);
            holder.add_component<Resources_load>().Init();
        }
        ASSERT_FALSE(Resources_load::reward_List.reward_list.empty()) << "the game's tables were not read";
        ASSERT_FALSE(Resources_load::list_hero.empty()) << "the game's tables were not read";
        const engine::sprite_ref kit = rt.resources().picture("UI/Panel_dark");
        ASSERT_TRUE(kit && kit->width > 0)
            << "the interface kit's pictures are not there: set ZELK_ASSET_DIR";
        game_scenes::register_all(rt.scenes());
    }
    void TearDown() override { engine::set_system_language_source(nullptr); }

    void open_main() {
        rt.scenes().open("Main");
        run_frames(2);
        ASSERT_EQ(rt.scenes().current()->name(), "Main");
        rt.localization().set_language(language);
    }
    Panel_Manager& manager() { return *get("Panel_Manager").get_component<Panel_Manager>(); }

    template <typename F>
    static void walk(engine::game_object& o, F&& f) {
        f(o);
        for (auto& ch : o.children()) walk(*ch, f);
    }

    // The visible texts under `root`: the localized ones, the game's own (names, figures) as they stand,
    // and empty fields' placeholders.
    // A label scrolled out of its list is not on this screen: the player sees it after scrolling.
    static bool scrolled_out_of_view(const engine::game_object& o) {
        const engine::rect self = engine::ui::bounds(engine::ui::placement_of(o));
        for (const engine::game_object* p = o.parent(); p; p = p->parent()) {
            if (!p->get_component<engine::ui::scroll_rect>()) continue;
            const engine::rect view = engine::ui::bounds(engine::ui::placement_of(*p));
            if (self.x >= view.x + view.w || self.x + self.w <= view.x || self.y >= view.y + view.h ||
                self.y + self.h <= view.y)
                return true;
        }
        return false;
    }

    std::vector<label> labels_under(engine::game_object& root) {
        std::vector<label> found;
        walk(root, [&](engine::game_object& o) {
            if (!o.visible() || scrolled_out_of_view(o)) return;
            const auto* t = o.get_component<engine::ui::text>();
            const auto* field = o.get_component<engine::ui::input_field>();
            label l;
            l.object = &o;
            l.where = engine::ui::placement_of(o);
            l.opacity = opacity_of(o);
            if (field && field->visible()) {
                if (!field->value().empty() || field->placeholder_key.empty()) return;
                l.key = field->placeholder_key;
                l.value = rt.localization().text(l.key);
                if (t) l.style = platform::text_style::of(*t);
                l.style.wrap = false;
                l.style.tint.a *= platform::placeholder_opacity;
                l.where.local.x += platform::input_field_padding;
                l.where.local.w -= 2 * platform::input_field_padding;
            } else if (t && t->visible() && !t->value().empty() && t->tint.a > 0) {
                l.key = t->key().empty() ? "\"" + t->value() + "\"" : t->key();
                l.value = t->value();
                l.style = platform::text_style::of(*t);
            } else {
                return;
            }
            found.push_back(l);
        });
        return found;
    }

    std::string where_of(const label& l) const {
        return l.key + " (" + language + ", " + screen + ", " + l.object->path() + ")";
    }

    // Whether it fits its box at a readable size, at each scale; answers where its letters are drawn.
    drawn_letters check_size(const label& l) {
        drawn_letters letters;
        for (float scale : scales) {
            const auto request =
                platform::text_request_for(l.value, l.style, {l.where.local.w, l.where.local.h}, scale);
            const auto fitted = platform::fit_text(fonts, request);
            if (!fitted.letters) {
                faults.push_back(where_of(l) + ": no letters");
                continue;
            }
            std::ostringstream size;
            size << "\"" << l.value << "\" at " << fitted.pixels << " of " << request.pixels << " px in "
                 << request.box_width << " x " << request.box_height << " px (letters " << fitted.letters->w
                 << " x " << fitted.letters->h << ")";
            if (!fitted.fits)
                faults.push_back(where_of(l) + ": overflows its box even at half size: " + size.str());
            else if (static_cast<float>(fitted.pixels) < readable_share * static_cast<float>(request.pixels))
                faults.push_back(where_of(l) + ": shrunk below a readable size: " + size.str());
            if (scale == 1.0f) {
                const float w = static_cast<float>(fitted.letters->w),
                            h = static_cast<float>(fitted.letters->h);
                const engine::rect& box = l.where.local;
                float x = box.x + (box.w - w) * 0.5f;
                if (l.style.align == engine::ui::text_align::left) x = box.x;
                if (l.style.align == engine::ui::text_align::right) x = box.x + box.w - w;
                const float y = box.y + (box.h - h) * 0.5f;
                const ink drawn = ink_of(fitted.letters.get());
                const SDL_Rect& b = drawn.box;
                letters.box = engine::ui::bounds({{x + static_cast<float>(b.x), y + static_cast<float>(b.y),
                                                   static_cast<float>(b.w), static_cast<float>(b.h)},
                                                  l.where.to_canvas});
                for (const auto& [i, j] : drawn.pixels)
                    letters.ink.push_back(l.where.to_canvas.apply(
                        {x + static_cast<float>(i) + 0.5f, y + static_cast<float>(j) + 0.5f}));
            }
        }
        return letters;
    }

    // Against the frame drawn without texts, behind each pixel of the letters.
    void check_contrast(const label& l, const drawn_letters& letters) {
        std::vector<float> ratios;
        const engine::color c = l.style.tint;
        const float a = std::clamp(c.a * l.opacity, 0.0f, 1.0f);
        for (const engine::vec2& point : letters.ink) {
            const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
            if (x < 0 || y < 0 || x >= 1080 || y >= 1920) continue;
            const test_support::rgb p = frame.at(x, y);
            const float br = p.r / 255.0f, bg = p.g / 255.0f, bb = p.b / 255.0f;
            const float fill =
                luminance(c.r * a + br * (1 - a), c.g * a + bg * (1 - a), c.b * a + bb * (1 - a));
            ratios.push_back(contrast(fill, luminance(br, bg, bb)));
        }
        if (ratios.empty()) {
            faults.push_back(where_of(l) + ": its letters are off the screen");
            return;
        }
        std::sort(ratios.begin(), ratios.end());
        const float tenth = ratios[ratios.size() / 10];
        if (tenth < wanted_contrast) {
            std::ostringstream s;
            s.precision(3);
            s << where_of(l) << ": contrast " << tenth << " : 1 behind nine in ten of its pixels (worst "
              << ratios.front() << ", best " << ratios.back() << "), wants " << wanted_contrast;
            faults.push_back(s.str());
        }
    }

    // Letters that run into a button beside them (a close cross, a neighbour) read as part of it: they
    // keep `button_clearance` away from it, outline included.
    void check_clear_of_buttons(const label& l, engine::rect letters, engine::game_object& root) {
        const float o = button_clearance + (l.style.outline ? l.style.size * 0.07f : 0.0f);
        letters = {letters.x - o, letters.y - o, letters.w + 2 * o, letters.h + 2 * o};
        walk(root, [&](engine::game_object& o) {
            if (!o.visible() || !o.get_component<engine::ui::button>()) return;
            for (const engine::game_object* p = l.object; p; p = p->parent())
                if (p == &o) return;
            const engine::rect b = engine::ui::bounds(engine::ui::placement_of(o));
            const bool apart = letters.x + letters.w <= b.x || b.x + b.w <= letters.x ||
                               letters.y + letters.h <= b.y || b.y + b.h <= letters.y;
            if (!apart) faults.push_back(where_of(l) + ": \"" + l.value + "\" runs into " + o.path());
        });
    }

    // A text the game sets itself, as it stands.
    label plain(const std::string& name) { return plain(get(name)); }
    label plain(engine::game_object& o) {
        const auto* t = o.get_component<engine::ui::text>();
        label l;
        l.object = &o;
        l.key = "\"" + t->value() + "\"";
        l.value = t->value();
        l.style = platform::text_style::of(*t);
        l.where = engine::ui::placement_of(o);
        l.opacity = opacity_of(o);
        if (o.get_component<engine::ui::input_field>()) {
            l.style.wrap = false;
            l.where.local.x += platform::input_field_padding;
            l.where.local.w -= 2 * platform::input_field_padding;
        }
        return l;
    }

    // Checks every visible label under the named object as the screen stands now.
    void check_screen(const std::string& name, const std::string& root_name) {
        check_screen(name, get(root_name));
    }
    void check_screen(const std::string& name, engine::game_object& root) {
        run_seconds(0.6);  // the panels' tweens come to rest
        const std::vector<label> labels = labels_under(root);
        ASSERT_FALSE(labels.empty()) << name << ": no labels under " << root.path();
        check_labels(name, root, labels);
    }

    void check_labels(const std::string& name, const std::string& root_name,
                      const std::vector<label>& labels) {
        check_labels(name, get(root_name), labels);
    }
    void check_labels(const std::string& name, engine::game_object& root, const std::vector<label>& labels) {
        screen = name;
        run_seconds(0.6);

        // The frame with every text hidden is what stands behind them.
        std::vector<std::pair<engine::ui::text*, float>> hidden;
        for (engine::game_object* r : rt.open_roots())
            walk(*r, [&](engine::game_object& o) {
                for (auto& c : o.components())
                    if (auto* t = dynamic_cast<engine::ui::text*>(c.get())) {
                        hidden.emplace_back(t, t->tint.a);
                        t->tint.a = 0;
                    }
            });
        ASSERT_NE(frame.draw(rt), nullptr);
        for (auto& [t, alpha] : hidden) t->tint.a = alpha;

        for (const label& l : labels) {
            checked_keys.insert(l.key);
            const drawn_letters letters = check_size(l);
            check_clear_of_buttons(l, letters.box, root);
            check_contrast(l, letters);
        }
    }

    std::set<std::string> keys_in_scene() {
        std::set<std::string> keys;
        for (auto& root : rt.scenes().current()->roots())
            walk(*root, [&](engine::game_object& o) {
                if (auto* t = o.get_component<engine::ui::text>(); t && !t->key().empty())
                    keys.insert(t->key());
                if (auto* f = o.get_component<engine::ui::input_field>(); f && !f->placeholder_key.empty())
                    keys.insert(f->placeholder_key);
            });
        return keys;
    }

    std::string faults_text() const {
        std::ostringstream all;
        for (const std::string& f : faults) all << "\n  " << f;
        return all.str();
    }
};

struct menu_texts : text_check, ::testing::WithParamInterface<int> {
    void SetUp() override {
        text_check::SetUp();
        language = localization_table::language_names[GetParam()];
    }
};

TEST_P(menu_texts, every_label_fits_at_a_readable_size_and_stands_out_on_every_screen) {
    // The first run: consent, the quit question, the language, the name with its keyboard.
    open_main();
    check_screen("consent", "gdrp_panel");
    tap("GDRP.CloseGame");
    check_screen("quit question", "close_game_panel");
    tap("GDRP.NoCloseGame");
    tap("GDRP.Close_GDRP");
    check_screen("language, first run", "language_panel_");
    tap("language_panel.New_Language_" + std::to_string(GetParam()));
    check_screen("name, first run", "name_panel");
    tap("inputField");
    check_screen("keyboard", "CustomKeyboard");
    tap("CustomKeyboard.OpenSymbol");
    check_screen("keyboard symbols", "CustomKeyboard");
    const std::set<std::string> keys = keys_in_scene();

    // A later run, in the stored language, with a name.
    Save::save.new_game = true;
    Save::save.language_n = GetParam();
    Save::save.name_hero = "Mia";
    open_main();
    Panel_Manager& m = manager();
    // The main panel stands on the background the player chose: every one of them.
    for (int n = 0; n < Resources_load::background_limit; ++n) {
        Save::save.background_n = n;
        m.Close_all();
        m.Open_main_panel();
        check_screen("main on background " + std::to_string(n), "main_panel");
    }
    // The ad notices, as the ad components show them over the menu, the no-connection panel and the
    // review question.
    for (const char* notice : {"startAds", "loadAds", "no_connect_panel", "rate_panel"}) {
        get(notice).set_active(true);
        check_screen(notice, notice);
        get(notice).set_active(false);
    }
    // The feedback mail's three notices: sent, fill in, could not be sent.
    Info_text* info = nullptr;
    for (engine::game_object* r : rt.open_roots())
        walk(*r, [&](engine::game_object& o) {
            if (auto* found = o.get_component<Info_text>()) info = found;
        });
    ASSERT_NE(info, nullptr);
    for (const char* key : {"Info.SendMail", "Info.NoSendMail", "Info.SendMailFailed"}) {
        info->info_t->set_key(key);
        info->info_t->object().set_active(true);
        check_screen(std::string("notice ") + key, info->object());
        info->info_t->object().set_active(false);
    }
    struct panel_screen {
        const char* name;
        const char* root;
        std::function<void()> open;
    };
    Add_reward& reward = *get("Add_reward").get_component<Add_reward>();
    // A grant on the reward panel, the one before it closed first; straight to the grant, since by
    // now the interstitial gate would show an ad first.
    auto grant = [&](Type_Reward kind, int count) {
        reward.Close_addReward();
        reward.Add_Reward(kind, count);
    };
    const panel_screen screens[] = {
        {"menu", "menu_panel", [&] { m.Open_menu_panel(); }},
        {"language", "language_panel_", [&] { m.Open_language_panel(); }},
        {"player card", "statistics_panel", [&] { m.Open_statistics_panel(); }},
        {"name colour", "color_name_panel", [&] { m.Open_color_name_panel(); }},
        {"name, later run", "name_panel", [&] { m.Open_name_panel(); }},
        {"heroes", "hero_panel", [&] { m.Open_hero_panel(); }},
        {"hero", "hero_info_panel", [&] { m.Open_hero_info_panel(); }},
        {"trophy road", "rewards_panel", [&] { m.Open_rewards_panel(); }},
        {"mini-games", "event_panel", [&] { m.Open_event_panel(); }},
        {"mini-games, second page", "event_panel",
         [&] {
             m.Open_event_panel();
             get("Game_Panel").get_component<Game_Panel>()->ClickScroll(1);
         }},
        {"shop", "shop_panel", [&] { m.Open_shop_panel(); }},
        {"backgrounds", "shop_background_panel", [&] { m.Open_Shop_Backgound_panel(); }},
        {"season pass", "pass_panel", [&] { m.Open_pass_panel(); }},
        {"reward: chest", "addreward_panel",
         [&] {
             grant(Type_Reward::chest, 0);
             get("count_item").set_active(true);  // the items-left counter, as the first tap shows it
         }},
        {"reward: power choice", "addreward_panel", [&] { grant(Type_Reward::power, 50); }},
        {"reward: chest summary", "addreward_panel",
         [&] {
             grant(Type_Reward::chest, 0);
             reward.End_panel();
             get("bonus_mass").set_active(true);  // whatever the roll, the bonus block is checked too
         }},
        {"how to play", "rules_panel", [&] { m.Open_rules_panel(); }},
        {"feedback", "send_panel", [&] { m.Open_Send_panel(); }},
        {"help", "manual_panel", [&] { m.Open_manual_panel(); }},
        {"free prizes", "ads_panel", [&] { m.Open_ads_panel(); }},
    };
    for (const panel_screen& s : screens) {
        s.open();
        check_screen(s.name, s.root);
        if (std::string(s.root) == "hero_info_panel") {
            // A hero at the top level shows its mark over the level-up button.
            get("max_lv").set_active(true);
            check_screen("hero at the top level", s.root);
        }
        if (std::string(s.root) == "rewards_panel") {
            // A player with trophies: the first row claimed, the next two reached and waiting, the
            // rest still ahead.
            Save::save.booty_count = 100;
            Save::save.reward_add[0] = true;
            m.Close_all();
            m.Open_rewards_panel();
            check_screen("trophy road, rows claimed and reached", s.root);
            Save::save.booty_count = 0;
            Save::save.reward_add[0] = false;
        }
        if (std::string(s.root) == "pass_panel") {
            // Once bought, the pass shows its mark where the buy button was.
            get("no_buy_pass").set_active(false);
            get("buy_pass").set_active(true);
            check_screen("season pass, bought", s.root);
        }
        if (std::string(s.root) == "shop_panel") {
            // The shop's list shows what is in its view: each section in turn, and its far end.
            auto& shop = *get("Shop_panel").get_component<Shop_panel>();
            for (int column = 1; column <= 6; ++column) {
                const float at = static_cast<float>(column) / 6;
                shop.Open_Panel(at);
                check_screen("shop at " + std::to_string(at), s.root);
            }
            // Heroes the player owns show their cover instead of a price.
            for (engine::game_object* cover : shop.block_skin) cover->set_active(true);
            for (engine::game_object* price : shop.price_skin) price->set_active(false);
            for (float at : {5.0f / 6, 1.0f}) {
                shop.Open_Panel(at);
                check_screen("shop, owned heroes", s.root);
            }
            // The odds card of a chest.
            shop.Odds(1);
            check_screen("chest odds", "odds_panel");
        }
        m.Close_all();
        m.Open_main_panel();
        run_seconds(0.6);
    }

    std::set<std::string> unchecked;
    for (const std::string& k : keys)
        if (!checked_keys.contains(k)) unchecked.insert(k);
    for (const std::string& k : keys_in_scene())
        if (!checked_keys.contains(k)) unchecked.insert(k);
    for (const std::string& k : unchecked) faults.push_back(k + " (" + language + "): on no screen checked");

    EXPECT_TRUE(faults.empty()) << "labels that do not read well:" << faults_text();
}

// Long names, sixteen characters (the name field's limit) of ordinary letters in each script, fit the
// name's places at a readable size, and read in each of the twelve name colours on the cards.
TEST_F(text_check, a_long_name_fits_and_reads_in_every_colour_on_the_cards) {
    const char* names[] = {"Maximilian Weber", "MAXIMILIAN WEBER", "Святослав Иванов",    "Ярослава Їжакова",
                           "Şükrü Öztürkoğlu", "Friedrich Müller", "행복한 모험가 김철수"};
    Save::save.new_game = true;
    Save::save.name_hero = names[0];
    open_main();
    std::vector<engine::color> colours;
    for (int i = 0; i < 12; ++i)
        colours.push_back(get("Color_Name_Panel.New_Color_" + std::to_string(i))
                              .child(0)
                              ->get_component<engine::ui::text>()
                              ->tint);
    for (const char* name : names) {
        for (const engine::color& colour : colours) {
            Save::save.name_hero = name;
            Save::save.color_name = {colour.r, colour.g, colour.b, colour.a};
            open_main();
            Panel_Manager& m = manager();
            check_labels("main", "main_panel", {plain("name_main")});
            m.Open_statistics_panel();
            check_labels("player card", "statistics_panel", {plain("name_stats"), plain("name_stats_2")});
            m.Close_all();
        }
        open_main();
        manager().Open_color_name_panel();
        std::vector<label> choices;
        for (int i = 0; i < 12; ++i)
            choices.push_back(plain(*get("Color_Name_Panel.New_Color_" + std::to_string(i)).child(0)));
        check_labels("name colours", "color_name_panel", choices);
        manager().Close_all();
        open_main();
        manager().Open_name_panel();
        run_seconds(0.3);
        get("inputField").get_component<engine::ui::input_field>()->set_value(name);
        check_labels("name field", "name_panel", {plain("inputField")});
    }
    EXPECT_TRUE(faults.empty()) << "names that do not read well:" << faults_text();
}

INSTANTIATE_TEST_SUITE_P(languages, menu_texts, ::testing::Range(0, localization_table::language_count),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(localization_table::language_names[info.param]);
                         });

}  // namespace
