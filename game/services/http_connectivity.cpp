// Connectivity over HTTP requests for one configured address.
#include "game/services/http_connectivity.h"

#include <algorithm>
#include <cmath>

namespace pondra {
namespace {

constexpr int kProbeTimeoutMs = 4000;

/// One probe request; polling the client when asked whether it is done keeps it moving
/// without a frame hook of its own.
class HttpProbe final : public INetworkRequest {
  public:
    HttpProbe(std::shared_ptr<IHttpClient> http, std::shared_ptr<const HttpCall> call, bool ping,
              std::function<double()> nowMs)
        : http_(std::move(http)),
          call_(std::move(call)),
          ping_(ping),
          nowMs_(std::move(nowMs)),
          startedMs_(nowMs_()) {}

    bool isDone() const override {
        if (!call_->done) http_->Poll();
        if (call_->done && finishedMs_ < 0.0) finishedMs_ = nowMs_();
        return call_->done;
    }
    size_t bytesReceived() const override {
        if (ping_ || !isDone() || !answered()) return 0;
        // An answer with an empty body (a cross-origin page shows none) still reached us.
        return std::max<size_t>(call_->response.body.size(), 1);
    }
    int pingMilliseconds() const override {
        if (!ping_ || !isDone() || !answered()) return -1;
        return static_cast<int>(std::lround(std::max(0.0, finishedMs_ - startedMs_)));
    }

  private:
    // Any HTTP status is an answer: the server was reached.
    bool answered() const { return call_->response.status > 0; }

    std::shared_ptr<IHttpClient> http_;
    std::shared_ptr<const HttpCall> call_;
    bool ping_ = false;
    std::function<double()> nowMs_;
    double startedMs_ = 0.0;
    mutable double finishedMs_ = -1.0;
};

}  // namespace

HttpConnectivity::HttpConnectivity(std::shared_ptr<IHttpClient> http, std::string probeUrl,
                                   std::function<bool()> online, std::function<double()> nowMs)
    : http_(std::move(http)),
      probeUrl_(std::move(probeUrl)),
      online_(std::move(online)),
      nowMs_(std::move(nowMs)) {}

bool HttpConnectivity::IsNetworkReachable() {
    return !probeUrl_.empty() && http_ && (!online_ || online_());
}

std::shared_ptr<INetworkRequest> HttpConnectivity::Ping(const std::string&) {
    return Ask(true);
}

std::shared_ptr<INetworkRequest> HttpConnectivity::Fetch(const std::string&) {
    return Ask(false);
}

std::shared_ptr<INetworkRequest> HttpConnectivity::Ask(bool ping) {
    if (!IsNetworkReachable()) return MakeFinishedRequest(0, -1);
    return std::make_shared<HttpProbe>(
        http_, http_->Get(probeUrl_, kProbeTimeoutMs), ping, nowMs_ ? nowMs_ : [] { return 0.0; });
}

}  // namespace pondra
