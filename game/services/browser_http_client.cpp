// HTTP transfers through the browser's fetch() (the web build's client). The page keeps each
// transfer's answer until Poll collects it, so the frame never waits on the network.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "game/services/http_client.h"

// Starts a transfer and returns its number; bodyLength < 0 sends no body.
EM_JS(int, pondra_fetch_start,
      (const char* method, const char* url, const char* body, int bodyLength,
       const char* contentType, int timeoutMs),
      {
          const transfers = Module.pondraFetches || (Module.pondraFetches = {next : 1, open : {}});
          const id = transfers.next++;
          const transfer = {done : false, status : 0, body : "", error : ""};
          transfers.open[id] = transfer;
          const controller = new AbortController();
          const timer = setTimeout(
              function() { controller.abort(); }, timeoutMs);
          const init = {method : UTF8ToString(method), signal : controller.signal};
          if (bodyLength >= 0) {
              // The pointers are valid only during this call, so the text is copied out of the
              // program's memory into page strings now, before fetch() carries on in the
              // background.
              init.body = UTF8ToString(body, bodyLength);
              init.headers = {"Content-Type" : UTF8ToString(contentType)};
          }
          fetch(UTF8ToString(url), init)
              .then(function(response) {
                  // Returning the inner promise makes the later steps wait for the whole body, so
                  // the abort timer still covers a server that stalls after its headers. An HTTP
                  // error such as 404 also arrives here, with its status; only a failed or aborted
                  // transfer goes to the catch.
                  return response.text().then(function(text) {
                      transfer.status = response.status;
                      transfer.body = text;
                  });
              })
              .catch(function(error) { transfer.error = String(error); })
              .finally(function() {
                  clearTimeout(timer);
                  // Set last, after the answer or the error is in place, because Poll reads the
                  // texts as soon as it sees this flag.
                  transfer.done = true;
              });
          return id;
      });

// 0 while running, 1 once finished.
EM_JS(int, pondra_fetch_done, (int id), {
    const transfer = Module.pondraFetches.open[id];
    return transfer && transfer.done ? 1 : 0;
});

// Needs a number that is still open: Poll asks for it after pondra_fetch_done said 1 and before
// pondra_fetch_forget.
EM_JS(int, pondra_fetch_status, (int id), { return Module.pondraFetches.open[id].status; });

// The UTF-8 size of the body (which = 0) or the error (which = 1), without its terminator.
EM_JS(int, pondra_fetch_text_size, (int id, int which), {
    const transfer = Module.pondraFetches.open[id];
    return lengthBytesUTF8(which == 0 ? transfer.body : transfer.error);
});

EM_JS(void, pondra_fetch_copy_text, (int id, int which, char* out, int size), {
    const transfer = Module.pondraFetches.open[id];
    stringToUTF8(which == 0 ? transfer.body : transfer.error, out, size);
});

// Drops the page's record without stopping the transfer. The promise steps hold their own
// reference, so an answer that comes later still has an object to write to.
EM_JS(void, pondra_fetch_forget, (int id), { delete Module.pondraFetches.open[id]; });

namespace pondra {
namespace {
// Searching backwards from position 0 can match only at the very start, so this is a prefix test;
// it is case-sensitive.
bool IsHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Asks for the size first, then copies into a buffer with one byte more for the terminator and
// cuts that byte off again: "é" takes 2 bytes, so the buffer has 3 and the result 2.
std::string TextOf(int id, int which) {
    const int size = pondra_fetch_text_size(id, which);
    std::string text(static_cast<size_t>(size) + 1, '\0');
    pondra_fetch_copy_text(id, which, text.data(), size + 1);
    text.resize(static_cast<size_t>(size));
    return text;
}
}  // namespace

// The page's table outlives this object, so records nobody will collect are removed here.
BrowserHttpClient::~BrowserHttpClient() {
    for (const auto& [id, call] : transfers_) pondra_fetch_forget(id);
}

std::shared_ptr<const HttpCall> BrowserHttpClient::Get(const std::string& url, int timeoutMs) {
    return Start("GET", url, nullptr, {}, timeoutMs);
}

std::shared_ptr<const HttpCall> BrowserHttpClient::Post(const std::string& url,
                                                        const std::string& body,
                                                        const std::string& contentType,
                                                        int timeoutMs) {
    // The address of the body is never null, so an empty body is still sent as a body of length 0,
    // unlike Get.
    return Start("POST", url, &body, contentType, timeoutMs);
}

std::shared_ptr<const HttpCall> BrowserHttpClient::Start(const char* method, const std::string& url,
                                                         const std::string* body,
                                                         const std::string& contentType,
                                                         int timeoutMs) {
    auto call = std::make_shared<HttpCall>();
    // An address comes from the page's settings: never let it reach other schemes.
    if (!IsHttpUrl(url)) {
        call->done = true;
        call->response.error = "only http and https addresses are fetched";
        return call;
    }
    const int id = pondra_fetch_start(method, url.c_str(), body ? body->data() : "",
                                      body ? static_cast<int>(body->size()) : -1,
                                      contentType.c_str(), timeoutMs);
    // The caller and the map share one call object; Poll fills it in later under this number.
    transfers_.emplace(id, call);
    return call;
}

void BrowserHttpClient::Poll() {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        const int id = it->first;
        if (!pondra_fetch_done(id)) {
            ++it;
            continue;
        }
        HttpResponse& response = it->second->response;
        response.status = pondra_fetch_status(id);
        response.body = TextOf(id, 0);
        response.error = TextOf(id, 1);
        it->second->done = true;
        pondra_fetch_forget(id);
        it = transfers_.erase(it);
    }
}

}  // namespace pondra
#endif
