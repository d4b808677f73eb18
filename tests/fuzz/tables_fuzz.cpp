// libFuzzer target: the hero and trophy-road tables. Any text read as either table gives an error or
// a table; a table the reader accepts goes through its checks without a crash. The first byte picks
// the table, so one corpus grows both.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/table_check.h"
#include "data/table_reader.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool muted = (engine::log::set_muted(true), true);
    (void)muted;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        Hero_excel_list heroes;
        if (read_hero_table(text, heroes).empty()) (void)check_hero_table(heroes);
    } else {
        Reward_Excel_List road;
        const Hero_excel_list no_heroes;
        if (read_trophy_road_table(text, road).empty()) (void)check_trophy_road_table(road, no_heroes);
    }
    return 0;
}
