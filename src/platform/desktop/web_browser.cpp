/*
 * Starts xdg-open as a child process with its standard streams on /dev/null, and leaves a detached
 * thread to wait for its end. install_desktop_web_page registers this as the engine's page opener.
 */
#include "platform/desktop/web_browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/web_page.h"

extern char** environ;

namespace platform {

bool open_in_desktop_browser(const std::string& url) {
    posix_spawn_file_actions_t files;
    if (posix_spawn_file_actions_init(&files) != 0) return false;
    // The launcher's chatter does not belong in the game's log.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::string program = "xdg-open";
    std::string argument = url;
    // The array must end in null, and its pointers need writable strings, hence the local copies.
    // The address stays one argument whatever characters it holds.
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Searches PATH for the program and returns the error number itself, with 0 for success.
    const int failed = posix_spawnp(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        engine::log::warning("Could not start xdg-open to show a web page");
        return false;
    }
    // xdg-open hands the page to the browser and ends; collect it off the main thread.
    std::thread([child] {
        int status = 0;
        // Without this wait the ended child would stay a zombie for as long as the game runs.
        waitpid(child, &status, 0);
    }).detach();
    // Says that the launcher started, not that a page was shown.
    return true;
}

void install_desktop_web_page() {
    engine::set_web_page_opener([](const std::string& url) { open_in_desktop_browser(url); });
}

}  // namespace platform
