// libFuzzer target: the preference store's file reader takes any bytes without a crash, and what it
// accepts writes back to a file that reads to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/engine/preference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using values = std::map<std::string, std::string, std::less<>>;
    values read;
    if (!engine::preference_store::decode(std::string_view(reinterpret_cast<const char*>(data), size), read))
        return 0;
    const std::string written = engine::preference_store::encode(read);
    values again;
    if (!engine::preference_store::decode(written, again) || again != read) std::abort();
    return 0;
}
