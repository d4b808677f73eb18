// Resources through the real decoders: pictures as straight RGBA8 with their nine-slice borders,
// their size known before their pixels are decoded, WAV sounds as 16-bit samples, and every miss (a
// missing, escaping or damaged file) answers empty or is reported.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "platform/engine/resources.h"
#include "platform/sdl/media_decoders.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

struct media_resources : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("zelk_media_" + std::to_string(::getpid()));
    engine::resources res;
    test_support::log_capture log;

    void SetUp() override {
        fs::create_directories(root / "UI");
        fs::create_directories(root / "Music");
        res.set_root(root.string());
        platform::install_media_decoders(res);
    }
    void TearDown() override { fs::remove_all(root); }

    // A picture whose pixel (x, y) is (x * 10, y * 10, 7, 128 + x).
    void write_png(const std::string& path, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = static_cast<Uint8>(x * 10), p[1] = static_cast<Uint8>(y * 10), p[2] = 7;
                p[3] = static_cast<Uint8>(128 + x);
            }
        ASSERT_EQ(IMG_SavePNG(s, (root / (path + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
    }
    void write_text(const std::string& file, const std::string& text) {
        std::ofstream(root / file, std::ios::binary) << text;
    }
    // 8-bit unsigned mono PCM, the plainest WAV there is.
    void write_wav(const std::string& path, const std::vector<Uint8>& samples, int rate) {
        auto u32 = [](std::uint32_t v) {
            return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        };
        auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
        const auto n = static_cast<std::uint32_t>(samples.size());
        std::string wav = "RIFF" + u32(36 + n) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
                          u32(rate) + u16(1) + u16(8) + "data" + u32(n);
        wav.append(samples.begin(), samples.end());
        write_text(path + ".wav", wav);
    }
};

TEST_F(media_resources, a_picture_knows_its_size_at_once_and_its_pixels_arrive_as_straight_rgba) {
    write_png("UI/Coin", 4, 3);
    const auto coin = res.picture("UI/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->width, 4);
    EXPECT_EQ(coin->height, 3);
    EXPECT_FALSE(coin->settled());
    EXPECT_EQ(res.pictures_decoded(), 0u);
    const std::uint8_t* px = coin->pixels();
    ASSERT_TRUE(px);
    const std::size_t at = (2 * 4 + 3) * 4;  // pixel (3, 2)
    EXPECT_EQ((std::vector<int>{px[at], px[at + 1], px[at + 2], px[at + 3]}),
              (std::vector<int>{30, 20, 7, 131}));
    EXPECT_EQ(coin->border[0] + coin->border[1] + coin->border[2] + coin->border[3], 0);
    EXPECT_EQ(res.pictures_decoded(), 1u);
}

// Pictures the asset generator does not write (grey, paletted, without alpha) come out the same.
TEST_F(media_resources, a_picture_of_any_png_layout_arrives_as_rgba) {
    struct row {
        const char* path;
        Uint32 format;
    };
    for (const row r : {row{"UI/Rgb", SDL_PIXELFORMAT_RGB24}, row{"UI/Bgra", SDL_PIXELFORMAT_BGRA32}}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, r.format);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        ASSERT_EQ(IMG_SavePNG(s, (root / (std::string(r.path) + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
        const auto pic = res.decoded_picture(r.path);
        ASSERT_TRUE(pic) << r.path;
        const std::uint8_t* px = pic->pixels();
        EXPECT_EQ((std::vector<int>{px[20], px[21], px[22], px[23]}), (std::vector<int>{10, 20, 30, 255}))
            << r.path;
    }
}

TEST_F(media_resources, nine_slice_borders_come_from_a_sidecar_or_the_kit_frames_rule) {
    struct row {
        const char* path;
        int w, h;
        const char* sidecar;  // null: none
        std::array<int, 4> border;
    };
    const row rows[] = {
        {"UI/Panel", 96, 96, nullptr, {32, 32, 32, 32}},
        {"UI/Key", 64, 40, nullptr, {31, 19, 31, 19}},  // a two-pixel middle is always left
        {"UI/Coin", 16, 16, nullptr, {0, 0, 0, 0}},
        {"UI/Button", 48, 48, R"({"border": [4, 5, 6, 7]})", {4, 5, 6, 7}},
        {"UI/Frame", 48, 48, R"({"border": [100, -3, 1e300, 2]})", {48, 0, 48, 2}},
        {"UI/Panel_dark", 48, 48, R"({"border": [1, 2]})", {0, 0, 0, 0}},
        {"UI/Panel_lilac", 48, 48, "not json", {0, 0, 0, 0}},
    };
    for (const row& r : rows) {
        write_png(r.path, r.w, r.h);
        if (r.sidecar) write_text(std::string(r.path) + ".slice.json", r.sidecar);
        const auto pic = res.picture(r.path);
        ASSERT_TRUE(pic) << r.path;
        EXPECT_EQ((std::array<int, 4>{pic->border[0], pic->border[1], pic->border[2], pic->border[3]}),
                  r.border)
            << r.path;
        EXPECT_EQ(pic->resource, r.path) << "what a tree dump names it by";
    }
    EXPECT_TRUE(log.contains("warning", "UI/Panel_dark.slice.json"));
}

TEST_F(media_resources, a_wav_sound_arrives_as_16_bit_samples) {
    write_wav("Music/Music_2", {128, 255, 0, 128}, 8000);
    const auto clip = res.clip("Music/Music_2");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->resource, "Music/Music_2");
    EXPECT_EQ(clip->sample_rate, 8000);
    EXPECT_EQ(clip->channels, 1);
    ASSERT_EQ(clip->samples.size(), 4u);
    EXPECT_EQ(clip->samples[0], 0);
    EXPECT_GT(clip->samples[1], 30000);
    EXPECT_LT(clip->samples[2], -30000);
    EXPECT_DOUBLE_EQ(clip->seconds(), 4.0 / 8000);
}

TEST_F(media_resources, every_miss_answers_empty) {
    write_text("UI/Broken.png", "not a picture");
    write_text("Music/Music_5.wav", "RIFF....not a sound");
    write_png("UI/Real", 2, 2);
    EXPECT_FALSE(res.picture("Hero/Hero_12"));
    EXPECT_FALSE(res.picture("UI/Broken"));
    EXPECT_FALSE(res.picture("../" + root.filename().string() + "/UI/Real"));
    EXPECT_FALSE(res.picture((root / "UI/Real").string()));
    EXPECT_FALSE(res.clip("Music/Music_9"));
    EXPECT_FALSE(res.clip("Music/Music_5"));
    EXPECT_FALSE(res.text("localization/Nothing"));
    EXPECT_TRUE(res.picture("UI/Real"));
    EXPECT_TRUE(log.contains("error", "UI/Broken.png"));
    EXPECT_TRUE(log.contains("error", "Music_5.wav"));
    EXPECT_EQ(res.pictures_decoded(), 0u);  // nothing was worth decoding
}

// A file whose header is sound but whose pixels are damaged is only found out when decoded: it is
// then reported, draws as nothing, and is read and tried again when next asked for.
TEST_F(media_resources, a_damaged_picture_is_reported_when_decoded_and_tried_again) {
    write_png("UI/Key", 8, 8);
    const auto whole = fs::file_size(root / "UI/Key.png");
    fs::copy_file(root / "UI/Key.png", root / "UI/Torn.png");
    fs::resize_file(root / "UI/Torn.png", whole - 20);

    const auto torn = res.picture("UI/Torn");
    ASSERT_TRUE(torn);
    EXPECT_EQ(torn->width, 8);
    EXPECT_FALSE(log.contains("error", "Torn.png"));
    EXPECT_FALSE(torn->decode_now());
    EXPECT_TRUE(torn->failed());
    EXPECT_EQ(torn->pixels(), nullptr);
    EXPECT_EQ(log.count("error", "Error Load File " + (root / "UI/Torn.png").string()), 1);

    EXPECT_FALSE(res.decoded_picture("UI/Torn"));  // read again, decoded again, told again
    EXPECT_EQ(log.count("error", "Torn.png"), 2);
    EXPECT_TRUE(res.decoded_picture("UI/Key"));
    EXPECT_EQ(res.pictures_decoded(), 3u);
}

TEST_F(media_resources, a_picture_is_decoded_once_and_shared) {
    write_png("UI/Key", 8, 8);
    const auto first = res.picture("UI/Key");
    const auto again = res.picture("UI/Key");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), again.get());
    EXPECT_TRUE(first->decode_now());
    EXPECT_TRUE(again->decode_now());
    EXPECT_EQ(res.pictures_decoded(), 1u);

    // One kept only while shown is the same shared picture meanwhile, and read anew after.
    const auto shown = res.picture_while_shown("UI/Key");
    EXPECT_EQ(shown.get(), first.get());  // already kept: the kept one
    write_png("UI/Portrait", 8, 8);
    std::weak_ptr<const engine::sprite> portrait = res.picture_while_shown("UI/Portrait");
    EXPECT_TRUE(portrait.expired());
    auto held = res.picture_while_shown("UI/Portrait");
    EXPECT_EQ(held.get(), res.picture_while_shown("UI/Portrait").get());

    // Another asset folder is other pictures under the same paths.
    res.set_root(root.string());
    const auto fresh = res.picture("UI/Key");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), first.get());
    EXPECT_TRUE(fresh->decode_now());
    EXPECT_EQ(res.pictures_decoded(), 2u);
}

// Decoded ahead on the workers, a picture is decoded once, even when this thread asks for it at the
// same moment, and its pixels equal those decoded here; one that fails there is reported by this
// thread at its next frame, not from the worker.
TEST_F(media_resources, pictures_decoded_ahead_are_decoded_once_and_a_failure_is_told_on_this_thread) {
    const std::vector<std::string> paths{"UI/Key", "UI/Key_pressed", "UI/Panel", "UI/Button"};
    for (const std::string& p : paths) write_png(p, 40, 30);
    write_png("UI/Torn", 8, 8);
    fs::resize_file(root / "UI/Torn.png", fs::file_size(root / "UI/Torn.png") - 20);
    engine::resources direct;
    direct.set_root(root.string());
    platform::install_media_decoders(direct);

    for (const std::string& p : paths) res.decode_ahead(res.picture(p));
    res.decode_ahead(res.picture("UI/Torn"));
    for (const std::string& p : paths) EXPECT_TRUE(res.picture(p)->decode_now()) << p;  // racing the workers
    res.finish_decoding();
    EXPECT_EQ(res.pictures_decoded(), paths.size() + 1);
    for (const std::string& p : paths) {
        const auto ahead = res.picture(p), here = direct.decoded_picture(p);
        ASSERT_TRUE(ahead && here) << p;
        EXPECT_TRUE(std::equal(ahead->pixels(), ahead->pixels() + 40 * 30 * 4, here->pixels())) << p;
    }
    EXPECT_FALSE(log.contains("error", "Torn.png"));
    res.settle_frame();
    EXPECT_EQ(log.count("error", "Torn.png"), 1);
    EXPECT_EQ(res.pictures_decoded(), paths.size() + 1);
}

}  // namespace
