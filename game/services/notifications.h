// Reminder notifications: the schedule's fire times, and the notification centres that
// keep and show them (libnotify on the desktop, a recording one for tests).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace eng {
class KeyValueStore;
}

namespace pondra {

/// Minutes from leaving the app to each reminder: 2 h, then 1, 3, 5, 7, 14, 21, 28 days.
inline constexpr std::array<int, 8> kReminderDelayMinutes = {120,   1440,  4320,  7200,
                                                             10080, 20160, 30240, 40320};

/// The delay actually used: a reminder that would fire between 00:00 and 09:59 moves to
/// the same minute past 10 o'clock that morning.
int64_t ReminderDelayMinutes(eng::DateTime now, int64_t delayMinutes);

struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string message;
    eng::DateTime fireTime;
};

class INotificationCenter {
  public:
    virtual ~INotificationCenter() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    /// Replaces any pending notification with the same id.
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAll() = 0;
    /// Shows what has fallen due by `now`; called while the game runs.
    virtual void Poll(eng::DateTime now) = 0;
    /// The operating system's name and version, as the emoji decoration checks it.
    virtual std::string OperatingSystemText() const = 0;
};

/// Keeps the pending series in the store (key "PendingNotifications") so a later start
/// knows what fell due while the game was closed: of those, only the latest is shown, as
/// one reminder is enough. Showing goes through libnotify when the game was built with
/// it and a notification daemon answers; otherwise the reminder goes to the log.
class DesktopNotificationCenter final : public INotificationCenter {
  public:
    /// Reads the pending series back from `store` (which must outlive the centre);
    /// without `useDesktop` reminders are only logged (tests, headless runs).
    DesktopNotificationCenter(eng::KeyValueStore& store, eng::DateTime now, bool useDesktop = true);
    ~DesktopNotificationCenter() override;

    void RegisterChannel(const std::string& id, const std::string& name,
                         const std::string& description) override;
    void Schedule(const ScheduledNotification& notification) override;
    void CancelAll() override;
    void Poll(eng::DateTime now) override;
    std::string OperatingSystemText() const override { return "Linux"; }

    const std::vector<ScheduledNotification>& Pending() const { return pending_; }
    /// Titles and texts shown so far in this run.
    const std::vector<ScheduledNotification>& Shown() const { return shown_; }

  private:
    void Save();
    void Show(const ScheduledNotification& notification);

    eng::KeyValueStore& store_;
    std::string appName_ = "Pondra";
    bool useDesktop_ = true;
    bool notifyStarted_ = false;
    bool notifyFailed_ = false;
    std::vector<ScheduledNotification> pending_;
    std::vector<ScheduledNotification> shown_;
};

/// Remembers every call for a test.
class RecordingNotificationCenter final : public INotificationCenter {
  public:
    std::string osText = "Linux";
    std::vector<std::string> channels;
    std::vector<ScheduledNotification> scheduled;
    int cancelAllCalls = 0;

    void RegisterChannel(const std::string& id, const std::string&, const std::string&) override {
        channels.push_back(id);
    }
    void Schedule(const ScheduledNotification& notification) override {
        scheduled.push_back(notification);
    }
    void CancelAll() override { ++cancelAllCalls; }
    void Poll(eng::DateTime) override {}
    std::string OperatingSystemText() const override { return osText; }
};

}  // namespace pondra
