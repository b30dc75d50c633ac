// The desktop analytics service: local event log and batched uploads.
#include "game/services/analytics_service.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"

namespace pondra {

// Turns each event into one JSON line, keeps it on disk and delivers it in batches that survive
// failures and restarts. Send writes to the log and, when an endpoint is set, also to the pending
// file and the in-memory queue. Poll drives the upload: it posts a batch from the front of the
// queue, removes those events only after the server accepts them, and otherwise backs off. The
// pending file follows the queue, so Initialize can reload what an earlier run left behind.
// Initialize has to come first, since Send ignores events before it and after Shutdown.
AnalyticsUploadSettings AnalyticsUploadSettings::FromEnvironment(
    const std::filesystem::path& storeFile) {
    AnalyticsUploadSettings settings;
    if (!storeFile.empty()) settings.folder = storeFile.parent_path();
    if (const char* url = std::getenv("PONDRA_ANALYTICS_URL")) settings.endpoint = url;
    return settings;
}

DesktopAnalytics::DesktopAnalytics(AnalyticsUploadSettings settings,
                                   std::shared_ptr<IHttpClient> http)
    : settings_(std::move(settings)), http_(std::move(http)) {
    // A batch size of 0 would post empty arrays and never drain the queue. Keeping the limit at or
    // above the batch size means a queue over its limit always holds at least one event that is
    // not in flight, which Send relies on when it drops one.
    if (settings_.batchSize == 0) settings_.batchSize = 1;
    if (settings_.queueLimit < settings_.batchSize) settings_.queueLimit = settings_.batchSize;
}

DesktopAnalytics::~DesktopAnalytics() {
    Shutdown();
}

void DesktopAnalytics::Initialize() {
    // A second call would load the pending file again and queue its events twice.
    if (ready_) return;
    if (!settings_.folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(settings_.folder, error);
        // What a previous run could not deliver goes first.
        std::ifstream pending(PendingFile());
        std::string line;
        while (std::getline(pending, line)) {
            if (!line.empty()) queue_.push_back(line);
        }
        while (queue_.size() > settings_.queueLimit) queue_.pop_front();
        // The age of reloaded events is unknown, so their wait counts from the last polled time,
        // which is 0 before the first Poll.
        if (!queue_.empty()) oldestQueuedAt_ = now_;
        if (!queue_.empty())
            eng::LogInfo("analytics: ", queue_.size(), " events from the last run wait for upload");
    }
    ready_ = true;
}

void DesktopAnalytics::AppendLine(const std::filesystem::path& file, const std::string& line) {
    if (settings_.folder.empty()) return;
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    if (!out) eng::LogWarning("analytics: cannot write ", file.string());
}

void DesktopAnalytics::RewritePending() {
    if (settings_.folder.empty()) return;
    const auto temporary = std::filesystem::path(PendingFile().string() + ".tmp");
    {
        // The inner block closes the stream before the rename. Writing a temporary file first
        // means an interrupted write leaves the previous pending file whole.
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& line : queue_) out << line << '\n';
        if (!out) {
            eng::LogWarning("analytics: cannot write ", temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, PendingFile(), error);
    if (error)
        eng::LogWarning("analytics: cannot replace ", PendingFile().string(), ": ",
                        error.message());
}

void DesktopAnalytics::Send(const std::string& name, const EventParameters& parameters) {
    // Never started means analytics is switched off for this run: nothing is recorded.
    if (!ready_ || shutDown_) return;
    nlohmann::json event = {{"event", name}};
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    event["params"] = std::move(params);
    event["time"] = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // The compact form escapes line breaks inside strings, so one event stays one line, as the
    // reload needs. Invalid UTF-8 is replaced instead of throwing.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    AppendLine(LogFile(), line);
    if (!Uploading()) return;
    AppendLine(PendingFile(), line);
    if (queue_.empty()) oldestQueuedAt_ = now_;
    queue_.push_back(line);
    // With a limit of 5000 and 20 events in flight, the 5001st event removes index 20, the oldest
    // one not being uploaded. The file is then rewritten to match the queue.
    if (queue_.size() > settings_.queueLimit) {
        // Only while a batch is out do its events sit at the front: keep those.
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(inFlightCount_));
        eng::LogWarning("analytics: queue full, oldest event dropped from upload");
        RewritePending();
    }
}

void DesktopAnalytics::StartBatch() {
    // The events stay in the queue while they are posted; only the count marks them. With 25
    // queued and a batch size of 20, the first 20 go out and 5 remain.
    inFlightCount_ = std::min(settings_.batchSize, queue_.size());
    std::string body = "[";
    for (size_t i = 0; i < inFlightCount_; ++i) {
        if (i) body += ',';
        body += queue_[i];
    }
    body += ']';
    inFlight_ = http_->Post(settings_.endpoint, body, "application/json", settings_.timeoutMs);
}

void DesktopAnalytics::Poll(double nowSeconds) {
    // The clock is stored even when nothing is uploaded, because Initialize and Send take their
    // times from it.
    now_ = nowSeconds;
    if (!Uploading() || !ready_) return;
    http_->Poll();
    if (inFlight_) {
        // One batch is out at a time, so the first inFlightCount_ entries of the queue are exactly
        // the ones posted.
        if (!inFlight_->done) return;
        // The response is copied because the next line gives up this object's hold on the call.
        const HttpResponse response = inFlight_->response;
        inFlight_.reset();
        if (response.Succeeded()) {
            queue_.erase(queue_.begin(),
                         queue_.begin() + static_cast<std::ptrdiff_t>(inFlightCount_));
            inFlightCount_ = 0;
            retryDelay_ = 0.0;
            nextTryAt_ = now_;
            // Events left behind by a delivered batch start a fresh wait from now.
            oldestQueuedAt_ = queue_.empty() ? -1.0 : now_;
            RewritePending();
        } else {
            inFlightCount_ = 0;
            // With the default settings the delays run 2, 4, 8 and so on to 256 seconds, then stay
            // at 300. A success sets the delay back to 0.
            retryDelay_ = retryDelay_ <= 0.0
                              ? settings_.firstRetrySeconds
                              : std::min(retryDelay_ * 2.0, settings_.longestRetrySeconds);
            nextTryAt_ = now_ + retryDelay_;
            eng::LogWarning(
                "analytics: upload failed (",
                response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error,
                "), next try in ", retryDelay_, " s");
        }
    }
    if (queue_.empty() || now_ < nextTryAt_) return;
    const bool full = queue_.size() >= settings_.batchSize;
    const bool waitedLongEnough =
        oldestQueuedAt_ >= 0.0 && now_ - oldestQueuedAt_ >= settings_.batchDelaySeconds;
    // After a failure the backoff alone decides, so a small batch is retried without waiting to
    // fill up.
    if (full || waitedLongEnough || retryDelay_ > 0.0) StartBatch();
}

void DesktopAnalytics::Shutdown() {
    // The destructor calls this too, so a second call must do nothing.
    if (shutDown_ || !ready_) return;
    shutDown_ = true;
    if (!Uploading()) return;
    // Quitting may wait a moment: one last chance to deliver, the rest stays on disk.
    using SteadyClock = std::chrono::steady_clock;
    const auto start = SteadyClock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(SteadyClock::now() - start).count();
    };
    while (!queue_.empty() && elapsed() < settings_.shutdownSeconds) {
        if (!inFlight_) {
            // Poll no longer advances now_ here, so a backoff still running cannot expire within
            // this loop; the events go to disk instead. A batch already in flight skips this test
            // and is waited for.
            if (now_ < nextTryAt_ && retryDelay_ > 0.0) break;
            StartBatch();
        }
        http_->Poll();
        if (inFlight_->done) {
            const bool delivered = inFlight_->response.Succeeded();
            inFlight_.reset();
            if (!delivered) break;
            queue_.erase(queue_.begin(),
                         queue_.begin() + static_cast<std::ptrdiff_t>(inFlightCount_));
            inFlightCount_ = 0;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Events of an unfinished batch are still in the queue, so they are written out and posted
    // again on the next run.
    inFlight_.reset();
    inFlightCount_ = 0;
    RewritePending();
}

}  // namespace pondra
