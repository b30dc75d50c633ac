// Remote settings: fetched values reach the store, bad or empty ones keep what was there.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "game/services/remote_settings.h"
#include "tests/game/services/loopback_http_server.h"

namespace pondra {
namespace {
using testing::LoopbackHttpServer;
using testing::PumpUntil;

// These tests fetch a JSON object from a server on this machine and check which values reach the
// store. FetchFrom runs a whole fetch: it starts the server, calls StartFetch and polls until the
// status leaves Pending. ApplyTo is a separate step that the test calls afterwards, and it returns
// how many values were taken. A fetch can therefore succeed while single values are refused,
// whereas a failed fetch applies nothing.
class RemoteSettingsTest : public ::testing::Test {
  protected:
    FetchStatus FetchFrom(const std::string& body, int status = 200, int delayMs = 0,
                          int timeoutMs = 2000) {
        // The server lives only for this call and is gone before ApplyTo runs, so applying works
        // from what was already received.
        LoopbackHttpServer server([&](const auto&) {
            return testing::ServedAnswer{status, body, delayMs};
        });
        remote = std::make_unique<RemoteSettings>(std::make_shared<CurlHttpClient>(),
                                                  server.Url("/settings"), timeoutMs);
        remote->StartFetch();
        EXPECT_EQ(remote->Status(), FetchStatus::Pending);
        // The limit is longer than the fetch timeouts used here, so a slow fetch ends by its own
        // timeout and not by the pump giving up.
        EXPECT_TRUE(PumpUntil([&] { remote->Poll(); },
                              [&] { return remote->Status() != FetchStatus::Pending; }, 4000));
        return remote->Status();
    }
    /// Every remote key as the store holds it.
    std::vector<std::string> Snapshot() const {
        std::vector<std::string> values;
        for (const auto& setting : RemoteSettingsTable()) {
            // The table mixes whole numbers and lists, so each key is read both ways; -1 and "-"
            // stand in where nothing can be read.
            values.push_back(std::to_string(store.GetInt(setting.key, -1)) + "|" +
                             store.GetString(setting.key, "-"));
        }
        return values;
    }
    std::unique_ptr<RemoteSettings> remote;
    eng::MemoryStore store;
};

TEST_F(RemoteSettingsTest, FetchedValuesOverrideTheStoredOnes) {
    store.SetInt("level_show_rate", 12);
    store.SetString("AdSetting_level", "3,15,35,60,100");
    ASSERT_EQ(FetchFrom(R"({"level_show_rate": "20", "AdSetting_level": "2, 15,35,60,100",
                            "level_special": 0, "unlock_iq_pack": "10,20,30,40,50", "unrelated": "x"})"),
              FetchStatus::Succeeded);
    // Four keys are taken: the rate, the level list, "level_special" and the pack list.
    // "unrelated" is not in the table and does not count.
    EXPECT_EQ(remote->ApplyTo(store), 4);
    EXPECT_EQ(store.GetInt("level_show_rate", -1), 20);
    // The space after the first comma of the fetched list is gone in the stored text.
    EXPECT_EQ(store.GetString("AdSetting_level"), "2,15,35,60,100");
    EXPECT_EQ(store.GetInt("level_special", -1), 0);  // a JSON number is as good as its text
    EXPECT_EQ(store.GetString("unlock_iq_pack"), "10,20,30,40,50");
    EXPECT_FALSE(store.HasKey("unrelated"));
    EXPECT_FALSE(store.HasKey("AdSetting_play"));  // missing on the service: untouched
}

// Each body is valid JSON, so the fetch succeeds and the refusal happens in ApplyTo. The rows
// cover blank, negative, fractional and trailing-letter numbers, a boolean, lists with a bad,
// missing or negative entry, and a JSON array where a text is expected.
TEST_F(RemoteSettingsTest, EmptyOrBadValuesKeepTheStoredValue) {
    struct Case {
        const char* key;
        // Raw JSON, pasted into the body as it stands; the quotes are part of the value.
        const char* remoteValue;
    };
    const Case cases[] = {
        {"level_show_rate", "\"\""},       {"level_show_rate", "\"-3\""},
        {"level_show_rate", "\"12abc\""},  {"level_show_rate", "2.5"},
        {"AdSetting_time_reward", "true"}, {"AdSetting_play", "\"3,x,2\""},
        {"AdSetting_play", "\"3,,2\""},    {"AdSetting_play", "\"3,-2,2\""},
        {"unlock_iq_pack", "[30,60]"},     {"AdSetting_time_iap", "\"\""},
    };
    // Every key in the table of cases starts with a good value, so a refusal that erased or
    // replaced it would show.
    store.SetInt("level_show_rate", 12);
    store.SetInt("AdSetting_time_reward", 15);
    for (const char* list : {"AdSetting_play", "unlock_iq_pack", "AdSetting_time_iap"})
        store.SetString(list, "7,7");
    // One snapshot serves all rounds, because no round may change the store.
    const auto before = Snapshot();
    for (const auto& c : cases) {
        ASSERT_EQ(FetchFrom(std::string("{\"") + c.key + "\": " + c.remoteValue + "}"),
                  FetchStatus::Succeeded);
        EXPECT_EQ(remote->ApplyTo(store), 0) << c.key << " = " << c.remoteValue;
        EXPECT_EQ(Snapshot(), before) << c.key << " = " << c.remoteValue;
    }
}

TEST_F(RemoteSettingsTest, FailedFetchesLeaveNothingToApply) {
    struct Case {
        const char* what;
        std::string body;
        int status;
        int delayMs;
    };
    const Case cases[] = {
        {"server error", R"({"level_show_rate": "20"})", 500, 0},
        {"not json", "level_show_rate=20", 200, 0},
        {"json but no object", R"(["level_show_rate"])", 200, 0},
        {"too slow", R"({"level_show_rate": "20"})", 200, 1500},
        {"number too large", R"({"level_show_rate": 1e400})", 200, 0},
        // Deep nesting once overflowed the stack when the value was written into the log.
        {"nested far too deep",
         R"({"level_show_rate": )" + std::string(200000, '[') + std::string(200000, ']') + "}", 200,
         0},
    };
    for (const auto& c : cases) {
        store.SetInt("level_show_rate", 12);
        // With a timeout of 300, the row delayed by 1500 cannot finish in time; the other rows
        // fail by their status or their body.
        EXPECT_EQ(FetchFrom(c.body, c.status, c.delayMs, 300), FetchStatus::Failed) << c.what;
        EXPECT_EQ(remote->ApplyTo(store), 0) << c.what;
        EXPECT_EQ(store.GetInt("level_show_rate"), 12) << c.what;
    }
}

TEST_F(RemoteSettingsTest, ARefusedValueIsQuotedShortAndPrintable) {
    std::vector<std::string> warnings;
    // SetSink hands back the sink it replaces. The new one writes into a local vector, so the old
    // one has to return before that vector goes away.
    eng::Log::Sink previous = eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
    });
    std::string list = "[";
    // Builds [0,1,...,19999,0]; the closing 0 spares a trailing comma, which JSON does not allow.
    for (int i = 0; i < 20000; ++i) list += std::to_string(i) + ",";
    list += "0]";
    ASSERT_EQ(FetchFrom(R"({"AdSetting_play": )" + list +
                        R"(, "AdSetting_level": "3,\u001b[2J15", "level_show_rate": "20"})"),
              FetchStatus::Succeeded);
    // Only "level_show_rate" is taken; the array and the list holding an escape character are
    // refused, with one warning each.
    EXPECT_EQ(remote->ApplyTo(store), 1);
    eng::Log::SetSink(std::move(previous));
    std::string all;
    for (const std::string& line : warnings) all += line + "\n";
    ASSERT_EQ(warnings.size(), 2u) << all;
    for (const std::string& line : warnings) {
        EXPECT_LT(line.size(), 160u) << line;
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << "a raw escape byte reached the log";
    }
    // Warnings come in the order of the settings table, where "AdSetting_play" stands before
    // "AdSetting_level", not in the order of arrival.
    EXPECT_NE(warnings[0].find("AdSetting_play = \"[0,1,2,3"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\\x1b[2J"), std::string::npos) << warnings[1];
}

TEST(RemoteSettingsDefaults, TableOrderAndBuiltInDefaults) {
    std::vector<std::string> keys;
    for (const auto& s : RemoteSettingsTable()) keys.push_back(s.key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "AdSetting_time_iap", "AdSetting_time_reward", "AdSetting_time_normal",
                        "AdSetting_play", "AdSetting_level", "level_show_rate", "unlock_iq_pack",
                        "level_update_coming_soon", "level_special"}));
    RemoteSettings unconfigured(std::make_shared<ScriptedHttpClient>(), "");
    unconfigured.StartFetch();
    // StartFetch() alone reaches Failed here; there is no Poll() to wait for.
    EXPECT_EQ(unconfigured.Status(), FetchStatus::Failed);
}

}  // namespace
}  // namespace pondra
