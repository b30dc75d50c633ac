// Connectivity over HTTP (the web page's): nothing is sent without a configured address, every
// ping and fetch asks that one address, and an answer of any status counts while a failed
// transfer does not.
#include "game/services/http_connectivity.h"

#include <gtest/gtest.h>

#include <memory>

namespace pondra {
namespace {

constexpr const char* kProbe = "http://127.0.0.1:9/probe";

struct Fixture {
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    double nowMs = 1000.0;
    bool online = true;
    HttpConnectivity Make(const std::string& url) {
        return HttpConnectivity(
            http, url, [this] { return online; }, [this] { return nowMs; });
    }
};

TEST(HttpConnectivityTest, WithoutAnAddressTheNetworkIsUnreachableAndNothingIsSent) {
    Fixture f;
    HttpConnectivity net = f.Make("");
    EXPECT_FALSE(net.IsNetworkReachable());
    auto ping = net.Ping("8.8.8.8");
    auto fetch = net.Fetch("https://example.com/");
    EXPECT_TRUE(ping->isDone());
    EXPECT_EQ(ping->pingMilliseconds(), -1);
    EXPECT_TRUE(fetch->isDone());
    EXPECT_EQ(fetch->bytesReceived(), 0u);
    EXPECT_TRUE(f.http->requests.empty());
}

TEST(HttpConnectivityTest, AnOfflineBrowserSendsNothingEither) {
    Fixture f;
    f.online = false;
    HttpConnectivity net = f.Make(kProbe);
    EXPECT_FALSE(net.IsNetworkReachable());
    EXPECT_EQ(net.Ping("8.8.8.8")->pingMilliseconds(), -1);
    EXPECT_TRUE(f.http->requests.empty());
}

TEST(HttpConnectivityTest, APingIsARequestForTheProbeTimedToItsAnswer) {
    Fixture f;
    f.http->hold = true;
    HttpConnectivity net = f.Make(kProbe);
    ASSERT_TRUE(net.IsNetworkReachable());
    auto ping = net.Ping("8.8.8.8");
    ASSERT_EQ(f.http->requests.size(), 1u);
    EXPECT_EQ(f.http->requests[0].url, kProbe);  // never the host asked for
    EXPECT_FALSE(ping->isDone());
    EXPECT_EQ(ping->pingMilliseconds(), -1);
    f.nowMs += 42.4;
    f.http->hold = false;
    EXPECT_TRUE(ping->isDone());
    EXPECT_EQ(ping->pingMilliseconds(), 42);
    EXPECT_EQ(ping->bytesReceived(), 0u);
}

TEST(HttpConnectivityTest, AFetchCountsTheAnswersBytesAndAnEmptyAnswerStillCounts) {
    struct Case {
        HttpResponse answer;
        size_t bytes;
    };
    const Case cases[] = {
        {{200, "hello", ""}, 5u},
        {{204, "", ""}, 1u},       // reached, nothing to read
        {{503, "busy", ""}, 4u},   // a server that answers is reachable
        {{0, "", "refused"}, 0u},  // no answer at all
    };
    for (const Case& c : cases) {
        Fixture f;
        f.http->answer = [&](const ScriptedHttpClient::Request&) { return c.answer; };
        HttpConnectivity net = f.Make(kProbe);
        auto fetch = net.Fetch("https://example.com/page");
        ASSERT_TRUE(fetch->isDone());
        EXPECT_EQ(fetch->bytesReceived(), c.bytes) << c.answer.status;
        EXPECT_EQ(f.http->requests.at(0).url, kProbe);
        auto ping = net.Ping("1.1.1.1");
        ASSERT_TRUE(ping->isDone());
        EXPECT_EQ(ping->pingMilliseconds() >= 0, c.bytes > 0) << c.answer.status;
    }
}

}  // namespace
}  // namespace pondra
