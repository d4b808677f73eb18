/*
 * Carries out a script against the running game and stops at the first line that answers an error
 * text. run hands each line to run_line, which strips the comment, offers it to the registered
 * commands and then tries the built-in verbs. Waits, holds, drags and the key line advance the
 * game through run_frame_; the other built-in verbs act between frames. Pointer lines look up a
 * visible object, ask aim_at for a point on it and drive the runtime's pointer there.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/object_finder.h"
#include "app/pointer_aim.h"
#include "app/script_reading.h"
#include "app/tree_dump.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"

namespace app {

namespace {
// Consulted last in run_line, so a name here is reported as unavailable only when no handler took
// the line.
const char* const later_subsystems[] = {"type", "ads", "net", "dump profile", "screenshot"};
}  // namespace

// frame_seconds divides the durations in wait and drag, so it must be above zero. The runtime is
// held by reference and must outlive the runner.
script_runner::script_runner(engine::runtime& rt, std::function<void()> run_frame, float frame_seconds)
    : rt_(rt), run_frame_(std::move(run_frame)), frame_seconds_(frame_seconds) {}

// Registering a name again replaces its earlier handler.
void script_runner::add_command(const std::string& name, command handler) {
    commands_[name] = std::move(handler);
}

std::string script_runner::wait(double seconds) {
    // Rounds to the nearest frame: with frames of 1/60 s, 0.3 s runs 18 frames and 0.005 s runs
    // none. A quit request ends the wait early, and that still counts as success.
    const long frames = std::lround(seconds / frame_seconds_);
    for (long i = 0; i < frames && !rt_.quit_requested(); ++i) run_frame_();
    return {};
}

// The pointer lines press through the engine's pointer, at a point of the object that the hit test
// lets through, exactly as a finger there would.
std::string script_runner::pointer(const std::vector<std::string>& words, const std::string& verb) {
    if (words.size() < 2) return verb + " needs an object name";
    double seconds = 0;
    if (verb == "hold" && (words.size() < 3 || !parse_seconds(words[2], seconds)))
        return "hold needs NAME and seconds";
    engine::input::pointer_router& finger = rt_.pointer();
    if (verb == "release" && !finger.held()) return "nothing is pressed";
    const lookup found = find_visible(rt_, words[1]);
    if (!found.object) return found.error;
    if (auto* b = found.object->get_component<engine::ui::button>(); b && !b->interactable)
        return "'" + words[1] + "' is not interactable";
    const aim target = aim_at(rt_, *found.object);
    if (!target.reached) return target.error;
    if (verb == "release") {
        // The finger lifts at the point of the object named on this line, which need not be the
        // one that was pressed.
        finger.release(target.at);
        return {};
    }
    // A tap presses and releases with no frame between them; a plain press leaves the finger down
    // for the lines that follow.
    finger.press(target.at);
    if (verb == "tap") {
        finger.release(target.at);
    } else if (verb == "hold") {
        // The frames may close what was held, or replace its whole scene: nothing of it is kept here.
        // The finger lifts where it went down; the pointer lets go of an object that is gone.
        wait(seconds);
        finger.release(target.at);
    }
    return {};
}

// A finger put on the object and slid by (dx, dy) canvas units over the seconds: a list under it
// scrolls, as the router turns the move into the list's drag. It lifts where the slide ended.
std::string script_runner::drag(const std::vector<std::string>& words) {
    float dx = 0, dy = 0;
    double seconds = 0.3;
    if (words.size() < 4 || words.size() > 5 || !parse_number(words[2], dx) || !parse_number(words[3], dy) ||
        (words.size() == 5 && !parse_seconds(words[4], seconds)))
        return "drag needs NAME, DX, DY and, if wanted, seconds";
    const lookup found = find_visible(rt_, words[1]);
    if (!found.object) return found.error;
    const aim target = aim_at(rt_, *found.object);
    if (!target.reached) return target.error;
    engine::input::pointer_router& finger = rt_.pointer();
    finger.press(target.at);
    // At least one frame runs, so a drag over zero seconds still makes a move before the release.
    const long frames = std::max(1L, std::lround(seconds / frame_seconds_));
    const engine::vec2 by{dx, dy};
    for (long i = 1; i <= frames && !rt_.quit_requested(); ++i) {
        // Each position is worked out from the start, so rounding does not add up: a DX of 60 over
        // 3 frames gives 20, 40 and 60. If a quit cuts the slide short, the release below still
        // goes to the end point.
        finger.move(target.at + by * (static_cast<float>(i) / static_cast<float>(frames)));
        run_frame_();
    }
    finger.release(target.at + by);
    return {};
}

std::string script_runner::expect(const std::vector<std::string>& words, const std::string& line) {
    if (words.size() < 3) return "expect needs what and a name";
    const std::string& what = words[1];
    if (what == "scene") {
        auto* current = rt_.scenes().current();
        const std::string actual = current ? current->name() : "(none)";
        return actual == words[2] ? "" : "the scene is '" + actual + "'";
    }
    if (what == "visible") {
        const lookup found = find_visible(rt_, words[2]);
        return found.object ? "" : found.error;
    }
    if (what == "hidden") {
        // Looks at every object of that name, not just a visible one. The name must exist, so a
        // misspelt one fails instead of passing as hidden.
        const auto all = find_objects(rt_, words[2]);
        if (all.empty()) return "no object named '" + words[2] + "'";
        for (auto* o : all)
            if (o->visible()) return "'" + o->path() + "' is visible";
        return {};
    }
    if (what == "text") {
        const lookup found = find_visible(rt_, words[2]);
        if (!found.object) return found.error;
        auto* t = found.object->get_component<engine::ui::text>();
        // The object's own text comes first, then one below it, so a button can be named to check
        // its label.
        if (!t) t = found.object->get_component_in_children<engine::ui::text>();
        if (!t) return "'" + words[2] + "' shows no text";
        // The rest of the line is compared as typed, so inner and trailing blanks count. A '#'
        // cannot be part of it, since run_line has already cut the line there.
        const std::string expected = after_words(line, 3);
        return t->value() == expected ? "" : "'" + words[2] + "' shows \"" + t->value() + "\"";
    }
    return "expect knows visible, hidden, text and scene, not '" + what + "'";
}

std::string script_runner::run_line(const std::string& full_line) {
    const std::string line = without_comment(full_line);
    const auto words = split_words(line);
    if (words.empty()) return {};
    const std::string& verb = words[0];

    // Two-word names are tried before one-word names, and both before the built-in verbs, so a
    // registered "tap at" takes its lines ahead of tap. A handler's rest starts after the words
    // that matched.
    if (words.size() >= 2) {
        if (auto it = commands_.find(verb + " " + words[1]); it != commands_.end())
            return it->second(words, after_words(line, 2));
    }
    if (auto it = commands_.find(verb); it != commands_.end()) return it->second(words, after_words(line, 1));

    if (verb == "wait") {
        double seconds = 0;
        if (words.size() != 2 || !parse_seconds(words[1], seconds)) return "wait needs seconds";
        return wait(seconds);
    }
    if (verb == "tap" || verb == "press" || verb == "release" || verb == "hold") return pointer(words, verb);
    if (verb == "drag") return drag(words);
    if (verb == "key") {
        if (words.size() != 2 || words[1] != "back") return "key knows only 'back'";
        // The flag is set before the frame runs, so the key is there for that frame to see.
        rt_.input().back_pressed = true;
        run_frame_();
        return {};
    }
    if (verb == "pause" || verb == "resume") {
        rt_.application_pause(verb == "pause");
        return {};
    }
    if (verb == "quit") {
        rt_.application_quit();
        // Remembered here as well, so that run stops after this line whatever the runtime reports.
        quit_seen_ = true;
        return {};
    }
    if (verb == "clock") {
        double seconds = 0;
        // The plus is required and cut off before parsing. As parse_seconds refuses negative
        // numbers, "+-5" fails and the clock can only be moved forward.
        if (words.size() != 2 || words[1].empty() || words[1][0] != '+' ||
            !parse_seconds(words[1].substr(1), seconds))
            return "clock needs +SECONDS";
        rt_.clock().shift(std::chrono::duration<double>(seconds));
        return {};
    }
    if (verb == "expect") return expect(words, line);
    if (verb == "dump" && words.size() == 3 && words[1] == "tree") {
        std::ofstream out(words[2]);
        if (!out) return "cannot write " + words[2];
        out << visible_tree(rt_).dump(2) << "\n";
        return out ? "" : "cannot write " + words[2];
    }
    for (const char* later : later_subsystems) {
        const std::string name = later;
        if (name == verb || (words.size() >= 2 && name == verb + " " + words[1]))
            return "'" + name + "' is not available in this build";
    }
    return "unknown line";
}

int script_runner::run(const std::string& script_text, const std::string& label) {
    std::istringstream in(script_text);
    return run(in, label);
}

int script_runner::run(std::istream& in, const std::string& label, std::ostream* replies) {
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A line from a file with CRLF endings keeps its '\r' after getline. Word splitting would
        // drop it, but after_words would leave it at the end of an expected text and fail the
        // comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string error = run_line(line);
        if (!error.empty()) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", label.c_str(), number, line.c_str(), error.c_str());
            // endl flushes, so a driver waiting on a pipe gets the answer at once. The number
            // counts blank and comment lines too, which are also answered with ok.
            if (replies) *replies << "fail " << number << ": " << error << std::endl;
            return 1;
        }
        if (replies) *replies << "ok " << number << std::endl;
        // Quitting ends the script with success, and the lines after it are not read.
        if (quit_seen_ || rt_.quit_requested()) break;
    }
    return 0;
}

}  // namespace app
