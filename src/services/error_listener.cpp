/*
 * Passes log lines through a small queue and mails them one by one. HandleLog filters and queues,
 * update starts the next report when the limits allow, and ISend, probed and mailed carry it
 * through probe and mail. The report in flight ends in finish, after a failed probe or after the
 * mail's answer; until finish runs, update starts no other.
 */
#include "services/error_listener.h"

#include "platform/device_info.h"
#include "platform/engine/runtime.h"
#include "platform/mail/mail_service.h"
#include "platform/web/web_request.h"

namespace {
// Marks the listener as busy with its own work for one scope, so what it logs there is not reported.
class own_work {
  public:
    // The old value is kept so that a nested scope puts back true, and just the outermost one
    // returns the flag to false.
    explicit own_work(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~own_work() { flag_ = was_; }
    own_work(const own_work&) = delete;
    own_work& operator=(const own_work&) = delete;

  private:
    bool& flag_;
    bool was_;
};

std::string or_unknown(std::string s) {
    return s.empty() ? "unknown" : s;
}
}  // namespace

void Error_Listener::on_created() {
    engine::log::listeners().subscribe<&Error_Listener::HandleLog>(this);
    subscribed_ = true;
}

void Error_Listener::on_destroyed() {
    if (subscribed_) engine::log::listeners().unsubscribe<&Error_Listener::HandleLog>(this);
    subscribed_ = false;
}

bool Error_Listener::ignored(const std::string& text) const {
    // An empty entry is skipped because it would be found in any text and would silence every
    // report.
    for (const std::string& entry : ignore)
        if (!entry.empty() && text.find(entry) != std::string::npos) return true;
    return false;
}

void Error_Listener::HandleLog(engine::log_kind type, const std::string& logString) {
    if (own_work_) return;
    if (type != engine::log_kind::error && type != engine::log_kind::exception) return;
    if (ignored(logString)) return;
    own_work guard(own_work_);
    engine::runtime& rt = engine::runtime::current();
    // Without a relay host and an account no mail could go, so the line is neither queued nor
    // remembered as seen.
    if (!rt.settings().feature_on("mail_relay_host") || !rt.settings().feature_on("mail_account")) return;
    // The engine's log carries no stack trace; the line keeps its place in the body all the same.
    const std::string text = logString + "\n\n";
    // Texts are compared whole, so two messages that differ in one number count as two reports.
    // The text is remembered before the queue's size is checked, so one dropped from a full queue
    // is not taken later in the run either.
    if (!seen_.insert(text).second) return;
    if (pending_.size() >= max_pending) return;
    pending_.push_back(text);
}

void Error_Listener::update() {
    if (in_flight_ || pending_.empty()) return;
    const double now = engine::runtime::current().time().unscaled_time;
    while (!started_.empty() && now - started_.front() >= 60.0) started_.pop_front();
    // With starts at 0, 10 and 20 seconds, a fourth report waits until 60, when the first start
    // leaves the window, and a fifth until 70.
    if (started_.size() >= static_cast<std::size_t>(max_per_minute)) return;
    // The start is counted before the probe, so a report dropped for lack of a connection uses up
    // one of the three places too.
    started_.push_back(now);
    error_text = std::move(pending_.front());
    pending_.pop_front();
    ISend();
}

void Error_Listener::ISend() {
    own_work guard(own_work_);
    in_flight_ = true;
    const std::string probe = engine::runtime::current().settings().get("probe_url_primary");
    platform::fetch_for<Error_Listener>(*this, probe, probe_timeout,
                                        [](Error_Listener& e, const std::string& error) { e.probed(error); });
}

void Error_Listener::probed(const std::string& error) {
    // An answer that comes after ISend has returned finds that guard gone, so each step of the
    // report raises its own.
    own_work guard(own_work_);
    // No connection: the report is dropped without a word.
    if (!error.empty()) {
        finish();
        return;
    }
    const engine::settings& s = engine::runtime::current().settings();
    platform::mail_message m;
    m.from = s.get("mail_account");
    // With no recipient set, the report goes to the sending account itself.
    m.to = s.get("mail_recipient").empty() ? m.from : s.get("mail_recipient");
    m.subject = "ZELK_Fake";
    m.body = report_body(error_text);
    platform::send_for<Error_Listener>(
        *this, m, [](Error_Listener& e, const std::string& failure) { e.mailed(failure); });
}

void Error_Listener::mailed(const std::string& error) {
    own_work guard(own_work_);
    if (!error.empty()) engine::log::warning("Error_Listener: the report was not sent: " + error);
    finish();
}

void Error_Listener::finish() {
    in_flight_ = false;
}

std::string Error_Listener::report_body(const std::string& error_text) {
    const platform::device_info* d = platform::device();
    // Gives every device field the same fallback: a missing device service and an empty answer
    // both read "unknown".
    const auto ask = [d](std::string (platform::device_info::*what)() const) {
        return d ? or_unknown((d->*what)()) : std::string("unknown");
    };
    return "Version: " + ask(&platform::device_info::application_version) + "\nError: " + error_text +
           "\n\nDeviceModel: " + ask(&platform::device_info::device_model) +
           "\nOperatingSystem: " + ask(&platform::device_info::operating_system) +
           "\nSystemLanguage: " + ask(&platform::device_info::system_language);
}
