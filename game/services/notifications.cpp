// Reminder fire times and the desktop notification centre.
#include "game/services/notifications.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"

#ifdef PONDRA_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace pondra {
namespace {
constexpr const char* kPendingKey = "PendingNotifications";
}

// Works on the hour at which the reminder would fire, not on the current one. A fire time of 03:20
// gets 7 more hours and becomes 10:20; 09:50 becomes 10:50. The minutes are kept, and from 10:00
// to 23:59 the delay is returned unchanged.
int64_t ReminderDelayMinutes(eng::DateTime now, int64_t delayMinutes) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    now.AddMinutes(delayMinutes).ToCivil(year, month, day, hour, minute, second);
    // Nobody wants a game reminder in the night.
    if (hour >= 0 && hour <= 9) delayMinutes += static_cast<int64_t>(10 - hour) * 60;
    return delayMinutes;
}

DesktopNotificationCenter::DesktopNotificationCenter(eng::KeyValueStore& store, eng::DateTime now,
                                                     bool useDesktop)
    : store_(store), useDesktop_(useDesktop) {
    // Written by the game, but read as outside data: a damaged entry is skipped, never fatal.
    const eng::JsonReadResult saved =
        eng::ReadJson(store_.GetString(kPendingKey, "[]"), kPendingKey);
    if (saved.document && saved.document->is_array()) {
        // A missing or non-text field reads as empty. For a title or message that is accepted; an
        // empty fire time has to pass the parse below.
        auto text = [](const nlohmann::json& entry, const char* key) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        for (const auto& entry : *saved.document) {
            if (!entry.is_object()) continue;
            const auto fire = eng::DateTime::Parse(text(entry, "fire"));
            // An entry without an id gets 0, while one whose id is not an integer is skipped.
            int64_t id = 0;
            if (auto it = entry.find("id"); it != entry.end()) {
                if (!it->is_number_integer()) continue;
                id = it->get<int64_t>();
            }
            // The id is checked in 64 bits first, because the cast to int further down would
            // silently change a larger number.
            if (!fire || id < INT32_MIN || id > INT32_MAX) continue;
            pending_.push_back(
                {static_cast<int>(id), text(entry, "title"), text(entry, "message"), *fire});
        }
    }
    // Reminders that fell due while the game was closed: the latest one stands for all.
    std::vector<ScheduledNotification> due;
    // A reminder due exactly now counts as due, as in Poll. Each one is copied to `due` before it
    // is erased.
    std::erase_if(pending_, [&](const ScheduledNotification& n) {
        if (n.fireTime > now) return false;
        due.push_back(n);
        return true;
    });
    if (!due.empty()) {
        const auto latest =
            std::max_element(due.begin(), due.end(),
                             [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
        eng::LogInfo("notifications: ", due.size(),
                     " reminders fell due while the game was closed");
        Show(*latest);
        // Due at 10:00, 12:00 and 15:00, only the last is shown, but the three leave the saved
        // list, so the next start does not bring them back.
        Save();
    }
}

DesktopNotificationCenter::~DesktopNotificationCenter() {
#ifdef PONDRA_HAVE_LIBNOTIFY
    // Paired with the notify_init in Show, which may not have run or may have failed.
    if (notifyStarted_) notify_uninit();
#endif
}

// The name is read when Show first starts libnotify, so a call after that does not change the
// sender.
void DesktopNotificationCenter::RegisterChannel(const std::string& id, const std::string& name,
                                                const std::string& description) {
    // The desktop has no channels; the product name becomes the sender's name.
    if (!name.empty()) appName_ = name;
    eng::LogInfo("notifications: channel ", id, " (", description, ")");
}

// An id is unique among scheduled reminders: a new one replaces the pending one with the same id,
// whatever its time.
void DesktopNotificationCenter::Schedule(const ScheduledNotification& notification) {
    std::erase_if(pending_,
                  [&](const ScheduledNotification& n) { return n.id == notification.id; });
    pending_.push_back(notification);
    Save();
}

void DesktopNotificationCenter::CancelAll() {
    pending_.clear();
    Save();
}

void DesktopNotificationCenter::Poll(eng::DateTime now) {
    bool changed = false;
    // The index stays put after an erase, since the next entry moves into its place. Unlike the
    // constructor, this shows each due reminder.
    for (size_t i = 0; i < pending_.size();) {
        if (pending_[i].fireTime <= now) {
            Show(pending_[i]);
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
        } else {
            ++i;
        }
    }
    // One write after the loop covers every removal, and a poll with nothing due leaves the store
    // alone.
    if (changed) Save();
}

// Rewrites the whole list, so it has to follow each change to pending_. The field names and the
// time text must stay readable by the constructor.
void DesktopNotificationCenter::Save() {
    nlohmann::json saved = nlohmann::json::array();
    for (const auto& n : pending_) {
        saved.push_back({{"id", n.id},
                         {"title", n.title},
                         {"message", n.message},
                         {"fire", n.fireTime.ToString()}});
    }
    // The replace handler substitutes invalid UTF-8 in a title or message; the default one would
    // throw and the list would not be saved.
    store_.SetString(kPendingKey,
                     saved.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DesktopNotificationCenter::Show(const ScheduledNotification& notification) {
    // Recorded and logged before the desktop is tried, so this happens without libnotify too.
    shown_.push_back(notification);
    eng::LogInfo("notifications: ", notification.title, " - ", notification.message);
#ifdef PONDRA_HAVE_LIBNOTIFY
    // A single failure sets notifyFailed_, and later reminders are only logged instead of trying
    // the service again.
    if (!useDesktop_ || notifyFailed_) return;
    if (!notifyStarted_) {
        notifyStarted_ = notify_init(appName_.c_str());
        if (!notifyStarted_) {
            notifyFailed_ = true;
            eng::LogWarning("notifications: no notification service on this desktop");
            return;
        }
    }
    NotifyNotification* shown =
        notify_notification_new(notification.title.c_str(), notification.message.c_str(), nullptr);
    // Must start as null: GLib fills it only on failure, and the caller then owns and frees it.
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        // No daemon answering: the log line above is all the player gets.
        eng::LogWarning("notifications: not shown: ", error ? error->message : "unknown error");
        notifyFailed_ = true;
    }
    if (error) g_error_free(error);
    // Drops our own reference to the notification object, on success and failure alike.
    g_object_unref(G_OBJECT(shown));
#endif
}

}  // namespace pondra
