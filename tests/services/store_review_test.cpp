// The desktop's review flow: the store page from its setting, opened through the desktop's real
// launcher (a stand-in xdg-open records what it was handed), each step answered in a later frame.
#include "platform/desktop/store_review.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/engine_fixture.h"
#include "support/stand_in_browser.h"

namespace {

using platform::review_error;

// Drives one review service through request and launch. Each step's callback stores its answer in
// a member, and the step then runs one frame so the answer can arrive before the test reads it.
class store_review_test : public test_support::engine_fixture {
  protected:
    test_support::stand_in_browser browser;
    platform::store_review* review = nullptr;

    // The service registry takes ownership; `review` is only a borrowed pointer for calling the
    // concrete type, so it must not outlive the installed service.
    void install(const std::string& store_page) {
        auto owned = std::make_unique<platform::store_review>(store_page);
        review = owned.get();
        rt.services().install<platform::review_service>(std::move(owned));
    }
    // Empty means not answered yet, which keeps a missing answer distinct from
    // `review_error::none`.
    std::optional<review_error> requested;
    platform::review_info info;
    std::optional<review_error> launched;

    // `requested` is not cleared here, so a second request in one test must reset it first or the
    // check before the frame fails on the old answer.
    void request() {
        review->request_review_flow([this](review_error e, const platform::review_info& i) {
            requested = e;
            info = i;
        });
        EXPECT_FALSE(requested) << "answered inside the call";
        run_frames(1);
    }
    // Takes the info as an argument so that a test can pass one that no request produced.
    // `launched` needs a reset between calls.
    void launch(const platform::review_info& with) {
        review->launch_review_flow(with, [this](review_error e) { launched = e; });
        EXPECT_FALSE(launched) << "answered inside the call";
        run_frames(1);
    }
};

struct page_case {
    const char* name;
    const char* store_page;
    review_error request;
};

class store_pages : public store_review_test, public ::testing::WithParamInterface<page_case> {};

TEST_P(store_pages, only_an_http_or_https_store_page_is_opened) {
    install(GetParam().store_page);
    request();
    ASSERT_TRUE(requested);
    EXPECT_EQ(*requested, GetParam().request);
    // A refused setting ends at the request; only an accepted one goes on to launch with the info
    // it was given.
    if (*requested == review_error::none) {
        launch(info);
        ASSERT_TRUE(launched);
        EXPECT_EQ(*launched, review_error::none);
        // Compares the whole record, so the address must arrive unaltered and once. In the first
        // case a shell would cut at `&` and run the backquoted `id`.
        EXPECT_EQ(browser.handed(), std::string(GetParam().store_page) + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    settings, store_pages,
    ::testing::Values(page_case{"store_page", "https://zelk.example/store?id=zelk&ref=`id`",
                                review_error::none},
                      page_case{"plain_http", "http://zelk.example/store", review_error::none},
                      page_case{"empty", "", review_error::no_store_page},
                      page_case{"a_file", "file:///etc/passwd", review_error::invalid_request},
                      page_case{"an_option", "--version", review_error::invalid_request},
                      page_case{"a_space", "https://zelk.example/store x", review_error::invalid_request}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(store_review_test, a_launch_opens_only_the_page_its_request_gave) {
    install("https://zelk.example/store");
    // No request has been made yet, so this page cannot match one.
    launch(platform::review_info{"https://elsewhere.example/"});
    ASSERT_TRUE(launched);
    EXPECT_EQ(*launched, review_error::invalid_request);
    launched.reset();
    launch(platform::review_info{});
    ASSERT_TRUE(launched);
    EXPECT_EQ(*launched, review_error::invalid_request);
    // Refused before anything started: the requested page is the only one the launcher ever sees.
    request();
    launched.reset();
    launch(info);
    ASSERT_TRUE(launched);
    EXPECT_EQ(*launched, review_error::none);
    EXPECT_EQ(browser.handed(), "https://zelk.example/store\n");
}

}  // namespace
