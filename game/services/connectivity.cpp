// Connectivity on the desktop: the system's interfaces, and requests on worker threads.
#include "game/services/connectivity.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace pondra {
namespace {

// Answers whether the network is up, and runs pings and small fetches without making the caller
// wait. Each ping or fetch that is started goes to a detached worker thread, which shares a block
// of atomics with the request object the caller polls. The worker writes its results first and the
// done flag last, and sets that flag after a failure too. Requests turned away up front come back
// already finished, with 0 bytes and a ping of -1. The loopback checks work on the text of an
// address alone, without a name lookup.
constexpr int kConnectTimeoutMs = 4000;
constexpr int kReadTimeoutMs = 4000;
// Checked before each read, so the count can pass it by less than one buffer: from 65535 bytes a
// full read of 4096 ends at 69631.
constexpr size_t kMaxFetchBytes = 64 * 1024;

/// What the worker writes and the main thread reads.
struct RequestState {
    std::atomic<bool> done{false};
    std::atomic<size_t> bytes{0};
    std::atomic<int> pingMs{-1};
};

class ThreadRequest final : public INetworkRequest {
  public:
    explicit ThreadRequest(std::shared_ptr<RequestState> state) : state_(std::move(state)) {}
    bool isDone() const override { return state_->done.load(); }
    size_t bytesReceived() const override { return state_->bytes.load(); }
    int pingMilliseconds() const override { return state_->pingMs.load(); }

  private:
    std::shared_ptr<RequestState> state_;
};

class FinishedRequest final : public INetworkRequest {
  public:
    FinishedRequest(size_t bytes, int pingMs) : bytes_(bytes), pingMs_(pingMs) {}
    bool isDone() const override { return true; }
    size_t bytesReceived() const override { return bytes_; }
    int pingMilliseconds() const override { return pingMs_; }

  private:
    size_t bytes_;
    int pingMs_;
};

/// Closes the socket however the worker leaves.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

/// A non-blocking connect with a timeout. True when the peer answered (connected, or
/// refused: a refusal is an answer too when `refusalAnswers`).
bool ConnectWithTimeout(Socket& socket, const sockaddr* address, socklen_t length,
                        bool refusalAnswers) {
    // Non-blocking, so that connect returns at once and poll can limit the wait. The descriptor
    // goes into the caller's Socket, which closes it on every path out.
    socket.fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket.fd < 0) return false;
    if (::connect(socket.fd, address, length) == 0) return true;
    if (errno == ECONNREFUSED) return refusalAnswers;
    if (errno != EINPROGRESS) return false;
    pollfd p{socket.fd, POLLOUT, 0};
    if (::poll(&p, 1, kConnectTimeoutMs) <= 0) return false;
    // Writable means only that the attempt ended; SO_ERROR tells whether it connected, was refused
    // or failed otherwise.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return false;
    return error == 0 || (refusalAnswers && error == ECONNREFUSED);
}

void RunPing(std::shared_ptr<RequestState> state, std::string address) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(53);  // every public resolver answers on its DNS port
    // Only a dotted IPv4 address parses; anything else leaves pingMs at -1 and ends the request.
    if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) == 1) {
        auto start = std::chrono::steady_clock::now();
        Socket socket;
        if (ConnectWithTimeout(socket, reinterpret_cast<sockaddr*>(&target), sizeof target, true)) {
            auto elapsed = std::chrono::steady_clock::now() - start;
            // Whole milliseconds, rounded down: an answer after 0.7 ms gives 0, which still counts
            // as answered because only -1 means none.
            state->pingMs = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        }
    }
    state->done = true;
}

struct HttpTarget {
    std::string host;
    std::string port = "80";
    std::string path = "/";
};

// Splits the text by hand: "localhost:8080/a" after the scheme gives host "localhost", port "8080"
// and path "/a". Without a colon the port stays "80", without a slash the path is "/". When it
// returns false, out may be untouched or partly filled.
bool ParseHttpUrl(const std::string& url, HttpTarget& out) {
    const std::string scheme = "http://";
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    std::string rest = url.substr(scheme.size());
    size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    size_t colon = authority.find(':');
    out.host = authority.substr(0, colon);
    if (colon != std::string::npos) out.port = authority.substr(colon + 1);
    return !out.host.empty();
}

