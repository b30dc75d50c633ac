// Non-blocking HTTP for the services layer: a client polled once a frame (libcurl on the
// desktop, the browser's fetch on the web), and a scripted client for tests.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pondra {

struct HttpResponse {
    /// The HTTP status, or 0 when no answer came (refused, timed out, bad address).
    int status = 0;
    std::string body;
    /// Why the transfer failed; empty when an answer arrived.
    std::string error;
    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// One transfer: the client fills it in and sets `done` during a Poll.
struct HttpCall {
    bool done = false;
    HttpResponse response;
};

class IHttpClient {
  public:
    virtual ~IHttpClient() = default;
    virtual std::shared_ptr<const HttpCall> Get(const std::string& url, int timeoutMs) = 0;
    virtual std::shared_ptr<const HttpCall> Post(const std::string& url, const std::string& body,
                                                 const std::string& contentType, int timeoutMs) = 0;
    /// Moves every transfer on without waiting; finished calls are marked done here.
    virtual void Poll() = 0;
};

#ifndef __EMSCRIPTEN__
/// libcurl's multi interface: transfers run inside Poll, which never waits on the network.
/// Only http and https addresses are followed. A loopback-only client (headless runs)
/// reaches nothing but this machine: other addresses fail at once, redirects are not
/// followed, and no socket is opened to anything else.
class CurlHttpClient final : public IHttpClient {
  public:
    explicit CurlHttpClient(bool loopbackOnly = false);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<const HttpCall> Get(const std::string& url, int timeoutMs) override;
    std::shared_ptr<const HttpCall> Post(const std::string& url, const std::string& body,
                                         const std::string& contentType, int timeoutMs) override;
    void Poll() override;
    /// Transfers still running.
    size_t Active() const { return transfers_.size(); }

  private:
    struct Transfer;
    std::shared_ptr<const HttpCall> Start(const std::string& url, const std::string* body,
                                          const std::string& contentType, int timeoutMs);
    bool loopbackOnly_ = false;
    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};
#else
/// The browser's fetch(): transfers run in the page and are collected inside Poll. Only
/// http and https addresses are fetched.
class BrowserHttpClient final : public IHttpClient {
  public:
    BrowserHttpClient() = default;
    ~BrowserHttpClient() override;
    BrowserHttpClient(const BrowserHttpClient&) = delete;
    BrowserHttpClient& operator=(const BrowserHttpClient&) = delete;

    std::shared_ptr<const HttpCall> Get(const std::string& url, int timeoutMs) override;
    std::shared_ptr<const HttpCall> Post(const std::string& url, const std::string& body,
                                         const std::string& contentType, int timeoutMs) override;
    void Poll() override;
    size_t Active() const { return transfers_.size(); }

  private:
    std::shared_ptr<const HttpCall> Start(const char* method, const std::string& url,
                                          const std::string* body, const std::string& contentType,
                                          int timeoutMs);
    std::map<int, std::shared_ptr<HttpCall>> transfers_;
};
#endif

/// Answers each request from a script: `answer` decides the response (default: 200 with
/// an empty body); calls complete on the next Poll, or stay open while `hold` is on.
class ScriptedHttpClient final : public IHttpClient {
  public:
    struct Request {
        std::string method;
        std::string url;
        std::string body;
    };
    std::function<HttpResponse(const Request&)> answer;
    bool hold = false;
    std::vector<Request> requests;

    std::shared_ptr<const HttpCall> Get(const std::string& url, int timeoutMs) override;
    std::shared_ptr<const HttpCall> Post(const std::string& url, const std::string& body,
                                         const std::string& contentType, int timeoutMs) override;
    void Poll() override;

  private:
    std::deque<std::pair<Request, std::shared_ptr<HttpCall>>> open_;
};

}  // namespace pondra
