// The reminder scheduler: when the player leaves the game it lays out the series of
// reminders with random texts and titles.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/services/notifications.h"

namespace pondra {

/// Reaches the notification centre through the world's services (INotificationCenter);
/// without one it only logs.
class LocalNotificationManager : public eng::Component {
  public:
    static inline eng::Ref<LocalNotificationManager> Instance;
    static inline const std::vector<std::string> kTitles = {"Let's play!", "Let's go!!"};
    static inline const std::vector<std::string> kDecorations = {"🎁", "🤩", "⏰",
                                                                 "🎉", "🥳", "💪"};

    /// Set while an interstitial is on screen, so that the pause it causes schedules nothing.
    bool isAd = false;
    /// The reminder texts; one reminder per entry, at most one per delay of the series.
    std::vector<std::string> notiTexts;
    /// Clears the pending series when the player comes back (off: a new trip to the
    /// background replaces the series anyway).
    bool cancelOnReturn = false;

    void SetNotification();
    /// Leaving the game schedules the series (unless an advertisement caused it).
    void OnApplicationPause(bool paused) override;
    void Set(int id, int64_t delayMinutes, const std::string& title, const std::string& message);

    static void Reflect(eng::TypeBuilder<LocalNotificationManager>& t);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    INotificationCenter* Center() const;
};

}  // namespace pondra
