// The command line: what each option takes, and the spellings it refuses.
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/script_reading.h"
#include "platform/engine/wall_clock.h"

namespace {

// Every accepted text must also come back unchanged from iso8601_utc, so parsing and writing agree
// on one spelling. The table pairs near misses with valid texts: 29 February is taken in 2028, a
// leap year, and refused in 2027.
TEST(options, a_clock_is_taken_only_in_its_exact_spelling) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"2027-01-05T21:07:03Z", true},   {"2028-02-29T00:00:00Z", true},
        {"2027-02-29T00:00:00Z", false},  // no such day
        {"2027-04-31T12:00:00Z", false},  {"2027-01-05T-1:-5:-9Z", false},  // signs in the fields
        {" 2027-01-05T21:07:03Z", false}, {"2027-01-05T21:07:03Zjunk", false},
        {"2027-01-05T21:07:60Z", false},  {"2027-1-5T21:07:03Z", false},
        {"2027-01-05 21:07:03", false},   {"", false},
        {"0272-01-05T21:07:03Z", false},  {"9999-01-05T21:07:03Z", false},  // beyond what the clock holds
    };
    for (const auto& c : cases) {
        const auto at = app::parse_utc_timestamp(c.text);
        EXPECT_EQ(at.has_value(), c.taken) << c.text;
        if (at) {
            EXPECT_EQ(engine::iso8601_utc(*at), c.text);
        }
    }
}

TEST(options, a_seed_is_a_plain_whole_number) {
    // This is 2^64 - 1, the largest seed that fits in 64 bits; the last bad value below is one
    // more and must be refused, not wrapped to 0.
    EXPECT_EQ(app::parse_options({"--seed", "18446744073709551615"}).seed, 18446744073709551615ull);
    for (const char* bad : {"-1", "+5", " 5", "5x", "", "18446744073709551616"}) {
        const auto o = app::parse_options({"--seed", bad});
        EXPECT_FALSE(o.seed.has_value()) << bad;
        EXPECT_NE(o.error.find("--seed needs a whole number"), std::string::npos) << bad;
    }
}

TEST(script_reading, words_and_the_text_after_them_agree_on_blanks) {
    // The blanks here are a tab, a vertical tab, spaces and a form feed, which leave six words.
    // Skipping three must also skip the blanks after the third, while those inside the rest stay
    // as written, since "expect text" compares that rest.
    const std::string line = "expect\ttext\vinfo_t  No coins\f left";
    const auto words = app::split_words(line);
    ASSERT_EQ(words.size(), 6u);
    EXPECT_EQ(words[2], "info_t");
    EXPECT_EQ(app::after_words(line, 3), "No coins\f left");
    EXPECT_EQ(app::after_words(line, 6), "");
    EXPECT_EQ(app::without_comment("wait 1 # a second"), "wait 1 ");
}

TEST(script_reading, numbers_are_whole_finite_words) {
    // Starts at a value parse_seconds refuses, so the 0.25 below can only have been written by the
    // call.
    double s = -1;
    float f = 0;
    EXPECT_TRUE(app::parse_seconds("0.25", s));
    EXPECT_DOUBLE_EQ(s, 0.25);
    for (const char* bad : {"-1", "1e999", "nan", "inf", "2s", ""}) EXPECT_FALSE(app::parse_seconds(bad, s)) << bad;
    EXPECT_TRUE(app::parse_number("-3.5", f));
    EXPECT_FLOAT_EQ(f, -3.5f);
    // 1e39 is beyond the largest float, about 3.4e38, though a double would hold it; the seconds
    // above are a double and need 1e999 to overflow.
    for (const char* bad : {"1e39", "nan", "3,5", ""}) EXPECT_FALSE(app::parse_number(bad, f)) << bad;
}

}  // namespace
