#pragma once
// The desktop's real way of opening a web page (platform::install_desktop_web_page), with a stand-in
// xdg-open first on PATH that records what it was handed, each argument on its own line, so a split
// or a shell would show. PATH and the opener are put back when it goes.
#include <filesystem>
#include <string>

namespace test_support {

class stand_in_browser {
  public:
    stand_in_browser();
    ~stand_in_browser();
    stand_in_browser(const stand_in_browser&) = delete;
    stand_in_browser& operator=(const stand_in_browser&) = delete;

    // What the launcher was handed; the launcher runs on its own, so this waits a moment for it.
    std::string handed() const;

  private:
    std::filesystem::path dir_;
    std::string old_path_;
};

}  // namespace test_support
