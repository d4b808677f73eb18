// The feedback panel through a real relay (aiosmtpd with STARTTLS and a test CA): the mail goes to the
// studio's mailbox with the player's address as Reply-To, "sent" only when the relay took it, and the
// menu's notice says "could not be sent" when it did not go.
#include "services/send_panel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/build_settings.h"
#include "core/event_manager.h"
#include "menu/info_text.h"
#include "platform/net/curl_smtp_mail.h"
#include "support/engine_fixture.h"
#include "support/mail_peer.h"
#include "support/peer_process.h"
#include "support/raise_counter.h"

namespace {

using test_support::mail_peer;

// Builds a small scene with the feedback panel, its two input fields and the menu's notice, sends
// messages through a local relay and compares the events raised, the notice shown and the mails
// received. Fields that cannot be sent raise no_send_event, a mail the relay did not take or the
// minute's limit held back raises send_failed_event, and an accepted one raises send_event; each
// has its own notice key. relay() must run before send(), which fills the fields, starts the mail
// and steps frames until the panel has its answer.
class send_panel_test : public test_support::engine_fixture {
  protected:
    Send_panel* panel = nullptr;
    engine::ui::input_field* mail_field = nullptr;
    engine::ui::input_field* text_field = nullptr;
    // The counters are built with the fixture, before SetUp opens the scene, so they cover the
    // whole test.
    test_support::raise_counter<> sent{Event_manager::send_event};
    test_support::raise_counter<> not_sent{Event_manager::no_send_event};
    test_support::raise_counter<> failed{Send_panel::send_failed_event};
    Info_text* notice = nullptr;

    void SetUp() override {
        app::define_build_settings(rt.settings());
        rt.settings().set("mail_relay_host", "localhost", "test");
        rt.settings().set("mail_account", mail_peer::user, "test");
        rt.settings().set("mail_password", mail_peer::password, "test");
        rt.settings().set("feedback_recipient", "feedback@zelk.test", "test");
        open_scene([this](engine::scene& s) {
            engine::game_object& o = s.create("Send_panel");
            panel = &o.add_component<Send_panel>();
            mail_field = &s.create("input_mail").add_component<engine::ui::input_field>();
            text_field = &s.create("input_text").add_component<engine::ui::input_field>();
            // The test connects the fields by hand, as a built scene would; a panel without them
            // would have nothing to read.
            panel->input_mail = mail_field;
            panel->input_text = text_field;
            engine::game_object& info = s.create("Info");
            notice = &info.add_component<Info_text>();
            engine::game_object& info_t = info.add_child("info_t");
            notice->info_t = &info_t.add_component<engine::ui::text>();
            // The notice starts hidden, so a visible one was shown by something the test did.
            info_t.set_active(false);
        });
    }
    void relay(const mail_peer& peer) { relay(peer.port(), peer.ca_file()); }
    void relay(int port, const std::string& ca_file) {
        // Built from the settings SetUp wrote; port and CA file are replaced because they belong
        // to the test's own peer.
        platform::net::smtp_relay r = platform::net::smtp_relay::from_settings(rt.settings());
        r.port = port;
        r.ca_file = ca_file;
        rt.services().install<platform::mail_service>(std::make_unique<platform::net::curl_smtp_mail>(r));
    }
    void send(const std::string& address, const std::string& message) {
        mail_field->set_value(address);
        text_field->set_value(message);
        panel->Send_start();
        // The wait ends after 20 real seconds without a failure of its own; the caller's counts
        // then show that no answer came.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (panel->sending() && std::chrono::steady_clock::now() < until) {
            run_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        // One more frame after the answer, before callers read the events and the notice.
        run_frames(1);
    }
    // The notice the player sees now: its key, or empty when none shows.
    std::string shown_notice() const {
        // Visibility decides first, so a notice that has run out counts as none whatever key it
        // last had.
        return notice->info_t->object().visible() ? notice->info_t->key() : std::string();
    }
};

TEST_F(send_panel_test, the_message_goes_to_the_feedback_mailbox_with_the_player_as_reply_to) {
    mail_peer peer;
    ASSERT_TRUE(peer.up());
    relay(peer);
    send("player@example.org", "Привет! The crossbow is too hard.");
    EXPECT_EQ(sent.count, 1);
    EXPECT_EQ(not_sent.count, 0);
    EXPECT_EQ(failed.count, 0);
    EXPECT_EQ(shown_notice(), "Info.SendMail");
    const auto mails = peer.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].rcpt_tos, std::vector<std::string>{"feedback@zelk.test"});
    EXPECT_EQ(mails[0].mail_from, mail_peer::user);
    EXPECT_EQ(mails[0].reply_to, "player@example.org");
    EXPECT_EQ(mails[0].subject, rt.localization().text("Send.Head"));
    // The body is a localized lead-in, one space and the message. The Cyrillic letters also check
    // that text outside ASCII arrives unchanged.
    EXPECT_EQ(mails[0].body, rt.localization().text("Send.Info_body") + " Привет! The crossbow is too hard.");

    // A second message within the minute is refused, and says it was not sent.
    run_seconds(Info_text::show_seconds + 0.1);
    // The wait above lets the first notice run out, so the key read below belongs to this send.
    send("player@example.org", "And another thing");
    EXPECT_EQ(sent.count, 1);
    // The fields are valid, so the limit counts as a failed send and not as a refusal of what was
    // typed.
    EXPECT_EQ(not_sent.count, 0);
    EXPECT_EQ(failed.count, 1);
    EXPECT_EQ(shown_notice(), "Info.SendMailFailed");
    EXPECT_EQ(peer.mails().size(), 1u);
}

