// The desktop analytics service: local log, batches, back-off, and nothing lost.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/services/analytics_service.h"
#include "tests/game/services/loopback_http_server.h"

namespace pondra {
namespace {
using testing::LoopbackHttpServer;
using testing::PumpUntil;

// The tests run DesktopAnalytics against a temporary folder and a loopback server, and compare the
// log, the pending file, the queue length and the requests received. Events go in through Send,
// and Poll moves uploads along using a time that the test chooses. Batch delays and retry pauses
// therefore follow that number, while Settle waits for the real network answer. Where a server is
// used, it is declared before the analytics object and so outlives it, which lets the destructor
// make its last upload.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

/// Event names in the order the server received them.
std::vector<std::string> Received(const LoopbackHttpServer& server) {
    std::vector<std::string> names;
    for (const auto& request : server.Requests()) {
        // With exceptions turned off, a body that is not valid JSON parses to a discarded value,
        // which is no array and is skipped.
        const auto batch = nlohmann::json::parse(request.body, nullptr, false);
        if (!batch.is_array()) continue;
        // An entry without the key adds an empty name, so it still upsets the comparison with the
        // expected list.
        for (const auto& event : batch) names.push_back(event.value("event", std::string()));
    }
    return names;
}

class AnalyticsUploadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep parallel runs apart. The folder is also emptied
        // beforehand, because Initialize picks up pending events left by an earlier run.
        folder = std::filesystem::temp_directory_path() /
                 ("pondra_analytics_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    AnalyticsUploadSettings Settings(const std::string& endpoint) {
        AnalyticsUploadSettings s;
        s.folder = folder;
        s.endpoint = endpoint;
        // The times in the tests follow from these numbers: three events fill a batch, a smaller
        // remainder waits ten seconds, and the pause after a first failure is two seconds.
        s.batchSize = 3;
        s.batchDelaySeconds = 10.0;
        s.firstRetrySeconds = 2.0;
        s.timeoutMs = 1000;
        s.shutdownSeconds = 1.0;
        return s;
    }
    /// Polls at a fixed time until the in-flight upload (if any) is answered.
    static void Settle(DesktopAnalytics& analytics, double now, const std::function<bool()>& done) {
        // Since the time passed in does not move, no batch delay or retry pause can run out while
        // waiting; only the server's answer changes the state.
        EXPECT_TRUE(PumpUntil([&] { analytics.Poll(now); }, done));
    }

    std::filesystem::path folder;
};

TEST_F(AnalyticsUploadTest, EveryEventIsOneJsonLineWithoutIdentity) {
    DesktopAnalytics analytics(Settings(""), nullptr);
    analytics.Initialize();
    analytics.Send("LEVEL_WIN_007", {});
    analytics.Send("LEVEL_MAX", {{"LEVEL_MAX", "042"}});
    const auto lines = ReadLines(analytics.LogFile());
    ASSERT_EQ(lines.size(), 2u);
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "LEVEL_MAX");
    EXPECT_EQ(second["params"]["LEVEL_MAX"], "042");
    EXPECT_TRUE(second["time"].is_number_integer());
    EXPECT_EQ(second.size(), 3u);       // event, params, time: nothing about the player or machine
    EXPECT_EQ(analytics.Queued(), 0u);  // no endpoint, nothing waits for upload
}

TEST_F(AnalyticsUploadTest, FullBatchesLeaveAtOnceAndARemainderAfterTheDelay) {
    LoopbackHttpServer server([](const auto&) { return testing::ServedAnswer{200, ""}; });
    DesktopAnalytics analytics(Settings(server.Url("/collect")),
                               std::make_shared<CurlHttpClient>());
    analytics.Initialize();
    analytics.Poll(0.0);
    for (int i = 0; i < 7; ++i) analytics.Send("E" + std::to_string(i), {});
    // Seven events make two full batches, so the queue falls from 7 to 4 and then to 1, one
    // answered upload at a time.
    Settle(analytics, 1.0, [&] { return analytics.Queued() == 4; });
    Settle(analytics, 1.0, [&] { return analytics.Queued() == 1; });
    // The last event waits for company until its batch delay runs out.
    for (int i = 0; i < 20; ++i) analytics.Poll(5.0);
    EXPECT_EQ(server.RequestCount(), 2u);
    // At 11.5 the ten-second delay has run out whether it is counted from the poll at 0.0 or from
    // those at 1.0.
    Settle(analytics, 11.5, [&] { return analytics.Queued() == 0; });
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(Received(server),
              (std::vector<std::string>{"E0", "E1", "E2", "E3", "E4", "E5", "E6"}));
    // ReadLines gives no lines for a missing file as well, so this holds whether the file was
    // emptied or removed.
    EXPECT_TRUE(ReadLines(analytics.PendingFile()).empty());
}

