// What headless runs reach: only this machine, decided on the address before any socket or
// name lookup; and the resolver list of the connectivity probe as a setting.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "game/services/connectivity.h"
#include "game/services/fake_services.h"
#include "game/services/game_services.h"
#include "game/services/http_client.h"
#include "tests/game/services/loopback_http_server.h"

namespace pondra {
namespace {

// These tests check that a loopback-only run reaches nothing but this machine, and that the ping
// host list follows an environment variable. A table sends URLs through IsLoopbackUrl, the check
// on the address text. LoopbackOnlyConnectivity is then tested over a fake that records what was
// passed on to it, and CurlHttpClient against a real server on this machine. The last test sets
// PONDRA_PING_HOSTS, reads it with ServiceSettings::FromEnvironment and follows the list into
// GameServices.
struct UrlCase {
    const char* url;
    bool loopback;
};

TEST(LoopbackOnlyTest, OnlyAddressesOfThisMachineCount) {
    const UrlCase cases[] = {
        {"http://127.0.0.1:8080/settings", true},
        {"http://127.3.2.1/", true},
        {"https://localhost/events", true},
        {"http://[::1]:9000/x", true},
        {"http://localhost?x=1", true},
        {"http://127.0.0.1.attacker.example/", false},
        {"http://localhost.attacker.example/", false},
        {"http://user@127.0.0.1/", false},
        {"http://192.0.2.1/", false},
        {"http://[::ffff:8.8.8.8]/", false},
        {"http://example.com/", false},
        {"ftp://127.0.0.1/", false},
        {"127.0.0.1", false},
        {"", false},
    };
    for (const UrlCase& c : cases) EXPECT_EQ(IsLoopbackUrl(c.url), c.loopback) << c.url;
    EXPECT_TRUE(IsLoopbackHost("127.0.0.1"));
    EXPECT_TRUE(IsLoopbackHost("::1"));
    EXPECT_FALSE(IsLoopbackHost("1.1.1.1"));
    EXPECT_FALSE(IsLoopbackHost("128.0.0.1"));
}

TEST(LoopbackOnlyTest, PingsAndFetchesElsewhereEndUnansweredWithoutReachingTheNetwork) {
    auto inner = std::make_shared<FakeConnectivity>();
    // The fake would answer everything, so a negative ping or zero bytes below can only come from
    // the wrapper.
    inner->reachable = true;
    inner->pingMs = 5;
    inner->fetchBytes = 100;
    LoopbackOnlyConnectivity net(inner);
    EXPECT_TRUE(net.IsNetworkReachable());

    auto outsidePing = net.Ping("1.1.1.1");
    auto outsideFetch = net.Fetch("http://example.com/");
    // Refused requests are done as soon as they are returned, so a caller that waits for isDone()
    // does not hang.
    EXPECT_TRUE(outsidePing->isDone());
    EXPECT_LT(outsidePing->pingMilliseconds(), 0);
    EXPECT_TRUE(outsideFetch->isDone());
    EXPECT_EQ(outsideFetch->bytesReceived(), 0u);
    EXPECT_TRUE(inner->pinged.empty());
    EXPECT_TRUE(inner->fetched.empty());

    // Local addresses pass through with the fake's own numbers, and the lists below hold just
    // these two requests.
    EXPECT_EQ(net.Ping("127.0.0.1")->pingMilliseconds(), 5);
    EXPECT_EQ(net.Fetch("http://localhost:1234/")->bytesReceived(), 100u);
    EXPECT_EQ(inner->pinged, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(inner->fetched, std::vector<std::string>{"http://localhost:1234/"});
}

TEST(LoopbackOnlyTest, ALoopbackOnlyClientRefusesOtherAddressesAtOnceAndServesLocalOnes) {
    testing::LoopbackHttpServer server([](const auto&) {
        return testing::ServedAnswer{200, "ok"};
    });
    CurlHttpClient client(/*loopbackOnly=*/true);
    auto refused = client.Get("http://192.0.2.1/remote.json", 2000);
    EXPECT_TRUE(refused->done) << "refused before any transfer starts";
    EXPECT_EQ(refused->response.status, 0);
    EXPECT_NE(refused->response.error.find("only addresses of this machine"), std::string::npos);
    // A refused request leaves no transfer behind in the client.
    EXPECT_EQ(client.Active(), 0u);

    auto local = client.Get(server.Url("/remote.json"), 2000);
    // A transfer advances only while Poll() is called, so the test pumps it until the answer
    // arrives.
    EXPECT_TRUE(testing::PumpUntil([&] { client.Poll(); }, [&] { return local->done; }, 3000));
    EXPECT_EQ(local->response.status, 200);
    EXPECT_EQ(local->response.body, "ok");
}

struct HostsCase {
    const char* variable;  // null: unset
    // nullopt means that nothing was set; an empty list is a setting of its own, with no hosts to
    // ping.
    std::optional<std::vector<std::string>> hosts;
};

TEST(PingHostsSettingTest, ComesFromTheEnvironmentAndEmptyMeansOffline) {
    const HostsCase cases[] = {
        {nullptr, std::nullopt},
        {"", std::vector<std::string>{}},
        {" , ", std::vector<std::string>{}},
        {"10.0.0.53", std::vector<std::string>{"10.0.0.53"}},
        {"10.0.0.53, 10.0.0.54,,", std::vector<std::string>{"10.0.0.53", "10.0.0.54"}},
    };
    for (const HostsCase& c : cases) {
        // The environment belongs to the whole process, so every round sets or clears the variable
        // before the settings are read.
        if (c.variable)
            ::setenv("PONDRA_PING_HOSTS", c.variable, 1);
        else
            ::unsetenv("PONDRA_PING_HOSTS");
        const ServiceSettings settings = ServiceSettings::FromEnvironment();
        EXPECT_EQ(settings.pingHosts, c.hosts) << (c.variable ? c.variable : "unset");
        EXPECT_EQ(GameServices::Desktop(settings).pingHosts, c.hosts);
    }
    ::unsetenv("PONDRA_PING_HOSTS");
}

}  // namespace
}  // namespace pondra
