#pragma once
// The connectivity check: a probe of the primary address and, if it fails, the fallback, at start and
// every 10 seconds; the no-connection panel shows when both failed and hides on the first success.
// One probe at a time, each fetch with its own timeout: a tick that finds a probe still running lets it
// finish, so the panel always follows the newest answer and a late failure cannot cover a success.
#include <cstdint>
#include <optional>
#include <string>

#include "core/initialization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

class Check_connect : public engine::component, public Initialization {
  public:
    engine::game_object* no_connect_panel = nullptr;

    static constexpr float check_period = 10.0f;
    static constexpr double fetch_timeout = 4.0;  // seconds, per address

    void Init() override;
    void on_destroyed() override;

    void Check();
    void Connect();
    void No_connect();

    bool probing() const { return request_ != 0 || waiting_; }

  private:
    void ICheck_connect();
    void ICheck_connect_2();
    void fetch(const std::string& setting, bool fallback);
    void answered(std::uint64_t probe, bool fallback, const std::string& error);

    std::uint64_t probe_ = 0;    // the newest probe; answers of older ones are dropped
    std::uint64_t request_ = 0;  // the fetch in flight, to cancel it with the component
    bool waiting_ = false;       // a fetch was asked and its answer has not come
    bool said_no_service_ = false;
};
