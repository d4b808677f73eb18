/*
 * Turns a profile record into JSON text and back. Writing fills an ordered object key by key, so
 * the text keeps the order of the assignments. Reading parses without exceptions, then hands the
 * known keys to a document_reader, which checks the kind of a value through an as_ converter and
 * leaves the field at its default when the check fails. The caller's record is replaced last,
 * after repair_profile, so a refused text changes nothing. The two halves share most key names as
 * plain strings, and these must be spelled alike in both.
 */
#include "core/profile_document.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/profile_repair.h"
#include "platform/engine/log.h"

namespace {

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

// ---- writing -------------------------------------------------------------------------------

// The shortest decimal that reads back to the same float, held as a double so the writer prints
// just those digits ("1.1", not "1.100000023841858").
double float_for_document(float value) {
    // JSON has no notation for infinity or NaN, so such a value is stored as 0.
    if (!std::isfinite(value)) return 0.0;
    char digits[32];
    // Without a precision, to_chars gives the shortest digits that identify the float; reading
    // them as a double gives the double nearest to that decimal. Narrowing it must return the very
    // same float, or the exact widening is used instead.
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    double widened = 0;
    const auto read = std::from_chars(digits, written.ptr, widened);
    if (written.ec != std::errc() || read.ec != std::errc() || static_cast<float>(widened) != value)
        return static_cast<double>(value);  // exact, if longer
    return widened;
}

// Copies a vector into a JSON array in the same order. The cast matters for vector<bool>, whose
// elements can come out as proxies instead of plain bools.
template <typename T>
ordered array_of(const std::vector<T>& values) {
    ordered out = ordered::array();
    out.get_ref<ordered::array_t&>().reserve(values.size());
    for (const auto v : values) out.push_back(static_cast<T>(v));
    return out;
}

// An object with room for its keys, so building it does not move the keys again and again.
ordered object_of(std::size_t keys) {
    ordered out = ordered::object();
    out.get_ref<ordered::object_t&>().reserve(keys);
    return out;
}

ordered hero_object(const Hero& hero) {
    ordered out = object_of(8);
    out["id"] = hero.id;
    out["booty"] = hero.booty;
    out["power_lv"] = hero.power_lv;
    out["power"] = hero.power;
    out["rarity"] = hero.rarity;
    out["class_n"] = hero.class_n;
    out["chest_n"] = hero.chest_n;
    out["statistics"] = array_of(hero.statistics);
    return out;
}

// ---- reading -------------------------------------------------------------------------------

void note(const std::string& text) {
    engine::log::warning("Profile: " + text);
}

// Accepts a number when it is a whole value within the 32-bit range, and leaves out untouched
// otherwise. The range is tested before narrowing, so 2147483648 is refused instead of turning
// into a negative amount.
bool as_int32(const json& value, std::int32_t& out) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // is_number_integer is also true for unsigned values, hence the second test. The parser stores
    // integers without a minus sign as unsigned, so -5 comes through here and 5 through the next
    // branch.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto v = value.get<std::int64_t>();
        if (v < lo || v > hi) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (value.is_number_float()) {  // 3.0 is still the integer 3; 3.5 is not an integer
        const double v = value.get<double>();
        // The range test comes first because casting a double outside the int32 range is
        // undefined. 1e3 passes as 1000, 3e9 fails the range and 3.5 fails the trunc test.
        if (!(v >= lo && v <= hi) || std::trunc(v) != v) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    return false;
}

bool as_float(const json& value, float& out) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    // Below 2^128 - 2^103 a double still rounds to a finite float (the largest is FLT_MAX).
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    // The limit lies halfway between FLT_MAX and 2^128, so values slightly above FLT_MAX still
    // pass and round down to it. 1e39, finite as a double, is refused; an integer such as 2 passes
    // as 2.0f.
    if (!std::isfinite(v) || !(v < limit && v > -limit)) return false;
    out = static_cast<float>(v);
    return true;
}

