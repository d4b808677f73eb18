// Error reports mailed through a real relay (aiosmtpd with STARTTLS and a test CA) after a probe of a
// real web server (python3's http.server), and the listener's filters and limits.
#include "services/error_listener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/build_settings.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/net/curl_smtp_mail.h"
#include "platform/net/curl_web_request.h"
#include "support/engine_fixture.h"
#include "support/mail_peer.h"

namespace {

using test_support::mail_peer;

// Feeds lines to an Error_Listener and checks what reaches the mail relay, what stays queued and
// what is logged. The mail tests start their peers, call relay() to install the mail service and
// then start() to store the probe address and create the listener; engine::log calls feed it from
// there, and settle() steps frames until no report is in flight or waiting. The filter tests need
// no peers: they pass lines straight to HandleLog and read pending(). web_peer is the page the
// probe fetches, served from an empty temporary directory on a free local port.
struct web_peer {
    test_support::temp_dir root;
    // Members are built in declaration order, so root and port must stay above process, whose
    // command line uses both. Destruction runs the other way: the process object goes before the
    // directory it serves.
    int port = test_support::free_loopback_port();
    test_support::peer_process process{{"python3", "-m", "http.server", "--bind", "127.0.0.1", "--directory",
                                        root.path(), std::to_string(port)}};
    bool up() { return test_support::wait_for_port(port, 10); }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
};

class error_listener_test : public test_support::engine_fixture {
  protected:
    // Owned by the scene and null until start() has run, so settle() and direct HandleLog calls
    // need start() first.
    Error_Listener* listener = nullptr;
    platform::mail_service* mail = nullptr;

