// libFuzzer target: the settings file (settings.json in the data dir) takes any bytes without a crash;
// what it sets is read back, and secrets stay masked in the description.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool muted = (engine::log::set_muted(true), true);
    (void)muted;
    // One scratch file per process, in the temporary directory, removed when the fuzzer ends.
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() /
                         ("zelk_settings_fuzz." + std::to_string(::getpid()) + ".json"))
                            .string();
        static std::string removed_at_exit;
        removed_at_exit = p;
        std::atexit([] { std::remove(removed_at_exit.c_str()); });
        return p;
    }();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    engine::settings s;
    s.define("privacy_policy_url", "https://example.invalid/privacy");
    s.define("mail_password", "default secret", true);
    s.load_file(path);
    (void)s.get("privacy_policy_url");
    (void)s.feature_on("privacy_policy_url");
    const std::string masked = s.get("mail_password").empty() ? "(empty)" : "******";
    if (s.describe().find("\nmail_password = " + masked + "  [") == std::string::npos) std::abort();
    return 0;
}
