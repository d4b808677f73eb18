#pragma once
// The desktop's analytics: each event one JSON line, {"time": "2027-01-05T21:07:03Z", "name": ...,
// "parameters": {...}}, appended to analytics.jsonl in the data dir. log_event only formats into a
// buffer; the registry's pump writes the frame's lines in one append. Past `rotate_bytes` the file
// becomes analytics.1.jsonl (the one before it is dropped), so it never grows without end.
#include <cstdio>
#include <functional>
#include <string>

#include "platform/analytics/analytics_service.h"

namespace platform {

class analytics_file final : public analytics_service {
  public:
    using clock = std::function<std::string()>;  // the UTC time, ISO 8601 with Z

    analytics_file(std::string directory, clock now, std::size_t rotate_bytes = 1 << 20);
    ~analytics_file() override;

    void log_event(const std::string& name, const parameters& params = {}) override;
    void pump(double) override { flush(); }
    void flush();

    std::string path() const { return directory_ + "/analytics.jsonl"; }

  private:
    std::string directory_;
    clock now_;
    std::size_t rotate_bytes_;
    std::string buffer_;
    std::FILE* file_ = nullptr;
    std::size_t size_ = 0;
    bool failed_ = false;  // said once, then quiet
};

}  // namespace platform
