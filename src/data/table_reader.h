#pragma once
// Reads the two game tables from their JSON data files:
//   {"Hero_list": [{"id":0,"rarity":0,"class_n":0,"statistics_1":..,"statistics_4":..,"chest":0}, ...]}
//   {"reward_list": [{"id":0,"reward_count":..,"booty_count":..,"booty_count_prev":..,
//                     "reward_type":"coins","reward_name":".."}, ...]}
// Every field of every row must be there with its kind. Each reader answers an empty text when the
// table was read, or what is wrong with it, naming the row; `out` is only changed on success.
#include <string>
#include <string_view>

#include "data/hero_excel.h"
#include "data/reward_excel.h"

std::string read_hero_table(std::string_view json_text, Hero_excel_list& out);
std::string read_trophy_road_table(std::string_view json_text, Reward_Excel_List& out);
