// libFuzzer target: the season's content file takes any bytes. A season the reader accepts hands out
// only what exists (a chest kind 0..4, a hero of the table, an amount from 1 to a million, never the
// pass itself); a refused one leaves what was there untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shop/pass_season.h"

namespace {
constexpr int hero_count = 119;

void check(bool holds) {
    if (!holds) std::abort();
}

void check_row(const std::array<pass_cell, pass_rules::cells>& row) {
    for (const pass_cell& c : row) {
        switch (c.kind) {
            case Type_Reward::chest:
                check(c.count >= 0 && c.count <= 4);
                break;
            case Type_Reward::hero:
                check(c.count >= 0 && c.count < hero_count);
                break;
            case Type_Reward::pass:
                check(false);
                break;
            default:
                check(c.count >= 1 && c.count <= 1000000);
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pass_season season;
    season.free[3] = {Type_Reward::pass, -7};  // a mark a refusal must leave in place
    if (read_pass_season(text, hero_count, season).empty()) {
        check_row(season.free);
        check_row(season.paid);
    } else {
        check(season.free[3].kind == Type_Reward::pass && season.free[3].count == -7);
        check(season.paid[0].kind == Type_Reward::coins && season.paid[0].count == 0);
    }
    return 0;
}
