// The analytics service the analytics manager sends to: a desktop one that keeps a local
// event log and uploads batches, and a recording one for tests.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/services/http_client.h"

namespace pondra {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    /// Starts the service; IsReady turns true once it can take events.
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    virtual void Send(const std::string& name, const EventParameters& parameters) = 0;
    /// Called once a frame with the real time in seconds; never waits.
    virtual void Poll(double nowSeconds) = 0;
    /// Quitting: a last upload try, then whatever is unsent is kept for the next start.
    virtual void Shutdown() {}
};

struct AnalyticsUploadSettings {
    /// Where the event log and the unsent events live; empty keeps nothing on disk.
    std::filesystem::path folder;
    /// Where batches are posted; empty means events are only written to the local log.
    std::string endpoint;
    size_t batchSize = 20;
    /// A smaller batch still leaves once its oldest event has waited this long.
    double batchDelaySeconds = 10.0;
    /// Events held in memory at most; beyond it the oldest are dropped (still in the log).
    size_t queueLimit = 5000;
    double firstRetrySeconds = 2.0;
    double longestRetrySeconds = 300.0;
    int timeoutMs = 10000;
    /// How long Shutdown may wait for a last upload.
    double shutdownSeconds = 2.0;

    /// The data folder of the progress store and $PONDRA_ANALYTICS_URL.
    static AnalyticsUploadSettings FromEnvironment(const std::filesystem::path& storeFile);
};

/// Every event becomes one JSON line {"event", "params", "time"} appended to
/// analytics.jsonl; with an endpoint it is also queued (and kept in analytics_pending.jsonl
/// until the server took it) and posted as a JSON array in batches. A failed post waits
/// first, 2×, 4× ... that long before the next try. Events carry no player or device
/// identity: names, their parameters and the time.
class DesktopAnalytics final : public IAnalyticsService {
  public:
    DesktopAnalytics(AnalyticsUploadSettings settings, std::shared_ptr<IHttpClient> http);
    ~DesktopAnalytics() override;

    void Initialize() override;
    bool IsReady() const override { return ready_; }
    void Send(const std::string& name, const EventParameters& parameters) override;
    void Poll(double nowSeconds) override;
    void Shutdown() override;

    size_t Queued() const { return queue_.size(); }
    /// Seconds until the next try after a failure (0 when none failed).
    double RetryDelay() const { return retryDelay_; }

    std::filesystem::path LogFile() const { return settings_.folder / "analytics.jsonl"; }
    std::filesystem::path PendingFile() const {
        return settings_.folder / "analytics_pending.jsonl";
    }

  private:
    bool Uploading() const { return !settings_.endpoint.empty() && http_; }
    void AppendLine(const std::filesystem::path& file, const std::string& line);
    void RewritePending();
    void StartBatch();

    AnalyticsUploadSettings settings_;
    std::shared_ptr<IHttpClient> http_;
    bool ready_ = false;
    bool shutDown_ = false;
    std::deque<std::string> queue_;
    double now_ = 0.0;
    double oldestQueuedAt_ = -1.0;
    double nextTryAt_ = 0.0;
    double retryDelay_ = 0.0;
    std::shared_ptr<const HttpCall> inFlight_;
    size_t inFlightCount_ = 0;
};

/// Remembers what it was sent; ready when the test says so.
class RecordingAnalytics final : public IAnalyticsService {
  public:
    struct Event {
        std::string name;
        EventParameters parameters;
    };
    bool readyAfterInitialize = true;
    bool ready = false;
    std::vector<Event> events;

    void Initialize() override { ready = readyAfterInitialize; }
    bool IsReady() const override { return ready; }
    void Send(const std::string& name, const EventParameters& parameters) override {
        events.push_back({name, parameters});
    }
    void Poll(double) override {}
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
};

}  // namespace pondra
