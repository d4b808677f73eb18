// The fonts' files as the renderer reads them: mapped whole, byte for byte, and nothing for a file
// that is not there (the font set then opens it as a stream, which fails and says so).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "offscreen_frame.h"
#include "platform/sdl/mapped_file.h"

namespace {

TEST(mapped_file, a_font_file_is_mapped_whole_and_a_missing_one_not_at_all) {
    const std::string path = test_support::font_dir() + "/NotoSans-Bold.ttf";
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 1000u);
    const platform::mapped_file mapped(path);
    ASSERT_NE(mapped.data(), nullptr);
    ASSERT_EQ(mapped.size(), bytes.size());
    EXPECT_EQ(std::memcmp(mapped.data(), bytes.data(), bytes.size()), 0);

    const platform::mapped_file missing(test_support::font_dir() + "/no_such_face.ttf");
    EXPECT_EQ(missing.data(), nullptr);
    EXPECT_EQ(missing.size(), 0u);
}

}  // namespace
