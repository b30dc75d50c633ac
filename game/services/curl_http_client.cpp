// HTTP transfers over libcurl's multi interface (the desktop's client).
#ifndef __EMSCRIPTEN__
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <mutex>

#include "engine/core/log.h"
#include "game/services/connectivity.h"
#include "game/services/http_client.h"

namespace pondra {
namespace {
// Runs HTTP transfers without blocking, driven by one curl multi handle per client. Start builds a
// Transfer that owns the handle, headers and buffers, files it under its easy handle and returns a
// call object shared with the caller. Transfers advance only inside Poll, which must therefore run
// regularly; it copies each finished result into its call, marks it done and drops the Transfer.
// Refusals come back as calls already done with an error. A loopback-only client checks the
// address text first and the address of each socket again later.
void InitCurlOnce() {
    static std::once_flag once;
    // curl's global setup must run before other curl calls, and once is enough however many
    // clients are built.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning any other number than it was given would make curl abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

/// The last word on every connection of a loopback-only client: a socket is made only for
/// an address of this machine.
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* address) {
    bool loopback = false;
    if (address->family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address->addr);
        loopback = (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    } else if (address->family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address->addr);
        loopback = IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    if (!loopback) return CURL_SOCKET_BAD;
    return ::socket(address->family, address->socktype, address->protocol);
}
}  // namespace

// Holds everything curl points into while a transfer runs. It must stay at one address until its
// handle is cleaned up, so it lives behind a unique_ptr and only the pointer moves into the map.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::string responseBody;
    char errorText[CURL_ERROR_SIZE] = {};
    std::shared_ptr<HttpCall> call = std::make_shared<HttpCall>();

    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

CurlHttpClient::CurlHttpClient(bool loopbackOnly) : loopbackOnly_(loopbackOnly) {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // curl wants the easy handles taken out before they are cleaned up, and the multi handle
    // cleaned up last.
    for (auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

std::shared_ptr<const HttpCall> CurlHttpClient::Get(const std::string& url, int timeoutMs) {
    return Start(url, nullptr, {}, timeoutMs);
}

std::shared_ptr<const HttpCall> CurlHttpClient::Post(const std::string& url,
                                                     const std::string& body,
                                                     const std::string& contentType,
                                                     int timeoutMs) {
    return Start(url, &body, contentType, timeoutMs);
}

std::shared_ptr<const HttpCall> CurlHttpClient::Start(const std::string& url,
                                                      const std::string* body,
                                                      const std::string& contentType,
                                                      int timeoutMs) {
    auto transfer = std::make_unique<Transfer>();
    // Kept apart because the transfer is moved into the map, or destroyed on a failure, while the
    // call still has to be returned.
    auto call = transfer->call;
    if (loopbackOnly_ && !IsLoopbackUrl(url)) {
        // Refused before any name is looked up: a lookup is a packet off the machine too.
        call->done = true;
        call->response.error = "only addresses of this machine are reached in this run";
        return call;
    }
    transfer->easy = curl_easy_init();
    if (!multi_ || !transfer->easy) {
        call->done = true;
        call->response.error = "curl could not start a transfer";
        return call;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // A settings address comes from the environment: never let it reach files or other schemes.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect could lead anywhere; a loopback-only run does not follow one.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, loopbackOnly_ ? 0L : 1L);
    // The check above accepts the name localhost as text; this one looks at the address it
    // resolved to.
    if (loopbackOnly_) curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OpenLoopbackSocket);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A timeout of 0 would mean no limit to curl, so zero and negative values become 10000 ms.
    // This limit spans the whole transfer, name lookup and body included.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(timeoutMs > 0 ? timeoutMs : 10000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(timeoutMs > 0 ? timeoutMs : 10000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->responseBody);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Pondra");
    if (body) {
        // curl does not copy POSTFIELDS, so the body must live in the Transfer rather than in the
        // caller's string.
        transfer->requestBody = *body;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->requestBody.size()));
        if (!contentType.empty()) {
            transfer->headers =
                curl_slist_append(transfer->headers, ("Content-Type: " + contentType).c_str());
        }
        // Without this curl waits a second for a "100 Continue" on larger bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        call->done = true;
        call->response.error = "curl refused the transfer";
        return call;
    }
    transfers_[easy] = std::move(transfer);
    return call;
}

void CurlHttpClient::Poll() {
    if (!multi_ || transfers_.empty()) return;
    int running = 0;
    // Does what can be done now and returns without waiting; finished transfers show up in the
    // message queue below, so the running count goes unread.
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = transfers_.find(message->easy_handle);
        if (it == transfers_.end()) continue;
        Transfer& transfer = *it->second;
        HttpResponse& response = transfer.call->response;
        // This means the exchange worked, not that the server agreed: a 404 lands here too, with
        // status 404 and its body.
        if (message->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(transfer.responseBody);
        } else {
            // The buffer holds the more exact text but can be empty, so curl's general wording for
            // the code is the fallback. A body received in part is not passed on.
            response.error = transfer.errorText[0] ? transfer.errorText
                                                   : curl_easy_strerror(message->data.result);
        }
        transfer.call->done = true;
        // Comes after the result was read, because removing the handle invalidates the message.
        // The erase then frees the Transfer, while the caller's share keeps the call alive.
        curl_multi_remove_handle(multi_, transfer.easy);
        transfers_.erase(it);
    }
}

}  // namespace pondra
#endif