bool as_bool(const json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

// Reads an array of `length` slots. Elements of the wrong kind take the element default; a short
// array is padded to its length, a longer one kept as it is.
template <typename T, typename Convert>
void read_array(const json& value, const char* key, std::vector<T>& field, std::size_t length,
                Convert convert) {
    // The field still has the full length of a fresh record here, so leaving it alone keeps it
    // indexable.
    if (!value.is_array()) {
        note(std::string("\"") + key + "\" is not an array; the default stays");
        return;
    }
    std::vector<T> read;
    read.reserve(std::max(value.size(), length));
    // A flag rather than a note per element, so an array of 128 bad values writes one line, not
    // 128.
    bool bad_element = false;
    for (const json& element : value) {
        auto v = T{};
        if (!convert(element, v)) {
            bad_element = true;
            v = T{};
        }
        read.push_back(v);
    }
    if (bad_element)
        note(std::string("\"") + key + "\" holds values of the wrong kind; they take the default");
    // An open_chest of [4, "x"] with length 3 reaches this point as 4, 0, writes one line for the
    // bad element and one for the missing slot, and ends as 4, 0, 0.
    if (read.size() < length) {
        note(std::string("\"") + key + "\" has " + std::to_string(read.size()) + " of " +
             std::to_string(length) + " slots; padded");
        read.resize(length, T{});
    }
    field = std::move(read);
}

// Reads fields by key from one JSON object. It holds a reference, so the parsed document must
// outlive the reader and the pointers that find returns.
class document_reader {
  public:
    explicit document_reader(const json& doc) : doc_(doc) {}

    // Converts into a local first and assigns on success, so a value of the wrong kind, null
    // included, leaves the field at its default and writes one line. A missing key is silent.
    template <typename Field, typename Convert>
    void scalar(const char* key, Field& field, Convert convert, const char* kind) {
        const json* value = find(key);
        if (!value) return;
        Field read{};
        if (convert(*value, read))
            field = read;
        else
            note(std::string("\"") + key + "\" is not " + kind + "; the default stays");
    }
    void boolean(const char* key, bool& field) { scalar(key, field, as_bool, "true or false"); }
    void integer(const char* key, std::int32_t& field) { scalar(key, field, as_int32, "a 32-bit integer"); }
    void real(const char* key, float& field) { scalar(key, field, as_float, "a 32-bit number"); }
    void text(const char* key, std::string& field) {
        const json* value = find(key);
        if (!value) return;
        if (value->is_string())
            field = value->get<std::string>();
        else
            note(std::string("\"") + key + "\" is not a text; the default stays");
    }
    void integers(const char* key, std::vector<std::int32_t>& field, std::size_t length) {
        if (const json* value = find(key)) read_array(*value, key, field, length, as_int32);
    }
    void booleans(const char* key, std::vector<bool>& field, std::size_t length) {
        if (const json* value = find(key)) read_array(*value, key, field, length, as_bool);
    }
    const json* find(const char* key) const {
        auto it = doc_.find(key);
        return it == doc_.end() ? nullptr : &*it;
    }

  private:
    const json& doc_;
};

// Fills a default hero from one object of the list. An entry of {} still yields a hero with
// default values; whether its id is acceptable is decided later by repair_profile.
void read_hero(const json& value, Hero& hero) {
    document_reader r(value);
    r.integer("id", hero.id);
    r.integer("booty", hero.booty);
    r.integer("power_lv", hero.power_lv);
    r.integer("power", hero.power);
    r.integer("rarity", hero.rarity);
    r.integer("class_n", hero.class_n);
    r.integer("chest_n", hero.chest_n);
    static const Hero full;
    r.integers("statistics", hero.statistics, full.statistics.size());
}

// The list is built aside and replaces the field at the end. Entries that are not objects are
// dropped, so later heroes move up; an id listed twice is kept here and left to repair_profile.
void read_heroes(const json* value, std::vector<Hero>& heroes) {
    if (!value) return;
    if (!value->is_array()) {
        note("\"list_hero\" is not an array; the default stays");
        return;
    }
    std::vector<Hero> read;
    read.reserve(value->size());
    for (const json& element : *value) {
        if (!element.is_object()) {
            note("an entry of \"list_hero\" is not a hero; dropped");
            continue;
        }
        read.emplace_back();
        read_hero(element, read.back());
    }
    heroes = std::move(read);
}

void read_color(const json* value, Name_color& color) {
    if (!value) return;
    if (!value->is_object()) {
        note("\"color_name\" is not a colour; the default stays");
        return;
    }
    document_reader r(*value);
    r.real("r", color.r);
    r.real("g", color.g);
    r.real("b", color.b);
    r.real("a", color.a);
}

}  // namespace

