/*
 * Puts a script named xdg-open first on PATH, which writes its arguments to a file, one per line,
 * instead of opening a page. handed() waits for that file and returns its text; the destructor
 * clears the opener and restores PATH.
 */
#include "support/stand_in_browser.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/desktop/web_browser.h"
#include "platform/engine/web_page.h"

namespace test_support {

namespace fs = std::filesystem;

stand_in_browser::stand_in_browser() {
    dir_ = fs::temp_directory_path() / ("zelk_browser_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream script(dir_ / "xdg-open");
    // The script writes args.part and then renames it, so handed() never reads a half-written args
    // file.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
           << (dir_ / "args.part").string() << "\"\nmv \"" << (dir_ / "args.part").string() << "\" \""
           << (dir_ / "args").string() << "\"\n";
    script.close();
    fs::permissions(dir_ / "xdg-open", fs::perms::owner_all);
    old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir_.string() + ":" + old_path_).c_str(), 1);
    platform::install_desktop_web_page();
}

stand_in_browser::~stand_in_browser() {
    engine::set_web_page_opener(nullptr);
    ::setenv("PATH", old_path_.c_str(), 1);
    fs::remove_all(dir_);
}

std::string stand_in_browser::handed() const {
    // Waits at most 200 times 25 ms, about five seconds; if nothing was handed over, the result is
    // empty.
    for (int i = 0; i < 200 && !fs::exists(dir_ / "args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream in(dir_ / "args");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace test_support