// The menu, with its feedback panel, is built anew after every mini-game; the minute between mails
// is the run's, not the panel's, and a mail still on its way when the panel goes still counts.
TEST_F(send_panel_test, the_minute_between_mails_holds_across_a_rebuilt_panel) {
    mail_peer peer;
    ASSERT_TRUE(peer.up());
    relay(peer);
    // Stands in for the menu being rebuilt: the old panel is destroyed and a frame passes before
    // the new one is created. The input fields stay in the scene and are connected again.
    auto rebuild_panel = [this] {
        panel->object().destroy();
        run_frames(1);
        engine::game_object& o = rt.scenes().current()->create("Send_panel");
        panel = &o.add_component<Send_panel>();
        panel->input_mail = mail_field;
        panel->input_text = text_field;
    };
    mail_field->set_value("player@example.org");
    text_field->set_value("Sent as the menu closes");
    panel->Send_start();
    // The panel goes while its mail is still under way, since no frame has run since Send_start().
    rebuild_panel();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // This asks the new panel about a mail the old one started, so the wait works only while that
    // state is shared between panels.
    while (panel->sending() && std::chrono::steady_clock::now() < until) {
        run_frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ASSERT_EQ(peer.mails().size(), 1u);
    EXPECT_EQ(sent.count, 0);  // its panel was gone when the relay answered

    rebuild_panel();
    send("player@example.org", "Straight after");
    // The limit holds although the panel that sent the first mail is gone and never raised
    // send_event.
    EXPECT_EQ(failed.count, 1);
    EXPECT_EQ(peer.mails().size(), 1u);

    // Game time, one second past the limit, so the next mail is due whatever the rounding of
    // frames.
    run_seconds(Send_panel::seconds_between_mails + 1);
    rebuild_panel();
    send("player@example.org", "A minute later");
    // One event but two mails: the first mail arrived without its event, because its panel no
    // longer existed.
    EXPECT_EQ(sent.count, 1);
    EXPECT_EQ(peer.mails().size(), 2u);
}

// What is typed into the two fields. Each case must be turned down before a mail is handed to the
// relay.
struct refused_case {
    const char* name;
    const char* address;
    const char* message;
};

class send_panel_refusals : public send_panel_test, public ::testing::WithParamInterface<refused_case> {};

TEST_P(send_panel_refusals, nothing_is_sent_and_the_panel_says_not_sent) {
    mail_peer peer;
    ASSERT_TRUE(peer.up());
    // The relay is up and would take a mail, so the empty mailbox below is the panel's doing.
    relay(peer);
    send(GetParam().address, GetParam().message);
    EXPECT_EQ(sent.count, 0);
    EXPECT_EQ(not_sent.count, 1);
    EXPECT_EQ(failed.count, 0);
    EXPECT_EQ(shown_notice(), "Info.NoSendMail");
    EXPECT_TRUE(peer.mails().empty());
}

// The address ends up in the Reply-To header, so it has to be one bare address: a line break would
// begin another header and a comma would add a second address. A message of spaces counts as
// empty.
INSTANTIATE_TEST_SUITE_P(
    fields, send_panel_refusals,
    ::testing::Values(refused_case{"empty_message", "player@example.org", ""},
                      refused_case{"blank_message", "player@example.org", "   "},
                      refused_case{"empty_address", "", "Hello"},
                      refused_case{"header_injection", "player@example.org\r\nBcc: victim@example.com",
                                   "Hello"},
                      refused_case{"two_addresses", "a@example.org,victim@example.com", "Hello"},
                      refused_case{"display_name", "Player <a@example.org>", "Hello"},
                      refused_case{"no_domain", "player@", "Hello"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(send_panel_test, a_relay_that_refuses_shows_the_failure_notice_never_sent) {
    mail_peer peer({.refuse = true});
    ASSERT_TRUE(peer.up());
    relay(peer);
    test_support::log_capture log;
    send("player@example.org", "Hello");
    EXPECT_EQ(sent.count, 0);
    EXPECT_EQ(not_sent.count, 0);
    EXPECT_EQ(failed.count, 1);
    EXPECT_EQ(shown_notice(), "Info.SendMailFailed");
    // The notice's visible words are compared too, so a right key with an untranslated or stale
    // text would fail.
    EXPECT_EQ(notice->info_t->value(), rt.localization().text("Info.SendMailFailed"));
    EXPECT_TRUE(peer.mails().empty());
    EXPECT_TRUE(log.contains("warning", "Send_panel: the message was not sent"));

    // Refused mails are not counted against the minute: once the relay takes it, it is "sent".
    mail_peer good;
    ASSERT_TRUE(good.up());
    // Installing again replaces the mail service, so the next send goes to the second peer.
    relay(good);
    run_seconds(Info_text::show_seconds + 0.1);
    send("player@example.org", "Hello again");
    EXPECT_EQ(sent.count, 1);
    EXPECT_EQ(shown_notice(), "Info.SendMail");
    EXPECT_EQ(good.mails().size(), 1u);
}

TEST_F(send_panel_test, a_relay_nobody_answers_at_and_a_missing_relay_show_the_failure_notice) {
    // The connection fails before a certificate is exchanged, so the CA file may be left empty.
    relay(test_support::free_loopback_port(), "");  // nothing listens there
    send("player@example.org", "Hello");
    EXPECT_EQ(failed.count, 1);
    EXPECT_EQ(shown_notice(), "Info.SendMailFailed");

    run_seconds(Info_text::show_seconds + 0.1);
    rt.settings().set("mail_relay_host", "", "test");
    send("player@example.org", "Hello");
    EXPECT_EQ(failed.count, 2);
    EXPECT_EQ(shown_notice(), "Info.SendMailFailed");
    // Neither attempt may count as sent or as wrongly filled in; both are failures, one for each
    // call.
    EXPECT_EQ(sent.count, 0);
    EXPECT_EQ(not_sent.count, 0);
}

TEST_F(send_panel_test, a_long_message_is_cut_to_the_limit_at_a_character) {
    mail_peer peer;
    ASSERT_TRUE(peer.up());
    relay(peer);
    std::string long_text;
    while (long_text.size() < 3 * Send_panel::message_limit) long_text += "ж";  // two bytes each
    // With one byte in front, each letter starts at an odd offset. For a limit of 10, "x" and four
    // letters fill 9 bytes and the fifth letter would need bytes 10 and 11, so the cut must fall
    // back to 9.
    long_text = "x" + long_text;  // so the limit falls inside a character
    send("player@example.org", long_text);
    const auto mails = peer.mails();
    ASSERT_EQ(mails.size(), 1u);
    // The limit applies to the player's message alone, so the lead-in is taken off before
    // comparing.
    const std::string prefix = rt.localization().text("Send.Info_body") + " ";
    const std::string body = mails[0].body.substr(prefix.size());
    // One byte less than the limit is right only while message_limit is even; with an odd limit
    // the cut would fall between two letters.
    EXPECT_EQ(body, long_text.substr(0, Send_panel::message_limit - 1));
}

}  // namespace
