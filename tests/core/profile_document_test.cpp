// The profile document: its exact form, the reading rules, and the mends of a damaged document.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/profile_document.h"
#include "support/engine_fixture.h"

namespace {

using json = nlohmann::ordered_json;

// Builds a profile that uses the edges of what the reader accepts, such as icon 63, language 5,
// background 16 and active hero 118. Each value must stay inside the reader's rules, because the
// round-trip test also requires that nothing is mended or logged.
Save_json full_profile() {
    Save_json s;
    s.new_game = s.shop_free_add = s.buy_pass = s.music = s.sound = s.start_ads_timer = s.rate = s.pass_5 =
        true;
    s.icon_hero_n = 63;
    s.miniGame_n = 5;
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not be an int expression.
    s.hero_n = -2147483647 - 1;  // the lowest int32 reads back (a field no rule bounds)
    s.cristals_count = 2147483647;
    s.coint_count = 0;
    s.booty_count = 15000;
    s.pass_count = 9;
    s.lv_pass_count = 74;
    // An index into list_hero, so it is valid only because 119 heroes are added below.
    s.hero_active_n = 118;
    s.token_x2_count = 1000;
    s.shop_free = 1;
    s.shop_free_count = 12;
    s.language_n = 5;
    s.price_pass = 80;
    s.check_rate = 7;
    s.chest_1_count = 1;
    s.chest_2_count = 4;
    s.background_n = 16;
    s.food_count = 25000;
    s.chestGame = 3;
    // Has no exact binary form, so it reads back equal only if enough digits are written.
    s.multiplier = 1.1f;
    // Mixes letters of two and three UTF-8 bytes with a quote, a backslash and a tab, which JSON
    // has to escape.
    s.name_hero = "Zoë Ёжик 별 \"quoted\" \\ back\tslash";
    s.dateTime_shop_free = "1/5/2027 9:37:03 PM";
    s.dateTime_ads_reward = "12/31/2027 11:59:59 AM";
    s.statistics = {1, 2, 3, 4, 5};
    s.open_chest = {7, 8, 9};
    s.chest_chance = {71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, 9000};
    // The step of three here and of two below give patterns in which a shifted or shortened array
    // would show.
    for (std::size_t i = 0; i < s.reward_add.size(); i += 3) s.reward_add[i] = true;
    for (std::size_t i = 0; i < s.pass_free_reward_add.size(); i += 2) s.pass_free_reward_add[i] = true;
    s.pass_active_reward_add.back() = true;
    s.ads_reward_show = {true, false, true};
    s.buyBackground.assign(17, true);
    // Ids run from 118 down to 0, so a reader that sorted the list would be noticed. The
    // remainders keep each field in range: id 118 gets booty 1534, level 1 + 8 = 9, rarity 6,
    // class_n 4 and chest_n 3.
    for (int id = 118; id >= 0; --id)
        s.list_hero.push_back(
            Hero{id, id * 13, 1 + id % 11, id * 7, id % 7, id % 6, id % 5, {1, 2, 3, id % 5 + 1}});
    s.color_name = {0.1f, 0.2f, 0.3f, 1.0f};
    return s;
}

// Gives the keys in document order only because json is the ordered variant here; the library's
// default object type would return them sorted and hide a wrong order.
std::vector<std::string> keys_of(const json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The capture is in place before each test body, so messages from any read in it can be checked.
struct profile_document : ::testing::Test {
    test_support::log_capture log;
};

TEST_F(profile_document, holds_every_field_in_declaration_order_with_the_cyrillic_key) {
    // Uses a default record, which shows that fields are written even when they hold their
    // defaults.
    const std::string text = profile_document_text(Save_json{});
    const json doc = json::parse(text);
    // The bytes D1 81 are the Cyrillic letter that looks like a Latin c. The literal is split
    // after them because a hex escape takes in all following hex digits, and the next letter, e,
    // is one.
    const std::vector<std::string> expected = {"new_game",
                                               "shop_free_add",
                                               "buy_pass",
                                               "music",
                                               "sound",
                                               "start_ads_timer",
                                               "rate",
                                               "pass_5",
                                               "icon_hero_n",
                                               "miniGame_n",
                                               "hero_n",
                                               "cristals_count",
                                               "coint_count",
                                               "booty_count",
                                               "pass_count",
                                               "lv_pass_count",
                                               "hero_active_n",
                                               "token_x2_count",
                                               "shop_free",
                                               "shop_free_count",
                                               "language_n",
                                               "price_pass",
                                               "check_rate",
                                               "chest_1_count",
                                               "chest_2_count",
                                               "background_n",
                                               "food_count",
                                               "chestGame",
                                               "multiplier",
                                               "name_hero",
                                               "dateTime_shop_free",
                                               "dateTime_ads_reward",
                                               "statistics",
                                               "open_chest",
                                               "chest_chan\xD1\x81"
                                               "e",
                                               "reward_add",
                                               "pass_free_reward_add",
                                               "pass_active_reward_add",
                                               "ads_reward_show",
                                               "buyBackground",
                                               "list_hero",
                                               "color_name"};
    // Comparing the whole lists catches a missing, extra or moved key at once.
    EXPECT_EQ(keys_of(doc), expected);
    EXPECT_EQ(text.find("\"chest_chance\""), std::string::npos);  // never the Latin c

    // Arrays are written at full length even for a default record. The reader pads shorter ones to
    // these same lengths with a warning, so a change here affects stored profiles.
    const std::pair<const char*, std::size_t> lengths[] = {{"statistics", 5},
                                                           {"open_chest", 3},
                                                           {"chest_chan\xD1\x81"
                                                            "e",
                                                            10},
                                                           {"reward_add", 128},
                                                           {"pass_free_reward_add", 71},
                                                           {"pass_active_reward_add", 71},
                                                           {"ads_reward_show", 3},
                                                           {"buyBackground", 17}};
    for (const auto& [key, length] : lengths) EXPECT_EQ(doc[key].size(), length) << key;
    // Flags have to be real JSON booleans, since the reader refuses 1 in place of true.
    EXPECT_TRUE(doc["reward_add"][0].is_boolean());
    EXPECT_TRUE(doc["name_hero"].is_string());
    // The colour is an object with named parts; the reader turns down the form [1, 1, 1, 1].
    EXPECT_EQ(keys_of(doc["color_name"]), (std::vector<std::string>{"r", "g", "b", "a"}));
    // Pretty-printed: one key per line.
    EXPECT_NE(text.find("{\n    \"new_game\": false,\n    \"shop_free_add\": false,\n"), std::string::npos);
}

TEST_F(profile_document, a_hero_is_written_with_its_keys_in_order) {
    Save_json s;
    // The initialiser follows the key order checked below: id 12, booty 40, level 3, power 5,
    // rarity 2, class_n 4, chest_n 1. The values differ, so the spot checks would notice swapped
    // fields.
    s.list_hero.push_back(Hero{12, 40, 3, 5, 2, 4, 1, {5, 4, 3, 2}});
    const json doc = json::parse(profile_document_text(s));
    ASSERT_EQ(doc["list_hero"].size(), 1u);
    const json& hero = doc["list_hero"][0];
    EXPECT_EQ(keys_of(hero), (std::vector<std::string>{"id", "booty", "power_lv", "power", "rarity",
                                                       "class_n", "chest_n", "statistics"}));
    EXPECT_EQ(hero["statistics"], json::array({5, 4, 3, 2}));
    EXPECT_EQ(hero["power_lv"], 3);
}

TEST_F(profile_document, a_full_profile_reads_back_equal) {
    const Save_json s = full_profile();
    Save_json back;
    // A true result alone is not enough, because the reader also returns true after replacing bad
    // values; the comparison and the empty log settle it.
    ASSERT_TRUE(read_profile_document(profile_document_text(s), back));
    EXPECT_TRUE(back == s);
    EXPECT_EQ(back.name_hero, s.name_hero);
    EXPECT_EQ(back.list_hero.size(), 119u);
    EXPECT_EQ(log.all(), "");  // a sound document needs no mending
}

TEST_F(profile_document, the_multiplier_reads_back_to_the_same_32_bit_float) {
    // Covers inexact fractions, a negative, and the smallest and largest positive floats,
    // including the subnormal FLT_TRUE_MIN. The literal 16777217 is 2 to the 24th plus 1 and has
    // no float of its own, so it becomes 16777216 before it is stored.
    const float values[] = {0.0f,        0.1f,   1.1f,    2.0f,         2.5f,    1.0f / 3.0f,
                            16777217.0f, -7.25f, FLT_MIN, FLT_TRUE_MIN, FLT_MAX, 123456.789f};
    for (float value : values) {
        Save_json s;
        s.multiplier = value;
        // The same value goes into a colour part, because floats inside the nested object need the
        // same precision.
        s.color_name.g = value;
        Save_json back;
        ASSERT_TRUE(read_profile_document(profile_document_text(s), back));
        // Compares bits and not values, which is stricter than ==: that would accept 0.0 for -0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.multiplier), std::bit_cast<std::uint32_t>(value))
            << value;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.color_name.g), std::bit_cast<std::uint32_t>(value))
            << value;
    }
    Save_json s;
    s.multiplier = 1.1f;
    // Widening 1.1f to a double before printing would give a long tail of digits; the writer has
    // to use the shortest text that still returns the same float.
    EXPECT_NE(profile_document_text(s).find("\"multiplier\": 1.1,"),
              std::string::npos);  // short, not 1.10000002
}

