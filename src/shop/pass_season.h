#pragma once
// The rewards of the season's 142 cells, one free and one paid per level 0..70, read from the asset
// "data/season_pass". A cell whose kind or amount makes no sense is refused with the reason, so a
// damaged file never hands out a chest kind or hero that does not exist.
#include <array>
#include <string>
#include <string_view>

#include "core/type_reward.h"
#include "shop/pass_rules.h"

struct pass_cell {
    Type_Reward kind = Type_Reward::coins;
    int count = 0;
};

struct pass_season {
    std::array<pass_cell, pass_rules::cells> free{};
    std::array<pass_cell, pass_rules::cells> paid{};
};

// Empty on success, else what is wrong (naming the row and level). `hero_count` bounds hero ids.
std::string read_pass_season(std::string_view json_text, int hero_count, pass_season& out);
