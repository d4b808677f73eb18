/*
 * Answers questions about the machine from the system itself: the DMI files in sysfs for the
 * model, uname for the system and a small table for the language's name. Each of them has a
 * fallback text for when its source gives nothing.
 */
#include "platform/desktop/desktop_device_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <map>

#include "platform/engine/system_language.h"

namespace platform {

namespace {
// A file that cannot be opened leaves the line empty, which device_model takes as a missing name.
std::string first_line(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}
}  // namespace

std::string desktop_device_info::device_model() const {
    const std::string vendor = first_line("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = first_line("/sys/devices/virtual/dmi/id/product_name");
    if (vendor.empty() && product.empty()) return "Desktop";
    // "Acme" and "X1" give "Acme X1"; a name that stands alone is returned without a stray space.
    return vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
}

std::string desktop_device_info::operating_system() const {
    utsname u{};
    if (::uname(&u) != 0) return "unknown";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::string desktop_device_info::system_language() const {
    static const std::map<std::string, std::string> names = {
        {"en", "English"}, {"ru", "Russian"}, {"ko", "Korean"},  {"uk", "Ukrainian"}, {"tr", "Turkish"},
        {"de", "German"},  {"fr", "French"},  {"es", "Spanish"}, {"it", "Italian"},   {"pt", "Portuguese"}};
    const std::string code = engine::system_language();
    if (code.empty()) return "Unknown";
    const auto it = names.find(code);
    // "pt" becomes "Portuguese", while "pl" is not in the table and comes back as "pl".
    return it == names.end() ? code : it->second;
}

}  // namespace platform