void RunFetch(std::shared_ptr<RequestState> state, std::string url) {
    HttpTarget target;
    if (ParseHttpUrl(url, target)) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (::getaddrinfo(target.host.c_str(), target.port.c_str(), &hints, &found) == 0) {
            for (addrinfo* a = found; a; a = a->ai_next) {
                Socket socket;
                // A refusal counts as an answer for a ping but cannot deliver a page, so here the
                // next address is tried; leaving the iteration closes the socket.
                if (!ConnectWithTimeout(socket, a->ai_addr, a->ai_addrlen, false)) continue;
                std::string request = "GET " + target.path + " HTTP/1.0\r\nHost: " + target.host +
                                      "\r\nUser-Agent: pondra\r\nConnection: close\r\n\r\n";
                if (::send(socket.fd, request.data(), request.size(), MSG_NOSIGNAL) !=
                    static_cast<ssize_t>(request.size()))
                    continue;
                char buffer[4096];
                auto deadline =
                    std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
                while (state->bytes < kMaxFetchBytes) {
                    // Taken from one fixed deadline, so a server that trickles bytes cannot
                    // stretch the wait: after 3000 ms only 1000 are left.
                    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    deadline - std::chrono::steady_clock::now())
                                    .count();
                    pollfd p{socket.fd, POLLIN, 0};
                    // The remaining time is tested first because poll treats a negative timeout as
                    // endless.
                    if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
                    ssize_t n = ::recv(socket.fd, buffer, sizeof buffer, 0);
                    if (n <= 0) break;
                    // Only the count is kept, response headers included; the content is thrown
                    // away. The main thread can watch it grow.
                    state->bytes += static_cast<size_t>(n);
                }
                // The first address that took the request settles the fetch, even if nothing came
                // back.
                break;
            }
            ::freeaddrinfo(found);
        }
    }
    state->done = true;
}

template <typename Work>
std::shared_ptr<INetworkRequest> StartWorker(Work work, std::string argument) {
    auto state = std::make_shared<RequestState>();
    try {
        // Detached: the worker owns a share of the state and ends by its own timeouts.
        std::thread(work, state, std::move(argument)).detach();
    } catch (const std::system_error&) {
        state->done = true;  // no thread to be had: an unanswered request
    }
    return std::make_shared<ThreadRequest>(state);
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host == "localhost") return true;
    const std::string text(host);
    in_addr v4{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return ::inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool IsLoopbackUrl(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return false;
    const std::string_view name = url.substr(0, scheme);
    if (name != "http" && name != "https") return false;
    std::string_view authority = url.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // For "localhost:1@other" the cut at the first colon below would yield localhost, although the
    // connection would go to other.
    if (authority.find('@') != std::string_view::npos) return false;  // no user parts to hide in
    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        // An IPv6 host has colons of its own, so the bracket ends it: "[::1]:8080" gives "[::1]".
        const size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return IsLoopbackHost(host);
}

std::shared_ptr<INetworkRequest> LoopbackOnlyConnectivity::Ping(const std::string& address) {
    return IsLoopbackHost(address) ? inner_->Ping(address) : MakeFinishedRequest(0, -1);
}

std::shared_ptr<INetworkRequest> LoopbackOnlyConnectivity::Fetch(const std::string& url) {
    return IsLoopbackUrl(url) ? inner_->Fetch(url) : MakeFinishedRequest(0, -1);
}

std::shared_ptr<INetworkRequest> MakeFinishedRequest(size_t bytes, int pingMilliseconds) {
    return std::make_shared<FinishedRequest>(bytes, pingMilliseconds);
}

bool DesktopConnectivity::IsNetworkReachable() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return true;  // cannot tell: let the ping decide
    bool reachable = false;
    for (ifaddrs* i = list; i && !reachable; i = i->ifa_next) {
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
        // Entries of other families, such as link-layer ones, do not show that the interface has
        // an IP address, so they do not count.
        reachable = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    ::freeifaddrs(list);
    return reachable;
}

std::shared_ptr<INetworkRequest> DesktopConnectivity::Ping(const std::string& address) {
    return StartWorker(RunPing, address);
}

std::shared_ptr<INetworkRequest> DesktopConnectivity::Fetch(const std::string& url) {
    // Parsed here as well as in the worker, so that an unusable address costs no thread.
    HttpTarget target;
    if (!ParseHttpUrl(url, target)) return MakeFinishedRequest(0, -1);  // plain http only
    return StartWorker(RunFetch, url);
}

std::shared_ptr<INetworkRequest> OfflineConnectivity::Ping(const std::string&) {
    return MakeFinishedRequest(0, -1);
}

std::shared_ptr<INetworkRequest> OfflineConnectivity::Fetch(const std::string&) {
    return MakeFinishedRequest(0, -1);
}

}  // namespace pondra
