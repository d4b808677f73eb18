/*
 * Reads values out of parsed JSON and checks each against its kind and bounds. Every typed read
 * except flag finds its value through member, which reports a missing key. The first failure is
 * kept in problem_; from then on reads skip their checks and return a default, such as the low
 * bound, an empty path or a zero point. A caller can therefore read everything in a row and test
 * for failure once, before using the values.
 */
#include "minigames/layout_reading.h"

#include <cmath>

namespace {
std::string shown(float v) {
    // to_string writes six decimals, so 5.625000 is cut to 5.625, and 1000.000000 to "1000." and
    // then 1000.
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

const nlohmann::json layout_reader::none_{};

layout_field view_field(float half_height) {
    // The portrait canvas is 1080 x 1920: the view is 9/16 as wide as it is high.
    const float half_width = half_height * 1080.0f / 1920.0f;
    return {-half_width, half_width, -half_height, half_height};
}

layout_reader::layout_reader(std::string_view text) {
    // With exceptions turned off, bad text gives a discarded value instead of a throw; it is
    // replaced by an empty object, so root() is still an object to look into.
    root_ = json::parse(text, nullptr, false);
    if (root_.is_discarded() || !root_.is_object()) {
        root_ = json::object();
        problem_ = "it is not a JSON object";
    }
}

void layout_reader::fail(const std::string& what) {
    // Later problems are often only results of the first, so they do not replace it.
    if (problem_.empty()) problem_ = what;
}

std::string layout_reader::name(const char* key, const std::string& where) const {
    // For the key size in balloon 3 this gives balloon 3: "size"; at the top level just "size".
    return (where.empty() ? "" : where + ": ") + "\"" + key + "\"";
}

const nlohmann::json& layout_reader::member(const json& in, const char* key, const std::string& where) {
    // The result is a reference, so the failure value must be a static object that outlives the
    // call.
    if (failed()) return none_;
    if (!in.is_object() || !in.contains(key)) {
        fail(name(key, where) + " is missing");
        return none_;
    }
    return in[key];
}

float layout_reader::number(const json& in, const char* key, float low, float high,
                            const std::string& where) {
    const json& j = member(in, key, where);
    if (failed()) return low;
    // A value of another kind becomes NAN, so the one test below refuses it together with numbers
    // out of range. Both bounds are themselves allowed.
    const double v = j.is_number() ? j.get<double>() : NAN;
    if (!std::isfinite(v) || v < low || v > high) {
        fail(name(key, where) + " is not a number from " + shown(low) + " to " + shown(high));
        return low;
    }
    return static_cast<float>(v);
}

float layout_reader::coordinate(const json& in, const char* key, float low, float high,
                                const std::string& where) {
    const json& j = member(in, key, where);
    if (failed()) return low;
    if (!j.is_number() || !std::isfinite(j.get<double>())) {
        fail(name(key, where) + " is not a number");
        return low;
    }
    // Unlike number, this message shows the value: an x of 7 in a field 5.625 to each side reads
    // "x" 7 is off the field (-5.625 to 5.625).
    const double v = j.get<double>();
    if (v < low || v > high) {
        fail(name(key, where) + " " + shown(static_cast<float>(v)) + " is off the field (" + shown(low) +
             " to " + shown(high) + ")");
        return low;
    }
    return static_cast<float>(v);
}

int layout_reader::count(const json& in, const char* key, int low, int high, const std::string& where) {
    const json& j = member(in, key, where);
    if (failed()) return low;
    // A number written as 3.0 is a float in JSON and is refused. The range is tested in long long
    // before the cast, so a value too big for int is reported and not cut short.
    if (!j.is_number_integer() || j.get<long long>() < low || j.get<long long>() > high) {
        fail(name(key, where) + " is not a whole number from " + std::to_string(low) + " to " +
             std::to_string(high));
        return low;
    }
    return static_cast<int>(j.get<long long>());
}

int layout_reader::pool_size(const json& in, const char* key, const std::string& where) {
    return count(in, key, 1, layout_limits::max_pool, where);
}

bool layout_reader::flag(const json& in, const char* key, bool otherwise, const std::string& where) {
    // A missing flag is no problem here: the caller's default stands. Only a value of the wrong
    // kind is reported.
    if (failed() || !in.is_object() || !in.contains(key)) return otherwise;
    if (!in[key].is_boolean()) {
        fail(name(key, where) + " is not true or false");
        return otherwise;
    }
    return in[key].get<bool>();
}

std::string layout_reader::path(const json& in, const char* key, const std::string& where) {
    const json& j = member(in, key, where);
    if (failed()) return {};
    if (!j.is_string() || j.get<std::string>().empty()) {
        fail(name(key, where) + " is not a resource path");
        return {};
    }
    return j.get<std::string>();
}

engine::vec2 layout_reader::point(const json& in, const char* key, const std::string& where) {
    const json& j = member(in, key, where);
    if (failed()) return {};
    const auto finite = [](const json& v) { return v.is_number() && std::isfinite(v.get<double>()); };
    if (!j.is_array() || j.size() != 2 || !finite(j[0]) || !finite(j[1])) {
        fail(name(key, where) + " is not [x, y]");
        return {};
    }
    const engine::vec2 p{j[0].get<float>(), j[1].get<float>()};
    // This outer limit holds for every point, 1000 either way on each axis; point_in then applies
    // the narrower field.
    if (std::abs(p.x) > layout_limits::max_coordinate || std::abs(p.y) > layout_limits::max_coordinate) {
        fail(name(key, where) + " is off the field");
        return {};
    }
    return p;
}

engine::vec2 layout_reader::point_in(const json& in, const char* key, const layout_field& field,
                                     const std::string& where) {
    const engine::vec2 p = point(in, key, where);
    // After a failure p is only the zero default, so it is not tested against the field.
    if (failed()) return p;
    if (!field.contains(p))
        fail(name(key, where) + " [" + shown(p.x) + ", " + shown(p.y) + "] is off the field");
    return p;
}

const nlohmann::json& layout_reader::list(const json& in, const char* key, std::size_t low, std::size_t high,
                                          const std::string& where) {
    const json& j = member(in, key, where);
    if (failed()) return none_;
    if (!j.is_array() || j.size() < low || j.size() > high) {
        // When both bounds are equal the message names one length, such as 4, instead of 4 to 4.
        fail(name(key, where) + " is not a list of " +
             (low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high)));
        return none_;
    }
    return j;
}
