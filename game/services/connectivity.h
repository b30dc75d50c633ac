// Network reachability, a ping and a small web fetch: what the service hub's connectivity
// probe needs, behind an interface so tests and the offline build can answer without a network.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pondra {

/// One network request in flight. The owner polls it once per frame; it never blocks.
class INetworkRequest {
  public:
    virtual ~INetworkRequest() = default;
    /// The request has finished (answered or failed).
    virtual bool isDone() const = 0;
    /// Bytes received so far (a fetch; 0 for a ping).
    virtual size_t bytesReceived() const = 0;
    /// A finished ping that answered: its round trip in milliseconds; -1 otherwise.
    virtual int pingMilliseconds() const = 0;
};

class IConnectivity {
  public:
    virtual ~IConnectivity() = default;
    /// What the system says, at once: false when no network interface could reach anything.
    virtual bool IsNetworkReachable() = 0;
    /// Starts a reachability ping of an IPv4 address.
    virtual std::shared_ptr<INetworkRequest> Ping(const std::string& address) = 0;
    /// Starts fetching a web page (http:// or https://).
    virtual std::shared_ptr<INetworkRequest> Fetch(const std::string& url) = 0;
};

/// The desktop: reachability from the system's network interfaces; a ping is a TCP
/// connection to the resolver's DNS port and a fetch a plain HTTP GET, each on a worker
/// thread of its own with its own timeouts, so the frame never waits on the network.
class DesktopConnectivity final : public IConnectivity {
  public:
    bool IsNetworkReachable() override;
    std::shared_ptr<INetworkRequest> Ping(const std::string& address) override;
    std::shared_ptr<INetworkRequest> Fetch(const std::string& url) override;
};

/// No network at all: reachability false, every request done at once with nothing.
class OfflineConnectivity final : public IConnectivity {
  public:
    bool IsNetworkReachable() override { return false; }
    std::shared_ptr<INetworkRequest> Ping(const std::string& address) override;
    std::shared_ptr<INetworkRequest> Fetch(const std::string& url) override;
};

/// Passes on only what goes to this machine itself (127.0.0.0/8, ::1, "localhost"); any
/// other ping or fetch ends at once unanswered, without a socket or a name lookup. What
/// headless runs use, so that a test or a tool never sends a byte off the machine.
class LoopbackOnlyConnectivity final : public IConnectivity {
  public:
    explicit LoopbackOnlyConnectivity(std::shared_ptr<IConnectivity> inner)
        : inner_(std::move(inner)) {}
    bool IsNetworkReachable() override { return inner_->IsNetworkReachable(); }
    std::shared_ptr<INetworkRequest> Ping(const std::string& address) override;
    std::shared_ptr<INetworkRequest> Fetch(const std::string& url) override;

  private:
    std::shared_ptr<IConnectivity> inner_;
};

/// A finished request with a fixed answer (for offline and fake connectivity).
std::shared_ptr<INetworkRequest> MakeFinishedRequest(size_t bytes, int pingMilliseconds);

/// "localhost", an address of 127.0.0.0/8 or ::1 (with or without brackets).
bool IsLoopbackHost(std::string_view host);
/// The host of an http:// or https:// address is a loopback host.
bool IsLoopbackUrl(std::string_view url);

}  // namespace pondra
