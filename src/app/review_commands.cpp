// The script's "review" line: `review request fail|ok` and `review launch fail|ok` make that step of
// the headless review flow fail (with internal_error) or work again.
#include "app/subsystem_commands.h"
#include "platform/headless/headless_review.h"

namespace app {

void register_review_commands(script_runner& runner, engine::runtime& rt) {
    runner.add_command("review", [&rt](const std::vector<std::string>& words, const std::string&) {
        using step = platform::headless_review::step;
        if (words.size() != 3 || (words[1] != "request" && words[1] != "launch") ||
            (words[2] != "fail" && words[2] != "ok"))
            return std::string("review needs request or launch, then fail or ok");
        auto* review =
            dynamic_cast<platform::headless_review*>(rt.services().get<platform::review_service>());
        if (!review) return std::string("this run's review flow cannot be steered");
        review->set_failing(words[1] == "request" ? step::request : step::launch, words[2] == "fail");
        return std::string();
    });
}

}  // namespace app
