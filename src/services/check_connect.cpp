/*
 * Repeats a connectivity probe and switches a panel by its outcome. Check starts a probe, fetch
 * sends one request, and answered either settles the probe or moves it on to the fallback address.
 * The number in probe_ ties an answer to the probe that asked for it.
 */
#include "services/check_connect.h"

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/web/web_request.h"

void Check_connect::Init() {
    Check();
    start_routine("ICheck", check_period, [this]() -> std::optional<float> {
        Check();
        return check_period;
    });
}

void Check_connect::on_destroyed() {
    if (request_ != 0)
        if (platform::web_request* w = platform::web_service()) w->cancel(request_);
    request_ = 0;
    waiting_ = false;
}

void Check_connect::Check() {
    if (probing()) return;
    // A build without web requests has nothing to probe with; it is not "offline".
    if (!platform::web_service()) {
        // Check runs on every tick, so the flag keeps this line from filling the log.
        if (!said_no_service_) engine::log::info("Check_connect: no web request service in this build");
        said_no_service_ = true;
        return;
    }
    ++probe_;
    ICheck_connect();
}

void Check_connect::ICheck_connect() {
    fetch("probe_url_primary", false);
}

void Check_connect::ICheck_connect_2() {
    fetch("probe_url_fallback", true);
}

void Check_connect::fetch(const std::string& setting, bool fallback) {
    const std::string url = engine::runtime::current().settings().get(setting);
    const std::uint64_t probe = probe_;
    waiting_ = true;
    request_ = platform::fetch_for<Check_connect>(
        *this, url, fetch_timeout, [probe, fallback](Check_connect& c, const std::string& error) {
            c.answered(probe, fallback, error);
        });
}

void Check_connect::answered(std::uint64_t probe, bool fallback, const std::string& error) {
    if (probe != probe_) return;
    // Both are cleared before the branches because the fallback's fetch sets them again.
    request_ = 0;
    waiting_ = false;
    if (error.empty()) {
        Connect();
    } else if (!fallback) {
        // A failed primary settles nothing yet. The fallback keeps the same probe number, so its
        // answer passes the check above; two timeouts of 4 seconds take about 8, inside the
        // 10-second period.
        ICheck_connect_2();
    } else {
        No_connect();
    }
}

void Check_connect::Connect() {
    if (no_connect_panel && no_connect_panel->active_self()) no_connect_panel->set_active(false);
}

void Check_connect::No_connect() {
    if (no_connect_panel && !no_connect_panel->active_self()) no_connect_panel->set_active(true);
}