// Writes each field under the key that read_profile_document looks for. A new field needs a line
// in both functions, here at the same place as in Save_json to keep the order.
std::string profile_document_text(const Save_json& s) {
    ordered doc = object_of(42);
    doc["new_game"] = s.new_game;
    doc["shop_free_add"] = s.shop_free_add;
    doc["buy_pass"] = s.buy_pass;
    doc["music"] = s.music;
    doc["sound"] = s.sound;
    doc["start_ads_timer"] = s.start_ads_timer;
    doc["rate"] = s.rate;
    doc["pass_5"] = s.pass_5;
    doc["icon_hero_n"] = s.icon_hero_n;
    doc["miniGame_n"] = s.miniGame_n;
    doc["hero_n"] = s.hero_n;
    doc["cristals_count"] = s.cristals_count;
    doc["coint_count"] = s.coint_count;
    doc["booty_count"] = s.booty_count;
    doc["pass_count"] = s.pass_count;
    doc["lv_pass_count"] = s.lv_pass_count;
    doc["hero_active_n"] = s.hero_active_n;
    doc["token_x2_count"] = s.token_x2_count;
    doc["shop_free"] = s.shop_free;
    doc["shop_free_count"] = s.shop_free_count;
    doc["language_n"] = s.language_n;
    doc["price_pass"] = s.price_pass;
    doc["check_rate"] = s.check_rate;
    doc["chest_1_count"] = s.chest_1_count;
    doc["chest_2_count"] = s.chest_2_count;
    doc["background_n"] = s.background_n;
    doc["food_count"] = s.food_count;
    doc["chestGame"] = s.chestGame;
    doc["multiplier"] = float_for_document(s.multiplier);
    doc["name_hero"] = s.name_hero;
    doc["dateTime_shop_free"] = s.dateTime_shop_free;
    doc["dateTime_ads_reward"] = s.dateTime_ads_reward;
    doc["statistics"] = array_of(s.statistics);
    doc["open_chest"] = array_of(s.open_chest);
    // Uses the shared constant because a hand-typed key with a Latin c would be a different key.
    doc[chest_chance_key] = array_of(s.chest_chance);
    doc["reward_add"] = array_of(s.reward_add);
    doc["pass_free_reward_add"] = array_of(s.pass_free_reward_add);
    doc["pass_active_reward_add"] = array_of(s.pass_active_reward_add);
    doc["ads_reward_show"] = array_of(s.ads_reward_show);
    doc["buyBackground"] = array_of(s.buyBackground);
    ordered heroes = ordered::array();
    heroes.get_ref<ordered::array_t&>().reserve(s.list_hero.size());
    for (const Hero& hero : s.list_hero) heroes.push_back(hero_object(hero));
    doc["list_hero"] = std::move(heroes);
    ordered color = object_of(4);
    color["r"] = float_for_document(s.color_name.r);
    color["g"] = float_for_document(s.color_name.g);
    color["b"] = float_for_document(s.color_name.b);
    color["a"] = float_for_document(s.color_name.a);
    doc["color_name"] = std::move(color);
    // A name typed on a device may hold broken UTF-8; the document stays valid JSON regardless.
    return doc.dump(4, ' ', false, ordered::error_handler_t::replace);
}

// Builds and mends a whole record before touching out. The last argument of parse makes broken
// JSON come back as a discarded value instead of an exception; valid JSON that is not an object,
// such as [1], is refused too.
bool read_profile_document(std::string_view text, Save_json& out) {
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;

    // A fresh record carries every array at its full length.
    static const Save_json full;
    Save_json s;
    document_reader r(doc);
    r.boolean("new_game", s.new_game);
    r.boolean("shop_free_add", s.shop_free_add);
    r.boolean("buy_pass", s.buy_pass);
    r.boolean("music", s.music);
    r.boolean("sound", s.sound);
    r.boolean("start_ads_timer", s.start_ads_timer);
    r.boolean("rate", s.rate);
    r.boolean("pass_5", s.pass_5);
    r.integer("icon_hero_n", s.icon_hero_n);
    r.integer("miniGame_n", s.miniGame_n);
    r.integer("hero_n", s.hero_n);
    r.integer("cristals_count", s.cristals_count);
    r.integer("coint_count", s.coint_count);
    r.integer("booty_count", s.booty_count);
    r.integer("pass_count", s.pass_count);
    r.integer("lv_pass_count", s.lv_pass_count);
    r.integer("hero_active_n", s.hero_active_n);
    r.integer("token_x2_count", s.token_x2_count);
    r.integer("shop_free", s.shop_free);
    r.integer("shop_free_count", s.shop_free_count);
    r.integer("language_n", s.language_n);
    r.integer("price_pass", s.price_pass);
    r.integer("check_rate", s.check_rate);
    r.integer("chest_1_count", s.chest_1_count);
    r.integer("chest_2_count", s.chest_2_count);
    r.integer("background_n", s.background_n);
    r.integer("food_count", s.food_count);
    r.integer("chestGame", s.chestGame);
    r.real("multiplier", s.multiplier);
    r.text("name_hero", s.name_hero);
    r.text("dateTime_shop_free", s.dateTime_shop_free);
    r.text("dateTime_ads_reward", s.dateTime_ads_reward);
    r.integers("statistics", s.statistics, full.statistics.size());
    r.integers("open_chest", s.open_chest, full.open_chest.size());
    r.integers(chest_chance_key, s.chest_chance, full.chest_chance.size());
    r.booleans("reward_add", s.reward_add, full.reward_add.size());
    r.booleans("pass_free_reward_add", s.pass_free_reward_add, full.pass_free_reward_add.size());
    r.booleans("pass_active_reward_add", s.pass_active_reward_add, full.pass_active_reward_add.size());
    r.booleans("ads_reward_show", s.ads_reward_show, full.ads_reward_show.size());
    r.booleans("buyBackground", s.buyBackground, full.buyBackground.size());
    read_heroes(r.find("list_hero"), s.list_hero);
    read_color(r.find("color_name"), s.color_name);

    // Must follow the reading of the fields: hero_active_n is checked against the length of
    // list_hero, which is settled only once the list has been read and filtered.
    repair_profile(s);
    out = std::move(s);
    return true;
}
