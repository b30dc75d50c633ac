// The scripted HTTP stand-in for tests.
#include "game/services/http_client.h"

namespace pondra {

// The returned call is shared with the queue, so the caller sees it change when Poll answers it.
// The timeout is ignored.
std::shared_ptr<const HttpCall> ScriptedHttpClient::Get(const std::string& url, int) {
    requests.push_back({"GET", url, {}});
    auto call = std::make_shared<HttpCall>();
    // The queue keeps its own copy of the request, so clearing or growing `requests` does not
    // affect it.
    open_.emplace_back(requests.back(), call);
    return call;
}

std::shared_ptr<const HttpCall> ScriptedHttpClient::Post(const std::string& url,
                                                         const std::string& body,
                                                         const std::string&, int) {
    requests.push_back({"POST", url, body});
    auto call = std::make_shared<HttpCall>();
    open_.emplace_back(requests.back(), call);
    return call;
}

void ScriptedHttpClient::Poll() {
    if (hold) return;
    while (!open_.empty()) {
        auto [request, call] = std::move(open_.front());
        // The entry leaves the queue before `answer` runs, so a script may send further requests;
        // the loop answers those in the same Poll.
        open_.pop_front();
        if (answer)
            call->response = answer(request);
        else
            call->response.status = 200;
        call->done = true;
    }
}

}  // namespace pondra
