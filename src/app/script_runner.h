#pragma once
// Plays the game from a script, one line at a time (see docs/architecture.md for the lines).
// Subsystems add their own lines (ads, net, type, dump profile, screenshot) with add_command.
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/runtime.h"

namespace app {

class script_runner {
  public:
    // A command answers an error text, or empty when it succeeded. `rest` is the line after the
    // command word(s), untouched; `words` the same split on spaces.
    using command =
        std::function<std::string(const std::vector<std::string>& words, const std::string& rest)>;

    script_runner(engine::runtime& rt, std::function<void()> run_frame, float frame_seconds);

    // `name` is one word ("type") or two ("dump profile", "ads interstitial").
    void add_command(const std::string& name, command handler);

    // Runs every line; answers the exit code (0 when every line succeeded). Failures are printed to
    // standard error as "FILE:LINE: LINE-TEXT: what was wrong".
    int run(const std::string& script_text, const std::string& label);
    // The same, line by line as they arrive (a pipe: `--script -`). With `replies`, each line is
    // answered there once it has run, "ok N" or "fail N: what was wrong", so a driver on the other end
    // knows when the frames of a line are done and what it dumped can be read.
    int run(std::istream& in, const std::string& label, std::ostream* replies = nullptr);
    bool quit_seen() const { return quit_seen_; }

    // Runs one line; answers the error text, or empty.
    std::string run_line(const std::string& line);

  private:
    std::string wait(double seconds);
    std::string pointer(const std::vector<std::string>& words, const std::string& verb);
    std::string drag(const std::vector<std::string>& words);
    std::string expect(const std::vector<std::string>& words, const std::string& rest);

    engine::runtime& rt_;
    std::function<void()> run_frame_;
    float frame_seconds_;
    std::map<std::string, command> commands_;
    bool quit_seen_ = false;
};

}  // namespace app
