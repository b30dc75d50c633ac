// The libcurl client against a loopback server: answers, failures, timeouts, schemes.
#include <gtest/gtest.h>

#include "game/services/http_client.h"
#include "tests/game/services/loopback_http_server.h"

namespace pondra {
namespace {
using testing::LoopbackHttpServer;
using testing::PumpUntil;

// The tests send requests through CurlHttpClient to a server in the same process. Get and Post
// return a shared call object at once, and repeated Poll calls carry it to its end. Finish does
// that polling and returns the response; if its limit runs out it records a failure but still
// returns what the call holds, so the checks after it run anyway.
HttpResponse Finish(CurlHttpClient& client, const std::shared_ptr<const HttpCall>& call,
                    int limitMs = 3000) {
    EXPECT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return call->done; }, limitMs));
    return call->response;
}

TEST(CurlHttpClientTest, PostsTheBodyAndReadsTheAnswer) {
    LoopbackHttpServer server([](const auto& request) {
        // Echoing the body checks both directions in one comparison: "[1,2]" has to reach the
        // server and come back as "echo:[1,2]".
        return testing::ServedAnswer{201, "echo:" + request.body};
    });
    CurlHttpClient client;
    const auto call = client.Post(server.Url("/events"), "[1,2]", "application/json", 2000);
    EXPECT_FALSE(call->done);  // nothing blocks on the network before a poll
    const HttpResponse response = Finish(client, call);
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "echo:[1,2]");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "POST");
    EXPECT_EQ(server.Requests()[0].path, "/events");
    EXPECT_EQ(client.Active(), 0u);
}

TEST(CurlHttpClientTest, ServerErrorIsAnAnswerButNotSuccess) {
    LoopbackHttpServer server([](const auto&) { return testing::ServedAnswer{500, "no"}; });
    CurlHttpClient client;
    const HttpResponse response = Finish(client, client.Get(server.Url(), 2000));
    EXPECT_EQ(response.status, 500);
    // A status other than 0 only means that the server answered, so callers have to ask Succeeded
    // before they use the body.
    EXPECT_FALSE(response.Succeeded());
}

TEST(CurlHttpClientTest, FailuresCarryNoStatusAndAReason) {
    // The answer is held back for 1500 ms against a client timeout of 200 ms. Finish waits up to
    // 3000 ms, so it is the client that has to end the call.
    LoopbackHttpServer slow([](const auto&) { return testing::ServedAnswer{200, "late", 1500}; });
    CurlHttpClient client;
    struct Case {
        std::string url;
        int timeoutMs;
    };
    const Case cases[] = {
        {slow.Url(), 200},  // timed out
        {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()), 2000},  // refused
        {"file:///etc/hostname", 2000},  // scheme not allowed
    };
    // One client serves all the cases, so a failed call must also leave it fit for the next.
    for (const auto& c : cases) {
        const HttpResponse response = Finish(client, client.Get(c.url, c.timeoutMs));
        EXPECT_EQ(response.status, 0) << c.url;
        EXPECT_FALSE(response.error.empty()) << c.url;
        EXPECT_TRUE(response.body.empty()) << c.url;
    }
}

}  // namespace
}  // namespace pondra
