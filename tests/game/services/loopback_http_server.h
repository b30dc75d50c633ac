// A tiny HTTP server on 127.0.0.1 (random port, own thread) that answers each request
// with what the test's handler says, for the HTTP parts of the services layer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pondra::testing {

// What was read from one request. The path is the raw target from the request line, so it would
// include a query string; headers are not kept.
struct ServedRequest {
    std::string method;
    std::string path;
    std::string body;
};

struct ServedAnswer {
    int status = 200;
    std::string body;
    /// Wait this long before answering (to run into a client timeout).
    int delayMs = 0;
};

// Serves one connection at a time on its own thread. The handler runs on that thread, so whatever
// it captures must outlive the server and be fit for use from a second thread.
class LoopbackHttpServer {
  public:
    using Handler = std::function<ServedAnswer(const ServedRequest&)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 makes the system pick a free port, which getsockname reads back below. This lets
        // several servers run without agreeing on numbers.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and the members exist. A client that connects
        // before the thread reaches accept simply waits in the queue.
        thread_ = std::thread([this] { Serve(); });
    }
    // The thread is joined before the socket is closed, so it never polls a closed descriptor. An
    // idle server ends within about 20 ms; a connected client that sends nothing can hold it for
    // up to two seconds.
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Returns a copy made under the lock, since the server thread may append at any moment.
    std::vector<ServedRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    size_t RequestCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_.size();
    }

    /// A port on which nobody listens (bound, then released).
    static int ClosedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        // The number was read before the close, because a closed socket can no longer be asked. It
        // stays unused only as long as nobody else takes the port in the meantime.
        return ntohs(address.sin_port);
    }

  private:
    void Serve() {
        while (!stop_) {
            // Waits in slices of 20 ms instead of blocking in accept, so that the loop notices
            // `stop_`.
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    // Reads one whole request, records it, asks the handler and sends the answer. A client that
    // closes early or stays silent for two seconds gets no answer and is not recorded.
    void Answer(int client) {
        std::string data;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        size_t contentLength = 0;
        while (true) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0) return;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            data.append(buffer, static_cast<size_t>(got));
            if (headerEnd == std::string::npos) {
                // Searches the whole text so far, because the blank line may be split between two
                // reads.
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    // Header names ignore case, and lowering the case keeps positions valid in
                    // `data`. The 15 skips "content-length:"; stoul then passes over spaces and
                    // stops at the line end. Without this header the length stays 0 and the
                    // request ends at the blank line.
                    const auto at = LowerCase(data.substr(0, headerEnd)).find("content-length:");
                    if (at != std::string::npos) contentLength = std::stoul(data.substr(at + 15));
                }
            }
            // The 4 is the blank-line marker itself: a 100-byte header with a 20-byte body is
            // complete at 124 bytes.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength)
                break;
        }
        ServedRequest request;
        // For "POST /settings HTTP/1.1" the spaces are at 4 and 14, so the path starts at 5 and is
        // 14 - 4 - 1 = 9 characters long.
        const auto firstSpace = data.find(' ');
        const auto secondSpace = data.find(' ', firstSpace + 1);
        request.method = data.substr(0, firstSpace);
        request.path = data.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        request.body = data.substr(headerEnd + 4, contentLength);
        {
            // Recorded before the handler and the delay, so a request that the client gives up on
            // still counts. The lock is released first, which lets a handler call Requests or
            // RequestCount without a deadlock.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        const ServedAnswer answer = handler_(request);
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.delayMs);
        // Sleeps in short slices so that destroying the server cuts a long delay short.
        while (!stop_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Connection: close matches the one request served per connection. MSG_NOSIGNAL matters
        // after a client timeout: writing to a closed connection then returns an error instead of
        // ending the test process with a signal.
        const std::string response =
            "HTTP/1.1 " + std::to_string(answer.status) +
            " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
            std::to_string(answer.body.size()) + "\r\n\r\n" + answer.body;
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }

    static std::string LowerCase(std::string text) {
        // The cast is needed because tolower is undefined for negative values, which a plain char
        // can hold.
        for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<ServedRequest> requests_;
};

/// Polls until `done` holds or two seconds of real time pass; false on timeout.
template <typename Poll, typename Done>
bool PumpUntil(Poll poll, Done done, int limitMs = 2000) {
    // Meant for objects that advance only when polled on the caller's thread. A condition that
    // already holds returns true without a single poll, and the steady clock keeps the limit
    // independent of changes to the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace pondra::testing
