#pragma once
// Error reports: errors and exceptions written to the engine's log are mailed to the studio with the
// version and a short description of the device, after a probe of the primary address (no connection,
// no mail). Lives for the whole run, on the kept holder.
//
// Unlike the first design, which started a report per line and let them all share the latest text:
// - an ignore entry is plain text searched for ("[EGL]" is that bracketed text, not a character class);
// - each report keeps its own text, and one is in flight at a time (probe, then mail);
// - the same text is reported once per run, at most max_per_minute reports start in any 60 seconds of
//   real time, and at most max_pending wait; the rest are dropped;
// - a line written while the listener itself works (its probe, its mail, their failures) starts nothing.
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/log.h"

class Error_Listener : public engine::component {
  public:
    std::string error_text;  // the report in flight: the message and its stack trace
    std::vector<std::string> ignore = {"Screen position out of view frustum", "[EGL]"};

    static constexpr int max_per_minute = 3;
    static constexpr std::size_t max_pending = 8;
    static constexpr double probe_timeout = 4.0;  // seconds

    void on_created() override;
    void on_destroyed() override;
    void update() override;

    void HandleLog(engine::log_kind type, const std::string& logString);

    // The mail of one report, as the relay receives it (subject "ZELK_Fake").
    static std::string report_body(const std::string& error_text);
    bool busy() const { return in_flight_; }
    std::size_t pending() const { return pending_.size(); }

  private:
    void ISend();
    void probed(const std::string& error);
    void mailed(const std::string& error);
    void finish();
    bool ignored(const std::string& text) const;

    std::deque<std::string> pending_;  // each report's own text
    std::set<std::string> seen_;       // reported (or queued) this run
    std::deque<double> started_;       // real times of the reports started in the last minute
    bool in_flight_ = false;
    bool own_work_ = false;  // the listener is in its own code: lines it causes start nothing
    bool subscribed_ = false;
};
