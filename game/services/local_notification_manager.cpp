// The reminder scheduler.
#include "game/services/local_notification_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pref_info.h"

namespace pondra {
namespace {
/// Systems too old to draw emoji in a notification.
bool LacksEmoji(const std::string& osText) {
    static const char* const old[] = {"4.0", "4.1", "4.2", "4.3", "4.4", "5.0", "5.1", "5.2"};
    return std::any_of(std::begin(old), std::end(old), [&](const char* version) {
        return osText.find(version) != std::string::npos;
    });
}
}  // namespace

void LocalNotificationManager::Reflect(eng::TypeBuilder<LocalNotificationManager>& t) {
    t.Field("isAd", &LocalNotificationManager::isAd)
        .Field("notiTexts", &LocalNotificationManager::notiTexts)
        .Field("cancelOnReturn", &LocalNotificationManager::cancelOnReturn)
        .Method("SetNotification", &LocalNotificationManager::SetNotification);
}

INotificationCenter* LocalNotificationManager::Center() const {
    // Looked up at each use instead of being cached, so a centre provided later is found; callers
    // must handle null.
    return world().GetService<INotificationCenter>();
}

void LocalNotificationManager::Awake() {
    // The first instance keeps the place; a second one does not replace it.
    if (!Instance) Instance = this;
}

void LocalNotificationManager::OnDestroy() {
    // Only the holder clears the reference, so destroying a duplicate leaves the active manager in
    // place.
    if (Instance.get() == this) Instance = nullptr;
}

void LocalNotificationManager::Start() {
    // Takes the place if it has become free since Awake, for instance because the earlier holder
    // was destroyed.
    if (!Instance) Instance = this;
    if (auto* center = Center())
        center->RegisterChannel("org.pondra.Pondra", "Pondra", "Generic notifications");
}

void LocalNotificationManager::Update() {
    // Reminders due while the window sits in the background are shown from here; once a
    // second is plenty.
    if (world().time().frameCount % 60 != 0) return;
    if (auto* center = Center()) center->Poll(PrefInfo::Now());
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (!isAd) SetNotification();
    } else if (cancelOnReturn) {
        if (auto* center = Center()) center->CancelAll();
    }
}

// Decorates the texts, then draws a text and a title separately for each delay, so the same text
// can come up more than once in a series. Fewer texts than delays make a shorter series, and with
// no texts the loop does not run, so nothing is drawn from an empty list.
void LocalNotificationManager::SetNotification() {
    eng::LogInfo("SET NOTIFICATION ");
    // Works on a copy: decorating notiTexts itself would add another pair of emoji at every pause.
    std::vector<std::string> messages = notiTexts;
    auto& random = world().random();
    auto* center = Center();
    // Without a centre the text is empty and matches no old system, so the messages are decorated,
    // but Set then only logs them.
    const std::string osText = center ? center->OperatingSystemText() : std::string();
    if (!LacksEmoji(osText)) {
        const int decorations = static_cast<int>(kDecorations.size());
        for (auto& message : messages) {
            const std::string& before =
                kDecorations[static_cast<size_t>(random.Range(0, decorations))];
            const std::string& after =
                kDecorations[static_cast<size_t>(random.Range(0, decorations))];
            message = before + message + after;
        }
    }
    // More texts than delays: the extra texts still take part in the random picks.
    const size_t count = std::min(notiTexts.size(), kReminderDelayMinutes.size());
    // The index doubles as the reminder's id, so each series uses the same ids from 0 up instead
    // of adding new ones.
    for (size_t i = 0; i < count; ++i) {
        const std::string& message =
            messages[static_cast<size_t>(random.Range(0, static_cast<int>(messages.size())))];
        const std::string& title =
            kTitles[static_cast<size_t>(random.Range(0, static_cast<int>(kTitles.size())))];
        Set(static_cast<int>(i), kReminderDelayMinutes[i], title, message);
    }
}

void LocalNotificationManager::Set(int id, int64_t delayMinutes, const std::string& title,
                                   const std::string& message) {
    // Read once, so that the adjusted delay and the firing time start from the same moment.
    const eng::DateTime now = PrefInfo::Now();
    // The delay passed in is only the wish; ReminderDelayMinutes also gets the current time, and
    // its result is what is logged and scheduled.
    const int64_t delay = ReminderDelayMinutes(now, delayMinutes);
    const eng::DateTime fire = now.AddMinutes(delay);
    eng::LogInfo("NOTIFICATION ", id, " in ", delay, " min at ", fire.ToString());
    if (auto* center = Center()) center->Schedule({id, title, message, fire});
}

}  // namespace pondra
