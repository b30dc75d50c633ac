// Connectivity where the game cannot open sockets of its own (the browser): a ping and a
// fetch are both requests for one configured address over the HTTP client. With no address
// configured the network counts as unreachable and nothing is ever sent.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services/connectivity.h"
#include "game/services/http_client.h"

namespace pondra {

class HttpConnectivity final : public IConnectivity {
  public:
    /// `probeUrl`: the address asked in place of any host or page; `online`: what the system
    /// says of the network (the browser's navigator.onLine); `nowMs`: a millisecond clock
    /// for the round trip of a ping.
    HttpConnectivity(std::shared_ptr<IHttpClient> http, std::string probeUrl,
                     std::function<bool()> online, std::function<double()> nowMs);

    bool IsNetworkReachable() override;
    std::shared_ptr<INetworkRequest> Ping(const std::string& address) override;
    std::shared_ptr<INetworkRequest> Fetch(const std::string& url) override;

    const std::string& probeUrl() const { return probeUrl_; }

  private:
    std::shared_ptr<INetworkRequest> Ask(bool ping);

    std::shared_ptr<IHttpClient> http_;
    std::string probeUrl_;
    std::function<bool()> online_;
    std::function<double()> nowMs_;
};

#ifdef __EMSCRIPTEN__
/// The page's connectivity: fetches of $PONDRA_CONNECTIVITY_URL (set from the page's
/// settings), none when it is empty.
std::shared_ptr<IConnectivity> MakeBrowserConnectivity(std::shared_ptr<IHttpClient> http);
#endif

}  // namespace pondra
