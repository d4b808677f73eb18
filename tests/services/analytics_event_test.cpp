// The analytics events heard on the bus, written by the desktop's analytics file.
#include "services/analytics_event.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "core/event_manager.h"
#include "core/save.h"
#include "core/temp_dir.h"
#include "platform/desktop/analytics_file.h"
#include "support/engine_fixture.h"

namespace {

// Names in the order written. A file that does not exist gives an empty list, which suits the
// cases that log nothing, while a malformed line or one without a name throws and fails the test.
std::vector<std::string> names_in(const std::string& path) {
    std::vector<std::string> names;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line).at("name"));
    return names;
}

class analytics_event_test : public test_support::engine_fixture {
  protected:
    test_support::temp_dir dir;
    // Owned by the runtime's services; this is a plain pointer for reaching path().
    platform::analytics_file* file = nullptr;
    // Save::save is global and the mini-game case changes it, so a copy is taken when the fixture
    // is built and put back in TearDown.
    Save_json saved = Save::save;

    void SetUp() override {
        // install hands back the interface, hence the cast to the file's own type. The clock
        // always gives the same time, so that a written line can be compared character by
        // character.
        file = &static_cast<platform::analytics_file&>(
            rt.services().install<platform::analytics_service>(std::make_unique<platform::analytics_file>(
                dir.path(), [] { return std::string("2027-01-05T21:07:03Z"); })));
        open_scene([](engine::scene& s) { s.create("AnalyticsEvent").add_component<AnalyticsEvent>(); });
    }
    void TearDown() override { Save::save = saved; }
    std::vector<std::string> written() {
        run_frames(1);  // the pump writes the frame's lines
        return names_in(file->path());
    }
};

// `raise` is a function rather than an event so that a case can prepare state first. An empty
// `logged` means the event must write nothing.
struct event_case {
    const char* name;
    std::function<void()> raise;
    std::vector<std::string> logged;
};

class analytics_names : public analytics_event_test, public ::testing::WithParamInterface<event_case> {};

TEST_P(analytics_names, each_bus_event_writes_its_name) {
    GetParam().raise();
    // Compares the whole file, so an extra line fails the case just as a missing one does.
    EXPECT_EQ(written(), GetParam().logged);
}

using E = Event_manager;
// The flag of addPassReward picks the prefix and the number the suffix: (false, 10) gives
// FreePassReward_10 and (true, 70) gives PassReward_70. Levels 0, 11 and 80 log nothing.
INSTANTIATE_TEST_SUITE_P(
    bus, analytics_names,
    ::testing::Values(
        event_case{"ad_prize", [] { E::showAdsPrize_event.raise(2); }, {"AdsReward_2"}},
        event_case{"doubled", [] { E::showAdsMiniGame_event.raise(); }, {"MiniGameX2"}},
        event_case{"chest", [] { E::buyChest_event.raise(3); }, {"BuyChest_3"}},
        event_case{"chest_game", [] { E::openChestMiniGame_event.raise(); }, {"ChestMiniGame"}},
        event_case{"free_pass_10", [] { E::addPassReward.raise(false, 10); }, {"FreePassReward_10"}},
        event_case{"paid_pass_70", [] { E::addPassReward.raise(true, 70); }, {"PassReward_70"}},
        event_case{"pass_11", [] { E::addPassReward.raise(false, 11); }, {}},
        event_case{"pass_0", [] { E::addPassReward.raise(true, 0); }, {}},
        event_case{"pass_80", [] { E::addPassReward.raise(true, 80); }, {}},
        event_case{"buy_pass", [] { E::addReward_event.raise(Type_Reward::pass, 1); }, {"BuyPass"}},
        event_case{"other_reward", [] { E::addReward_event.raise(Type_Reward::coins, 100); }, {}},
        event_case{"mini_game_7",
                   [] {
                       // Set when the case runs, after the fixture has taken its copy, so TearDown
                       // undoes it.
                       Save::save.miniGame_n = 7;
                       E::openMiniGame_event.raise();
                   },
                   {"OpenMiniGame_7"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(analytics_event_test, a_line_has_the_time_the_name_and_no_parameters) {
    E::buyChest_event.raise(1);
    run_frames(1);
    std::ifstream in(file->path());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, R"({"time":"2027-01-05T21:07:03Z","name":"BuyChest_1","parameters":{}})");
}

TEST(analytics_file_rotation, past_the_limit_the_file_starts_again_and_keeps_one_before_it) {
    test_support::temp_dir dir;
    // A line here takes 68 to 70 bytes with its newline, so 200 of them come to about 13,900
    // bytes, over three times the limit. The file is therefore cut more than once and the oldest
    // lines are gone by the end.
    constexpr std::size_t limit = 4096;
    {
        // The inner block destroys the writer before the files are read back.
        platform::analytics_file file(
            dir.path(), [] { return std::string("2027-01-05T21:07:03Z"); }, limit);
        for (int i = 0; i < 200; ++i) {
            file.log_event("BuyChest_" + std::to_string(i));
            // Flushed after each event, so the lines reach the file one by one and not as a single
            // batch of 200.
            file.flush();
        }
    }
    const auto current = names_in(dir.file("analytics.jsonl"));
    const auto before = names_in(dir.file("analytics.1.jsonl"));
    // Both lists must hold something before back() and front() are used on them below.
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(current.back(), "BuyChest_199");
    EXPECT_LE(std::filesystem::file_size(dir.file("analytics.jsonl")), limit);
    // Nothing lost at the cut: the older file ends where the newer begins.
    EXPECT_EQ(std::stoi(before.back().substr(9)) + 1, std::stoi(current.front().substr(9)));
}

}  // namespace