TEST_F(profile_document, present_keys_replace_missing_keys_keep_defaults_unknown_keys_are_ignored) {
    Save_json back;
    back.coint_count = 999;  // replaced wholesale by a fresh record
    ASSERT_TRUE(read_profile_document(
        R"({"booty_count": 77, "music": true, "who_knows": [1, 2], "name_hero": "Ann"})", back));
    // Built from a new record, so coint_count has to be 0 and not the 999 set before the read.
    Save_json expected;
    expected.booty_count = 77;
    expected.music = true;
    expected.name_hero = "Ann";
    EXPECT_TRUE(back == expected);
}

TEST_F(profile_document, the_latin_c_key_is_another_key) {
    Save_json back;
    // The two spellings look the same on screen but are different keys. The Latin one is ignored
    // like any unknown key and leaves ten zeros, while the same numbers under the Cyrillic one are
    // read. Correcting the spelling in the reader would lose the weights in profiles already
    // stored.
    ASSERT_TRUE(read_profile_document(R"({"chest_chance": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]})", back));
    EXPECT_EQ(back.chest_chance, std::vector<std::int32_t>(10, 0));
    ASSERT_TRUE(
        read_profile_document("{\"chest_chan\xD1\x81"
                              "e\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]}",
                              back));
    EXPECT_EQ(back.chest_chance, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(profile_document, a_value_of_the_wrong_kind_keeps_the_default_with_a_log_line) {
    struct row {
        const char* document;
        const char* key;
    };
    // The numeric rows sit just past the limits: 2147483648 and -2147483649 are one beyond each
    // end of int32, 3.5 has a fraction, and 1e300 fits a double but not a float. None of them may
    // be clamped, rounded or cut; the field keeps its default.
    const row rows[] = {
        {R"({"music": 1})", "music"},
        {R"({"coint_count": "500"})", "coint_count"},
        {R"({"coint_count": 3.5})", "coint_count"},
        {R"({"coint_count": 2147483648})", "coint_count"},
        {R"({"coint_count": -2147483649})", "coint_count"},
        {R"({"multiplier": "x2"})", "multiplier"},
        {R"({"multiplier": 1e300})", "multiplier"},
        {R"({"name_hero": 5})", "name_hero"},
        {R"({"name_hero": null})", "name_hero"},
        {R"({"statistics": {"0": 1}})", "statistics"},
        {R"({"list_hero": "all of them"})", "list_hero"},
        {R"({"color_name": [1, 1, 1, 1]})", "color_name"},
    };
    for (const row& r : rows) {
        // A new capture for each row, so a warning from an earlier row with the same key cannot
        // satisfy this one.
        test_support::log_capture one;
        Save_json back;
        // Shows that the read still counts as a success and resets the whole record: this 5 must
        // be gone although the only key in the document was refused.
        back.booty_count = 5;
        ASSERT_TRUE(read_profile_document(r.document, back)) << r.document;
        EXPECT_TRUE(back == Save_json{}) << r.document;
        EXPECT_TRUE(one.contains("warning", r.key)) << r.document << "\n" << one.all();
    }
}

TEST_F(profile_document, whole_numbers_written_as_reals_still_read_as_integers) {
    Save_json back;
    // The test is whether the value is whole, not how it is written: 300.0 is accepted for an
    // integer field, while 3.5 is refused. An integer is likewise accepted for a float field.
    ASSERT_TRUE(read_profile_document(R"({"coint_count": 300.0, "multiplier": 2})", back));
    EXPECT_EQ(back.coint_count, 300);
    EXPECT_EQ(back.multiplier, 2.0f);
}

TEST_F(profile_document, a_short_array_is_padded_and_a_long_one_kept) {
    Save_json back;
    // Four arrays in one document: two slots given of 17, seven given where five are usual, one
    // given of four inside a hero, and three given of 128 with a string among them.
    ASSERT_TRUE(read_profile_document(
        R"({"buyBackground": [true, true], "statistics": [1, 2, 3, 4, 5, 6, 7],
            "list_hero": [{"id": 3, "statistics": [5]}], "reward_add": [true, "yes", false]})",
        back));
    ASSERT_EQ(back.buyBackground.size(), 17u);
    EXPECT_TRUE(back.buyBackground[0] && back.buyBackground[1] && !back.buyBackground[16]);
    // The two extra numbers are kept, so code that walks this array cannot assume exactly five.
    EXPECT_EQ(back.statistics, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(back.list_hero.size(), 1u);
    // Padding adds zeros behind what was given and leaves the 5 in front.
    EXPECT_EQ(back.list_hero[0].statistics, (std::vector<std::int32_t>{5, 0, 0, 0}));
    EXPECT_EQ(back.list_hero[0].power_lv, 1);  // a missing hero key keeps the hero's default
    // The refused element still occupies its slot, so the values after it do not move up; the
    // missing 125 slots are then added.
    ASSERT_EQ(back.reward_add.size(), 128u);
    EXPECT_TRUE(back.reward_add[0]);
    EXPECT_FALSE(back.reward_add[1]);  // the element of the wrong kind takes the default
    EXPECT_TRUE(log.contains("warning", "\"buyBackground\" has 2 of 17 slots; padded"));
    EXPECT_TRUE(log.contains("warning", "\"reward_add\" holds values of the wrong kind"));
}

TEST_F(profile_document, text_that_is_not_a_json_object_reads_nothing) {
    // Covers empty and cut-off text, valid JSON that is not an object, a second object after the
    // first, and bytes that are not UTF-8. In the last text C3 announces a two-byte letter, but 28
    // cannot be its second byte.
    const char* texts[] = {"",      "{",          "[]",
                           "42",    "\"Save\"",   "{\"music\": tru}",
                           "{} {}", "\xFF\xFE{}", "{\"name_hero\": \"\xC3\x28\"}"};
    for (const char* text : texts) {
        Save_json back;
        back.coint_count = 31;
        // Here the result is false and the record keeps its 31, unlike a document with one bad
        // value, which returns true and starts from a fresh record.
        EXPECT_FALSE(read_profile_document(text, back)) << text;
        EXPECT_EQ(back.coint_count, 31) << text;  // untouched
    }
}

TEST_F(profile_document, indexes_into_the_game_tables_are_mended_one_line_each) {
    // One damaged document, the text its warning must contain, and a check of the record after the
    // mend.
    struct row {
        const char* document;
        const char* logged;
        std::function<bool(const Save_json&)> mended;
    };
    // The mend depends on the field. A hero with an unknown id is dropped, and of two with the
    // same id the first stays, here the one with booty 1. Bad indexes fall back to a fixed choice:
    // 15 for the background, 7 for the mini-game, 0 for the others. Levels are clamped to 1 to 11,
    // so 0 becomes 1 and 40 becomes 11. Negative amounts become 0. hero_active_n counts positions
    // in the owned list, so 2 is too high for two heroes.
    const row rows[] = {
        {R"({"list_hero": [{"id": 0}, {"id": 119}]})", "hero id 119 is not in the hero table",
         [](const Save_json& s) { return s.list_hero.size() == 1 && s.list_hero[0].id == 0; }},
        {R"({"list_hero": [{"id": -1}, {"id": 5}]})", "hero id -1 is not in the hero table",
         [](const Save_json& s) { return s.list_hero.size() == 1 && s.list_hero[0].id == 5; }},
        {R"({"list_hero": [{"id": 4, "booty": 1}, {"id": 4, "booty": 2}]})", "hero id 4 is listed twice",
         [](const Save_json& s) { return s.list_hero.size() == 1 && s.list_hero[0].booty == 1; }},
        {R"({"list_hero": [{"id": 0}, {"id": 1}], "hero_active_n": 2})", "hero_active_n 2 is out of range",
         [](const Save_json& s) { return s.hero_active_n == 0; }},
        {R"({"hero_active_n": -3})", "hero_active_n -3",
         [](const Save_json& s) { return s.hero_active_n == 0; }},
        {R"({"background_n": 17})", "background_n 17",
         [](const Save_json& s) { return s.background_n == 15; }},
        {R"({"language_n": 6})", "language_n 6", [](const Save_json& s) { return s.language_n == 0; }},
        {R"({"icon_hero_n": 64})", "icon_hero_n 64", [](const Save_json& s) { return s.icon_hero_n == 0; }},
        {R"({"miniGame_n": -1})", "miniGame_n -1", [](const Save_json& s) { return s.miniGame_n == 7; }},
        {R"({"list_hero": [{"id": 2, "power_lv": 0}]})", "hero 2 has level 0",
         [](const Save_json& s) { return s.list_hero[0].power_lv == 1; }},
        {R"({"list_hero": [{"id": 2, "power_lv": 40}]})", "hero 2 has level 40",
         [](const Save_json& s) { return s.list_hero[0].power_lv == 11; }},
        {R"({"cristals_count": -95})", "cristals_count -95 is negative",
         [](const Save_json& s) { return s.cristals_count == 0; }},
        {R"({"coint_count": -2147483648})", "coint_count -2147483648 is negative",
         [](const Save_json& s) { return s.coint_count == 0; }},
        {R"({"food_count": -1})", "food_count -1", [](const Save_json& s) { return s.food_count == 0; }},
        {R"({"lv_pass_count": -3})", "lv_pass_count -3",
         [](const Save_json& s) { return s.lv_pass_count == 0; }},
        {R"({"pass_count": -50})", "pass_count -50", [](const Save_json& s) { return s.pass_count == 0; }},
    };
    for (const row& r : rows) {
        test_support::log_capture one;
        Save_json back;
        // A mended document is still a successful read, so callers learn of the repair only from
        // the log.
        ASSERT_TRUE(read_profile_document(r.document, back)) << r.document;
        EXPECT_TRUE(r.mended(back)) << r.document;
        const std::string lines = one.all();
        EXPECT_TRUE(one.contains("warning", r.logged)) << r.document << "\n" << lines;
        // Each message ends in one newline, so the count is the number of messages. It also shows
        // what must stay silent: absent arrays take their full default length without a padding
        // warning, and hero_active_n 0 is accepted with an empty hero list.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    }
}

TEST_F(profile_document, a_broken_name_still_makes_a_valid_document) {
    Save_json s;
    // C3 followed by 28 is not valid UTF-8. The JSON library throws on such a string by default
    // when writing, and the reader refuses a document that contains it, so the writer has to deal
    // with the bytes itself or the whole profile could not be stored.
    s.name_hero = "bad \xC3\x28 bytes";
    Save_json back;
    ASSERT_TRUE(read_profile_document(profile_document_text(s), back));
    // Only the sound start of the name is checked, which leaves open what stands in for the broken
    // bytes.
    EXPECT_NE(back.name_hero.find("bad "), std::string::npos);
}

}  // namespace
