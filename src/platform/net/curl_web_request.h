#pragma once
// The web request service over libcurl's multi interface, polled by the registry's pump. Only http
// and https; the body is read and thrown away (a probe wants only "did it answer").
#include "platform/net/curl_multi.h"
#include "platform/web/web_request.h"

namespace platform::net {

class curl_web_request final : public web_request {
  public:
    request_id get(const std::string& url, double timeout_seconds, completion done) override;
    void cancel(request_id id) override { multi_.remove(id); }
    std::size_t in_flight() const override { return multi_.running(); }
    void pump(double) override { multi_.step(); }

  private:
    curl_multi multi_;
};

}  // namespace platform::net