TEST_F(AnalyticsUploadTest, ServerErrorsAreRetriedWithGrowingPauses) {
    std::atomic<int> failuresLeft{2};
    LoopbackHttpServer server([&](const auto&) {
        // The comparison uses the value before the decrement: 2 and 1 give status 500, and 0 gives
        // 200 on the third request.
        return testing::ServedAnswer{failuresLeft-- > 0 ? 500 : 200, ""};
    });
    DesktopAnalytics analytics(Settings(server.Url()), std::make_shared<CurlHttpClient>());
    analytics.Initialize();
    for (int i = 0; i < 3; ++i) analytics.Send("E" + std::to_string(i), {});
    // The failure at 0.0 sets a pause of 2 s, so the retry is due at 2.0. That one fails too and
    // doubles the pause to 4 s, which makes the next due at 6.0; the polls at 1.9 and 5.9 must
    // therefore send nothing.
    Settle(analytics, 0.0, [&] { return analytics.RetryDelay() == 2.0; });
    for (int i = 0; i < 20; ++i) analytics.Poll(1.9);  // still inside the pause
    EXPECT_EQ(server.RequestCount(), 1u);
    Settle(analytics, 2.0, [&] { return analytics.RetryDelay() == 4.0; });
    EXPECT_EQ(server.RequestCount(), 2u);
    for (int i = 0; i < 20; ++i) analytics.Poll(5.9);
    EXPECT_EQ(server.RequestCount(), 2u);
    Settle(analytics, 6.0, [&] { return analytics.Queued() == 0; });
    EXPECT_EQ(server.RequestCount(), 3u);
    // A delivered batch clears the pause, so a later failure would not start from the grown value.
    EXPECT_EQ(analytics.RetryDelay(), 0.0);
    EXPECT_EQ(server.Requests()[2].body,
              server.Requests()[0].body);  // the same batch, once delivered
}

TEST_F(AnalyticsUploadTest, EventsSurviveAQuitWhileTheServerIsDown) {
    const std::string downUrl =
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/";
    {
        DesktopAnalytics analytics(Settings(downUrl), std::make_shared<CurlHttpClient>());
        analytics.Initialize();
        for (int i = 0; i < 4; ++i) analytics.Send("E" + std::to_string(i), {});
        Settle(analytics, 0.0, [&] { return analytics.RetryDelay() > 0.0; });
        // The failed upload held three of the four events, and they must still count as queued
        // beside the one that never left.
        EXPECT_EQ(analytics.Queued(), 4u);
    }  // quitting: the last try fails, the events stay on disk
    EXPECT_EQ(ReadLines(std::filesystem::path(folder) / "analytics_pending.jsonl").size(), 4u);

    LoopbackHttpServer server([](const auto&) { return testing::ServedAnswer{200, ""}; });
    // The second object takes over the same folder, so it is created only after the first has been
    // destroyed and has finished with the files.
    DesktopAnalytics nextRun(Settings(server.Url()), std::make_shared<CurlHttpClient>());
    nextRun.Initialize();
    EXPECT_EQ(nextRun.Queued(), 4u);
    nextRun.Send("E4", {});
    // Four restored events and one new one make five. A full batch of three leaves at once, and
    // the remaining two go at 20.0, after their delay.
    Settle(nextRun, 0.0, [&] { return nextRun.Queued() == 2; });
    Settle(nextRun, 20.0, [&] { return nextRun.Queued() == 0; });
    EXPECT_EQ(Received(server), (std::vector<std::string>{"E0", "E1", "E2", "E3", "E4"}));
    EXPECT_TRUE(ReadLines(nextRun.PendingFile()).empty());
}

TEST_F(AnalyticsUploadTest, QuitFlushesWhatTheServerCanTake) {
    LoopbackHttpServer server([](const auto&) { return testing::ServedAnswer{200, ""}; });
    {
        DesktopAnalytics analytics(Settings(server.Url()), std::make_shared<CurlHttpClient>());
        analytics.Initialize();
        // One event does not fill a batch and Poll is not called, so only the destructor can
        // deliver it.
        analytics.Send("LAST", {});
    }
    EXPECT_EQ(Received(server), (std::vector<std::string>{"LAST"}));
    EXPECT_TRUE(ReadLines(folder / "analytics_pending.jsonl").empty());
}

}  // namespace
}  // namespace pondra