    void SetUp() override {
        app::define_build_settings(rt.settings());
        rt.services().install<platform::web_request>(std::make_unique<platform::net::curl_web_request>());
        rt.services().install<platform::device_info>(
            std::make_unique<platform::desktop_device_info>("9.8.7"));
        rt.settings().set("mail_relay_host", "localhost", "test");
        rt.settings().set("mail_account", mail_peer::user, "test");
        rt.settings().set("mail_password", mail_peer::password, "test");
        rt.settings().set("mail_recipient", "inbox@zelk.test", "test");
    }
    void relay(const mail_peer& peer, const std::string& ca) {
        // The relay starts from the settings SetUp wrote. Port and CA file then come from the
        // test's own peer, whose port is known only at run time.
        platform::net::smtp_relay r = platform::net::smtp_relay::from_settings(rt.settings());
        r.port = peer.port();
        r.ca_file = ca;
        r.timeout_seconds = 10;
        mail = &rt.services().install<platform::mail_service>(
            std::make_unique<platform::net::curl_smtp_mail>(r));
    }
    void start(const std::string& probe) {
        // The probe address is stored before the component exists, so the listener finds it
        // however early it reads the setting.
        rt.settings().set("probe_url_primary", probe, "test");
        open_scene([this](engine::scene& s) {
            listener = &s.create("Error_Listener").add_component<Error_Listener>();
        });
    }
    // Frames (each a few real milliseconds) until the listener is idle with nothing waiting.
    bool settle(double real_seconds = 20) {
        // The limit is real time on the steady clock, because the peers are other processes and do
        // not follow the game's frames.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
        while (std::chrono::steady_clock::now() < until) {
            // A frame runs before the first check, so a call made right after logging cannot
            // return without giving the listener a turn.
            run_frames(1);
            // Both conditions are needed: a listener held back by the minute's limit is not busy
            // and still has lines waiting.
            if (!listener->busy() && listener->pending() == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return false;
    }
};

TEST_F(error_listener_test, an_error_is_mailed_with_its_labels_from_the_account_to_the_recipient) {
    mail_peer peer;
    web_peer web;
    // Both servers must accept connections before the error is logged, otherwise the probe or the
    // mail could fail only because a process was still starting.
    ASSERT_TRUE(peer.up() && web.up());
    relay(peer, peer.ca_file());
    start(web.address());
    test_support::log_capture log;
    engine::log::error("Error Load File Save.json");
    ASSERT_TRUE(settle());
    const auto mails = peer.mails();
    ASSERT_EQ(mails.size(), 1u) << log.all();
    const auto& m = mails[0];
    EXPECT_EQ(m.subject, "ZELK_Fake");
    EXPECT_EQ(m.mail_from, mail_peer::user);
    EXPECT_EQ(m.rcpt_tos, std::vector<std::string>{"inbox@zelk.test"});
    EXPECT_EQ(m.to, "inbox@zelk.test");
    EXPECT_EQ(m.login, mail_peer::user);
    platform::desktop_device_info device("9.8.7");
    // The whole body is compared, so order and spacing count: the error's line is followed by
    // three blank lines before the device's labels.
    EXPECT_EQ(m.body, "Version: 9.8.7\nError: Error Load File Save.json\n\n\n\nDeviceModel: " +
                          device.device_model() + "\nOperatingSystem: " + device.operating_system() +
                          "\nSystemLanguage: " + device.system_language());
    // The password went to the relay and nowhere else.
    EXPECT_EQ(log.all().find(mail_peer::password), std::string::npos);
}

TEST_F(error_listener_test, a_relay_whose_certificate_is_not_trusted_gets_nothing_and_it_is_logged) {
    mail_peer peer;
    web_peer web;
    ASSERT_TRUE(peer.up() && web.up());
    // The peer is the same as in the test above, but the client gets the other CA file. The
    // certificate check then fails, and no mail is handed over.
    relay(peer, peer.other_ca_file());
    start(web.address());
    test_support::log_capture log;
    engine::log::error("Error Save File");
    // A failed report must also leave the queue; if it were kept for another try, settle() would
    // run into its time limit.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(peer.mails().empty());
    EXPECT_TRUE(log.contains("warning", "Error_Listener: the report was not sent")) << log.all();
}

TEST_F(error_listener_test, a_relay_that_refuses_the_mail_is_logged_and_not_reported_again) {
    mail_peer peer({.refuse = true});
    web_peer web;
    ASSERT_TRUE(peer.up() && web.up());
    relay(peer, peer.ca_file());
    start(web.address());
    test_support::log_capture log;
    engine::log::exception("Null reference in Shop_panel");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(log.contains("warning", "Error_Listener: the report was not sent")) << log.all();
    // Sixty more frames leave room for a retry, or for a report about the warning just logged,
    // before the listener is checked again.
    run_frames(60);
    EXPECT_FALSE(listener->busy());
}

TEST_F(error_listener_test, without_the_probe_answering_nothing_is_mailed_and_nothing_said) {
    mail_peer peer;
    ASSERT_TRUE(peer.up());
    relay(peer, peer.ca_file());
    // Nothing listens on this free port, so the probe's connection is refused while the mail relay
    // itself is ready.
    start("http://127.0.0.1:" + std::to_string(test_support::free_loopback_port()) + "/");
    test_support::log_capture log;
    engine::log::error("Error Load File");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(peer.mails().empty());
    // The whole log is compared: the test's own error is its single line, so a failed probe adds
    // none.
    EXPECT_EQ(log.all(), "[error] Error Load File\n");
}

TEST_F(error_listener_test, an_error_every_frame_for_ten_seconds_sends_a_few_mails_each_with_its_own_text) {
    mail_peer peer;
    web_peer web;
    ASSERT_TRUE(peer.up() && web.up());
    relay(peer, peer.ca_file());
    start(web.address());
    test_support::log_capture log;
    for (int frame = 0; frame < 600; ++frame) {
        engine::log::error("Error every frame");                             // the same text each frame
        // The remainder makes frame 50 log "Error in frame 0" again. The 1200 calls therefore
        // carry just 51 different texts.
        engine::log::error("Error in frame " + std::to_string(frame % 50));  // and fifty that come back
        run_frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The report in flight ends; what still waits stays behind the minute's limit.
    for (int frame = 0; listener->busy() && frame < 2400; ++frame) {
        // settle() would not do here, as it also waits for an empty queue, which the limit
        // prevents. This loop waits for the report in flight alone.
        run_frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EXPECT_FALSE(listener->busy());
    EXPECT_GT(listener->pending(), 0u);
    const auto mails = peer.mails();
    // An exact count: the limit is reached, and not passed, although many more texts were logged.
    EXPECT_EQ(mails.size(), static_cast<std::size_t>(Error_Listener::max_per_minute));
    // The first ones, in their order, each with its own text.
    ASSERT_GE(mails.size(), 2u);
    // The line break in the searched text pins the end of the error, so a longer text with the
    // same beginning would not match.
    EXPECT_NE(mails[0].body.find("Error: Error every frame\n"), std::string::npos);
    EXPECT_NE(mails[1].body.find("Error: Error in frame 0\n"), std::string::npos);
}

// One line given to HandleLog and whether it must be queued. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct filter_case {
    const char* name;
    engine::log_kind kind;
    const char* text;
    bool reported;
};

class error_listener_filter : public error_listener_test,
                              public ::testing::WithParamInterface<filter_case> {};

TEST_P(error_listener_filter, only_errors_and_exceptions_outside_the_ignore_list_are_queued) {
    start("http://127.0.0.1:9/");
    const filter_case c = GetParam();
    // No frame runs between this call and the check, so an accepted line is still waiting and
    // pending() reads 1.
    listener->HandleLog(c.kind, c.text);
    EXPECT_EQ(listener->pending(), c.reported ? 1u : 0u);
}

// The first three cases and "capital_letters" share one text, so the kind alone decides between
// them. The "frustum" and "egl_tag" cases are errors that their text keeps out.
INSTANTIATE_TEST_SUITE_P(
    lines, error_listener_filter,
    ::testing::Values(filter_case{"warning", engine::log_kind::warning, "Error Load File", false},
                      filter_case{"assert", engine::log_kind::assert_, "Error Load File", false},
                      filter_case{"plain_log", engine::log_kind::log, "Error Load File", false},
                      filter_case{"frustum", engine::log_kind::error,
                                  "Screen position out of view frustum (0,0)", false},
                      filter_case{"egl_tag", engine::log_kind::error, "[EGL] eglSwapBuffers failed", false},
                      // Capital E, G and L alone no longer silence a report.
                      filter_case{"capital_letters", engine::log_kind::error, "Error Load File", true},
                      filter_case{"exception", engine::log_kind::exception, "GameObject destroyed", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(error_listener_test, a_line_logged_while_the_listener_works_starts_no_report) {
    start("http://127.0.0.1:9/");
    // The mail settings are off: asking for them logs a line from inside HandleLog.
    rt.settings().set("mail_relay_host", "", "test");
    // The line logged during this call comes back to the listener while it is still working.
    // Neither that line nor the error itself may be left in the queue.
    listener->HandleLog(engine::log_kind::error, "Error Load File");
    EXPECT_EQ(listener->pending(), 0u);
    rt.settings().set("mail_relay_host", "localhost", "test");
    // The same text is accepted now, so the attempt made without a relay did not mark it as
    // already reported. The repeat on the next line is dropped.
    listener->HandleLog(engine::log_kind::error, "Error Load File");
    listener->HandleLog(engine::log_kind::error, "Error Load File");
    EXPECT_EQ(listener->pending(), 1u);  // the same text once per run
}

}  // namespace
